/*
 * Keeps the preferences in a map and writes all of it to one file after a change. A change starts
 * a countdown through NoteChange; EndFrame runs it down and then starts a write on another thread,
 * one at a time. FinishWrite collects the result, and a failed write starts the countdown again.
 * Save takes the same steps without the countdown and waits for the disk.
 */
#include "platform/services/preference_store.h"

#include <charconv>
#include <filesystem>
#include <utility>

#include "platform/base/data_node.h"
#include "platform/base/files.h"
#include "platform/base/log.h"

namespace pipkin {
namespace {

constexpr float kSecondsToWrite = 1.0f;

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  // Unsigned, so that the bytes of UTF-8 letters, from 0x80 up, count as plain. As negative chars
  // they would fall below the space and be escaped. A line break becomes \x0a.
  for (const unsigned char c : text) {
    const bool plain = c >= ' ' && c != '"' && c != '\\' && c != 0x7f;
    quoted += plain ? std::string(1, static_cast<char>(c)) : fmt::format("\\x{:02x}", c);
  }
  return quoted + '"';
}

// The tag keeps the type: without it a whole float could come back as an int.
std::string Written(int value) { return fmt::format("!int {}", value); }
std::string Written(float value) { return fmt::format("!float {}", value); }
std::string Written(const std::string& value) { return "!text " + Quoted(value); }

// Takes back exactly what was written, also infinities.
template <class Number>
Number ReadNumber(const DataNode& node) {
  const std::string& text = node.Text();
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The parse stops at the first character that does not fit, so "12abc" gives 12 with the end not
  // reached, and is refused.
  if (error != std::errc() || end != text.data() + text.size()) node.Fail("not a number");
  return number;
}

PreferenceStore::Value ReadPreference(const DataNode& node) {
  if (node.Tag() == "int") return ReadNumber<int>(node);
  if (node.Tag() == "float") return ReadNumber<float>(node);
  if (node.Tag() == "text") return node.Text();
  node.Fail("expected !int, !float or !text");
}

}  // namespace

PreferenceStore::PreferenceStore(const std::string& folder) : path_(fmt::format("{}/{}", folder, kFileName)) {
  current_ = this;
  if (Files::Exists(path_)) Read();
}

PreferenceStore::~PreferenceStore() {
  // The write thread uses `path_`, so it must have finished before the members go.
  Save();
  current_ = nullptr;
}

void PreferenceStore::Read() {
  try {
    const DataNode file = DataNode::Parse(Files::Read(path_), path_);
    for (const DataNode& entry : file.Entries()) values_[entry.Key()] = ReadPreference(entry);
  } catch (const std::runtime_error& error) {
    // One bad entry discards the whole file: those read before it are dropped too, and the store
    // starts empty.
    values_.clear();
    std::error_code ignored;
    std::filesystem::rename(path_, path_ + ".damaged", ignored);
    Log::Warning("The preferences are damaged and were set aside: {}", error.what());
  }
}

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

void PreferenceStore::Set(std::string_view key, Value value) {
  // Values of different types are never equal, so an int 1 over a float 1 is a change. Setting the
  // same value again causes no write.
  if (const Value* old = Find(key); old && *old == value) return;
  values_[std::string(key)] = std::move(value);
  NoteChange();
}

void PreferenceStore::Remove(std::string_view key) {
  if (values_.erase(std::string(key))) NoteChange();
}

void PreferenceStore::RemoveAll() {
  values_.clear();
  NoteChange();
}

// Later changes do not put the write off, or a counter that changes every frame would never be saved.
void PreferenceStore::NoteChange() {
  if (!due_in_) due_in_ = kSecondsToWrite;
}

void PreferenceStore::EndFrame(float real_seconds) {
  if (due_in_) *due_in_ -= real_seconds;
  // Asked without waiting, because FinishWrite would hold up the frame. The countdown goes on
  // meanwhile, and a write that falls due starts once the earlier one is done.
  if (writing_.valid() && writing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  FinishWrite();
  if (due_in_ && *due_in_ <= 0.0f) BeginWrite();
}

void PreferenceStore::Save() {
  // Collected first, since a write that failed makes the changes due again and they are then
  // retried at once.
  FinishWrite();
  if (due_in_) BeginWrite();
  FinishWrite();
}

void PreferenceStore::BeginWrite() {
  std::string text;
  for (const auto& [key, value] : values_) {
    text += fmt::format("{}: {}\n", Quoted(key),
                        std::visit([](const auto& held) { return Written(held); }, value));
  }
  // Cleared as the write starts, so that a change made while it runs begins a countdown of its
  // own. The thread has its own text and does not touch `values_`.
  due_in_.reset();
  writing_ = std::async(std::launch::async, [this, text = std::move(text)] { Files::Replace(path_, text); });
}

void PreferenceStore::FinishWrite() {
  if (!writing_.valid()) return;
  try {
    // This waits, rethrows what the thread threw and leaves the future invalid, so a result is
    // handled once.
    writing_.get();
    failing_ = false;
  } catch (const Files::Error& error) {
    // Only the first of a run of failures is logged; a success ends the run.
    if (!std::exchange(failing_, true)) Log::Error("The preferences were not saved: {}", error.what());
    NoteChange();
  }
}

}  // namespace pipkin
