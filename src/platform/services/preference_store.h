#pragma once

#include <future>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace pipkin {

// The state behind Preferences, and its file: a YAML map such as `"Coins": !int 12`.
class PreferenceStore {
 public:
  using Value = std::variant<int, float, std::string>;
  static constexpr std::string_view kFileName = "preferences.yaml";

  static PreferenceStore& Current() { return *current_; }

  // A damaged file is set aside, with ".damaged" after its name.
  explicit PreferenceStore(const std::string& folder);
  // Saves.
  ~PreferenceStore();

  // Null for an unknown key.
  const Value* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);
  void Remove(std::string_view key);
  void RemoveAll();

  // Begins a write that is due, on another thread so that no frame waits for the disk.
  void EndFrame(float real_seconds);
  void Save();

 private:
  void Read();
  void NoteChange();
  void BeginWrite();
  void FinishWrite();

  static inline PreferenceStore* current_ = nullptr;

  const std::string path_;
  std::map<std::string, Value, std::less<>> values_;
  // Seconds until unsaved changes are written.
  std::optional<float> due_in_;
  std::future<void> writing_;
  bool failing_ = false;
};

}  // namespace pipkin
