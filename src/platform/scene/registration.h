#pragma once

#include "platform/scene/fields.h"
#include "platform/scene/operations.h"

// How a module makes its classes known to content. Each module does so in one function, in a file of its own:
// this header is slow to compile. Registering again is harmless.
namespace pipkin {

// A concrete component or asset class, under the name that content uses for it.
template <class T>
void Register(std::string_view name) {
  if constexpr (std::derived_from<T, Asset>) Assets::Enrol(AssetType::Of<T>());
  if constexpr (!FileAsset<T>) {
    ClassInfo* info;
    if constexpr (std::derived_from<T, Component>) {
      info = &ComponentClass<T>();
    } else {
      info = &AssetType::Of<T>().own_class;
      info->create = [] { return std::unique_ptr<Object>(new T); };
    }
    info->list_fields = [](Object& instance, FieldTable& table) {
      FieldLister lister{&instance, table};
      FieldAccess::List(static_cast<T&>(instance), lister);
    };
    ClassInfo::Enrol(*info, name);
  }
}

// Carries an operation's parameter of type T in an Argument.
template <class T>
struct Parameter {
  static Argument Read(const DataNode& node, const Reading& reading) {
    if constexpr (std::is_pointer_v<T>) {
      Ref<std::remove_cv_t<std::remove_pointer_t<T>>> object;
      ReadValue(object, node, reading);
      return Ref<Object>(object);
    } else {
      T value{};
      ReadValue(value, node, reading);
      if constexpr (std::same_as<T, std::string>) {
        return value;
      } else {
        return static_cast<double>(value);
      }
    }
  }

  // An argument of another sort gives null, no text or zero.
  static T From(const Argument& argument) {
    if constexpr (std::is_pointer_v<T>) {
      const auto* object = std::get_if<Ref<Object>>(&argument);
      return object ? dynamic_cast<T>(object->Get()) : nullptr;
    } else {
      const auto* value = std::get_if<std::conditional_t<std::is_class_v<T>, T, double>>(&argument);
      return value ? static_cast<T>(*value) : T{};
    }
  }
};

// Lets buttons, clip events and messages call a member function by name. It takes nothing, or one bool,
// number, enumeration, std::string, or pointer to an asset, a scene object or a component.
template <class T, class Result>
void RegisterOperation(std::string_view name, Result (T::*method)()) {
  Operation::Enrol(name, {&Kind::Of<T>(), nullptr,
                          [method](Object& self, const Argument&) { (static_cast<T&>(self).*method)(); }});
}

template <class T, class Result, class Value>
void RegisterOperation(std::string_view name, Result (T::*method)(Value)) {
  using Carried = Parameter<std::decay_t<Value>>;
  Operation::Enrol(name, {&Kind::Of<T>(), &Carried::Read, [method](Object& self, const Argument& argument) {
                            (static_cast<T&>(self).*method)(Carried::From(argument));
                          }});
}

// Adds a lower-case key to the description of scene objects. `apply` runs before the components and children
// written beside it are made, may add both, and throws ContentError.
void RegisterObjectKey(std::string_view key, void (*apply)(SceneObject& object, const DataNode& value));

}  // namespace pipkin
