/*
 * Builds the stream in one forward pass over a byte string. The constructor puts the header and
 * the library, the caller then writes objects, and Finish appends the postponed ones and the end
 * record. Ids link the records, so a known class or string is named by id, not repeated.
 */
#include "world/core/nrbf/writer.h"

namespace pipkin::Thornmere::Nrbf {

Writer::Writer(std::string_view library) {
  constexpr int32_t kNoHeaders = -1;
  Put(Record::SerializationHeader);
  for (int32_t number : {kRootId, kNoHeaders, kMajorVersion, kMinorVersion}) Put(number);
  Put(Record::BinaryLibrary);
  Put(library_id_);
  PutText(library);
}

void Writer::BeginObject(const Type& type, int32_t id) {
  // The first object of a type carries the full description, and later ones name that object's id.
  // Types are told apart by address, not by content.
  const auto [description, is_first] = described_by_.try_emplace(&type, id);
  if (!is_first) {
    Put(Record::ClassWithId);
    Put(id);
    Put(description->second);
    return;
  }
  const bool is_system = type.kind == MemberType::SystemClass;
  Put(is_system ? Record::SystemClassWithMembersAndTypes : Record::ClassWithMembersAndTypes);
  Put(id);
  PutText(type.name);
  Put(static_cast<int32_t>(type.members.size()));
  for (const Type::Member& member : type.members) PutText(member.name);
  for (const Type::Member& member : type.members) Put(member.type->kind);
  for (const Type::Member& member : type.members) PutDetails(*member.type);
  if (!is_system) Put(library_id_);
}

void Writer::BeginArray(const Type& type, int32_t id, int32_t length) {
  constexpr int32_t kRank = 1;
  Put(Record::BinaryArray);
  Put(id);
  Put(ArrayType::Single);
  Put(kRank);
  Put(length);
  Put(type.element->kind);
  PutDetails(*type.element);
}

void Writer::PutString(std::string_view text) {
  // `next_id_` is only peeked at; NewId below hands out the same number, so no id may be taken in
  // between.
  const auto [known, is_first] = string_ids_.try_emplace(text, next_id_);
  if (!is_first) return PutReference(known->second);
  Put(Record::BinaryObjectString);
  Put(NewId());
  PutText(text);
}

void Writer::PutReference(int32_t id) {
  Put(Record::MemberReference);
  Put(id);
}

int32_t Writer::PutLater(std::function<void(int32_t)> write) {
  const int32_t id = NewId();
  PutReference(id);
  postponed_.push_back({id, std::move(write)});
  return id;
}

std::string Writer::Finish() {
  // A write may call PutLater in turn. Adding to a deque's end leaves its front in place, and the
  // entry is popped only once its write has returned.
  for (; !postponed_.empty(); postponed_.pop_front()) postponed_.front().write(postponed_.front().id);
  Put(Record::MessageEnd);
  return std::move(bytes_);
}

// The length comes first, seven bits to a byte, with the top bit saying that more follow.
void Writer::PutText(std::string_view text) {
  // A length of 300 gives 0xAC, 0x02: the low seven bits 0x2C with the top bit set, then 300 >> 7
  // = 2.
  size_t length = text.size();
  for (; length >= 0x80; length >>= 7) Put(static_cast<uint8_t>(length | 0x80));
  Put(static_cast<uint8_t>(length));
  bytes_ += text;
}

void Writer::PutDetails(const Type& type) {
  if (type.kind == MemberType::Primitive) Put(type.primitive);
  if (type.kind == MemberType::SystemClass || type.kind == MemberType::Class) PutText(type.name);
  if (type.kind == MemberType::Class) Put(library_id_);
}

}  // namespace pipkin::Thornmere::Nrbf
