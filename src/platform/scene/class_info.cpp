/*
 * Finds classes by name and reads, copies and relinks their serialised fields through byte
 * offsets. Enrol puts a ClassInfo in the registry; Fields then builds the class's table from the
 * first instance it is given and keeps it for all others. The table's methods take untyped
 * pointers, so an instance must be of the class that the table was built for.
 */
#include "platform/scene/class_info.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "platform/base/data_node.h"

namespace pipkin {
namespace {

// Made on the first call, so it is ready even for a class enrolled while static objects are still
// being set up.
std::map<std::string, const ClassInfo*, std::less<>>& Classes() {
  static std::map<std::string, const ClassInfo*, std::less<>> classes;
  return classes;
}

}  // namespace

void FieldTable::Add(std::string_view names, std::initializer_list<Field> fields) {
  for (Field field : fields) {
    // Skips the separators, then cuts one name: "picture, color" gives "picture" and then "color".
    // Names and fields pair up by position, so both lists need the same order.
    names.remove_prefix(names.find_first_not_of(", "));
    field.name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(field.name.size());
    fields_.push_back(field);
  }
}

const FieldTable::Field* FieldTable::Find(std::string_view name) const {
  const auto field = std::ranges::find(fields_, name, &Field::name);
  return field == fields_.end() ? nullptr : &*field;
}

void FieldTable::Read(void* instance, const DataNode& entry, const Reading& reading) const {
  const Field* field = Find(entry.Key());
  if (!field) {
    std::string known;
    for (const Field& each : fields_) known += fmt::format(" {}", each.name);
    // Fail has to throw, since `field` is null here and is used below.
    entry.Fail(fmt::format("unknown field \"{}\"; known here:{}", entry.Key(), known));
  }
  field->type->read(static_cast<char*>(instance) + field->offset, entry, reading);
}

void FieldTable::Copy(void* to, const void* from) const {
  for (const Field& field : fields_) {
    field.type->copy(static_cast<char*>(to) + field.offset, static_cast<const char*>(from) + field.offset);
  }
}

void FieldTable::Relink(void* instance) const {
  for (const Field& field : fields_) {
    if (field.type->relink) field.type->relink(static_cast<char*>(instance) + field.offset);
  }
}

const ClassInfo* ClassInfo::Named(std::string_view name) {
  const auto found = Classes().find(name);
  return found == Classes().end() ? nullptr : found->second;
}

void ClassInfo::Enrol(ClassInfo& info, std::string_view name) {
  // `emplace` leaves an existing entry alone, so enrolling the same class again under its name
  // passes and only a different class throws.
  if (Classes().emplace(name, &info).first->second != &info) {
    throw std::logic_error(fmt::format("two classes are registered as \"{}\"", name));
  }
  // A table built before the class had a name is dropped, so the next Fields call lists the fields
  // afresh.
  if (info.name.empty()) info.fields = nullptr;
  info.name = name;
}

bool ClassInfo::Is(const Kind& kind, const Object& instance) const {
  constexpr int8_t kUnknown = -1;
  // One answer for each kind, by its id: -1 until asked, then 0 or 1. It is shared by all
  // instances, so it must depend on the class alone.
  if (kind.id >= std::ssize(kinds)) kinds.resize(kind.id + 1, kUnknown);
  if (kinds[kind.id] == kUnknown) kinds[kind.id] = kind.includes(instance);
  return kinds[kind.id];
}

const FieldTable& ClassInfo::Fields(Object& instance) const {
  if (!fields) {
    fields = std::make_unique<FieldTable>();
    if (list_fields) list_fields(instance, *fields);
  }
  return *fields;
}

}  // namespace pipkin
