#pragma once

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

namespace pipkin {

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
