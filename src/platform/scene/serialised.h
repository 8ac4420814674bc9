#pragma once

#include <string_view>

// Names the fields that content can set and that a copy takes along: `SERIALISED(speed, target);`. It works
// in components, assets and plain structs, in any section, after the fields. See fields.h for the field
// types.
#define SERIALISED(...)                              \
  template <class Lister>                            \
  void ListFields(Lister& lister) {                  \
    lister(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }                                                  \
  friend struct ::pipkin::FieldAccess

// The same for a class whose base has serialised fields too.
#define SERIALISED_AFTER(Base, ...)                                 \
  template <class Lister>                                           \
  void ListFields(Lister& lister) {                                 \
    ::pipkin::FieldAccess::List(static_cast<Base&>(*this), lister); \
    lister(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                \
  }                                                                 \
  friend struct ::pipkin::FieldAccess

// Names the references that a component cannot do without: `NEEDS(target, label);`, after SERIALISED. A
// scene that leaves one of them out is at fault, and its place is logged before any hook could trip over it.
#define NEEDS(...) \
  std::string_view MissingNeed() const override { return ::pipkin::FirstAbsent(#__VA_ARGS__, __VA_ARGS__); }

namespace pipkin {

// The name of the first reference that is absent, or none.
template <class... References>
std::string_view FirstAbsent(std::string_view names, const References&... references) {
  for (const bool present : {static_cast<bool>(references)...}) {
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find(','));
    if (!present) return name;
    names.remove_prefix(name.size());
  }
  return {};
}

struct FieldAccess {
  template <class T, class Lister>
  static auto List(T& value, Lister& lister) -> decltype(value.ListFields(lister)) {
    value.ListFields(lister);
  }
};

class DataNode;
class SceneObject;

// Where a value is being read, which decides what the object names in it mean. Both are null in an asset.
struct Reading {
  SceneObject* owner = nullptr;
  // The top object of the file that holds the value.
  SceneObject* scope = nullptr;
};

}  // namespace pipkin
