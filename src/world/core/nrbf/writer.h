#pragma once

#include <deque>
#include <functional>
#include <unordered_map>

#include "world/core/nrbf/format.h"

namespace pipkin::Thornmere::Nrbf {

// Writes one stream. After an object or an array is begun, its values follow in order. Types, strings and
// whatever a reference leads to must last until Finish.
class Writer {
 public:
  static constexpr int32_t kRootId = 1;

  // `library` declares every class that is not a system class.
  explicit Writer(std::string_view library);

  int32_t NewId() { return next_id_++; }
  void BeginObject(const Type& type, int32_t id);
  void BeginArray(const Type& type, int32_t id, int32_t length);

  template <class Number>
  void Put(Number number) {
    bytes_.append(reinterpret_cast<const char*>(&number), sizeof number);
  }
  // A text that was written before becomes a reference to that one.
  void PutString(std::string_view text);
  void PutNull() { Put(Record::ObjectNull); }
  void PutReference(int32_t id);
  // A reference to a new object, which `write` is asked for after all that were referred to earlier.
  int32_t PutLater(std::function<void(int32_t id)> write);

  std::string Finish();

 private:
  struct Postponed {
    int32_t id;
    std::function<void(int32_t)> write;
  };

  void PutText(std::string_view text);
  void PutDetails(const Type& type);

  std::string bytes_;
  int32_t next_id_ = kRootId + 1;
  const int32_t library_id_ = NewId();
  std::deque<Postponed> postponed_;
  std::unordered_map<const Type*, int32_t> described_by_;
  std::unordered_map<std::string_view, int32_t> string_ids_;
};

}  // namespace pipkin::Thornmere::Nrbf
