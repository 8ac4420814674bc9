#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/base/data_node.h"
#include "platform/math/curve.h"
#include "platform/math/shapes.h"
#include "platform/scene/enum_names.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene_object.h"

// How each type of serialised field is read and copied. Any other type joins in with a ReadValue of its own
// in its namespace, and a `Relink()` member if it holds references. Readers throw ContentError.
namespace pipkin {

void ReadValue(bool& value, const DataNode& node, const Reading&);
void ReadValue(int& value, const DataNode& node, const Reading&);
void ReadValue(float& value, const DataNode& node, const Reading&);
void ReadValue(double& value, const DataNode& node, const Reading&);
void ReadValue(std::string& value, const DataNode& node, const Reading&);
void ReadValue(Vec2& value, const DataNode& node, const Reading&);
void ReadValue(Vec3& value, const DataNode& node, const Reading&);
void ReadValue(Vec4& value, const DataNode& node, const Reading&);
void ReadValue(Int2& value, const DataNode& node, const Reading&);
// Pitch, yaw and roll.
void ReadValue(Quat& value, const DataNode& node, const Reading&);
// As DataNode::Colour, or a name from palette.yaml as in recipes: "leaf", "leaf+30", "leaf/50".
void ReadValue(Color& value, const DataNode& node, const Reading&);
// [x, y, width, height].
void ReadValue(Rect& value, const DataNode& node, const Reading&);
// {centre: , size: }.
void ReadValue(Bounds& value, const DataNode& node, const Reading&);
// One number, or keys: [time, value] joined by straight lines, or [time, value, slope in, slope out] with the
// two weights after them if wanted.
void ReadValue(Curve& value, const DataNode& node, const Reading&);

// By a member's name or its number.
int ReadEnum(const EnumNames& names, const DataNode& node);
template <class Enum>
requires std::is_enum_v<Enum>
void ReadValue(Enum& value, const DataNode& node, const Reading&) {
  value = static_cast<Enum>(ReadEnum(EnumNames::Of<Enum>(), node));
}

SceneObject* ReadObjectReference(const DataNode& node, const Reading& reading);
Component* ReadComponentReference(const Kind& kind, const DataNode& node, const Reading& reading);

template <class T>
void ReadValue(Ref<T>& value, const DataNode& node, const Reading& reading) {
  using Target = std::remove_const_t<T>;
  if (node.IsNull()) {
    value = nullptr;
  } else if constexpr (std::same_as<Target, SceneObject>) {
    value = ReadObjectReference(node, reading);
  } else if constexpr (std::derived_from<Target, Component>) {
    value = static_cast<T*>(ReadComponentReference(Kind::Of<Target>(), node, reading));
  } else {
    value = static_cast<T*>(Assets::Read(AssetType::Of<Target>(), node));
  }
}

template <class T>
void ReadValue(std::optional<T>& value, const DataNode& node, const Reading& reading) {
  if (node.IsNull()) return value.reset();
  ReadValue(value ? *value : value.emplace(), node, reading);
}

// A list replaces what was there.
template <class T>
void ReadValue(std::vector<T>& values, const DataNode& node, const Reading& reading) {
  values.clear();
  for (const DataNode& item : node.Items()) {
    T value{};
    ReadValue(value, item, reading);
    values.push_back(std::move(value));
  }
}

template <class T, size_t N>
void ReadValue(std::array<T, N>& values, const DataNode& node, const Reading& reading) {
  if (node.Items().size() != N) node.Fail("expected a list of " + std::to_string(N));
  for (size_t i = 0; i < N; ++i) ReadValue(values[i], node.Items()[i], reading);
}

// A map adds to what was there.
template <class T, class Order>
void ReadValue(std::map<std::string, T, Order>& values, const DataNode& node, const Reading& reading) {
  for (const DataNode& entry : node.Entries()) ReadValue(values[entry.Key()], entry, reading);
}

template <class T>
void Relink(T& value);

template <class T>
inline constexpr FieldType kFieldType{
    [](void* field, const DataNode& node, const Reading& r) { ReadValue(*static_cast<T*>(field), node, r); },
    [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
    std::is_scalar_v<T> ? nullptr : +[](void* field) { Relink(*static_cast<T*>(field)); }};

// What SERIALISED hands its fields to.
struct FieldLister {
  template <class... Fields>
  void operator()(std::string_view names, Fields&... fields) {
    table.Add(names,
              {{&kFieldType<Fields>, reinterpret_cast<char*>(&fields) - static_cast<char*>(start)}...});
  }

  void* start;
  FieldTable& table;
};

template <class T>
concept SerialisedStruct = requires(T& value, FieldLister& lister) {
  FieldAccess::List(value, lister);
};

template <SerialisedStruct T>
const FieldTable& FieldsOf(T& instance) {
  static const FieldTable table = [&] {
    FieldTable made;
    FieldLister lister{&instance, made};
    FieldAccess::List(instance, lister);
    return made;
  }();
  return table;
}

// Sets the fields that are written and leaves the others.
template <SerialisedStruct T>
void ReadValue(T& value, const DataNode& node, const Reading& reading) {
  for (const DataNode& entry : node.Entries()) FieldsOf(value).Read(&value, entry, reading);
}

template <class T>
void Relink(T& value) {
  if constexpr (requires { value.Get()->Twin(); }) {
    if (value && value->Twin()) value = static_cast<decltype(value.Get())>(value->Twin());
  } else if constexpr (requires { value.Relink(); }) {
    value.Relink();
  } else if constexpr (SerialisedStruct<T>) {
    FieldsOf(value).Relink(&value);
  } else if constexpr (requires { value.has_value(); }) {
    if (value) Relink(*value);
  } else if constexpr (requires { value.begin()->second; }) {
    for (auto& entry : value) Relink(entry.second);
  } else if constexpr (requires { requires std::is_class_v<std::decay_t<decltype(value.begin()[0])>>; }) {
    for (auto&& item : value) Relink(item);
  }
}

// One section of a file in settings/, such as ("build", "adverts"). What is not written keeps its default.
void ReadSettings(std::string_view file, std::string_view section, const FieldType& type, void* value);
template <class T>
T ReadSettings(std::string_view file, std::string_view section) {
  T value{};
  ReadSettings(file, section, kFieldType<T>, &value);
  return value;
}

}  // namespace pipkin
