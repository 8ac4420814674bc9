/*
 * Free-standing helpers for timing, random choice and range conversion, which keep no state of
 * their own between calls.
 */
#pragma once

#include "platform/math/random.h"
#include "platform/physics/collider.h"

namespace pipkin::runner {
namespace QuibHelper {

// On scaled time.
inline Routine waitThenCallback(float seconds, std::function<void()> callback) {
  co_await Seconds(seconds);
  callback();
}

template <class List>
int GetRandomNumberFromArray(const List& objects) {
  // The upper bound is exclusive, so the result is a valid index as long as the list is not empty.
  return Random().Int(0, static_cast<int>(std::size(objects)));
}

template <class List>
void randomizeList(List& list) {
  const int count = static_cast<int>(std::size(list));
  // Each place swaps with itself or a later one, which makes every order equally likely; starting
  // the draw at 0 instead would favour some orders.
  for (int i = 0; i < count; ++i) std::swap(list[i], list[Random().Int(i, count)]);
}
template <class Array>
void randomizeArray(Array& array) {
  randomizeList(array);
}

// In the space of the box's parent, as if the box were not turned.
inline Vec3 GetRandomPointInBoxCollider(const BoxCollider& box) {
  Vec3 point = box.centre;
  for (int axis = 0; axis < 3; ++axis) point[axis] += box.size[axis] * Random().Float(-0.5f, 0.5f);
  return box.Owner().LocalPosition() + box.Owner().LocalScale() * point;
}

}  // namespace QuibHelper

namespace ExtensionMethods {

constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
  // Remap(5, 0, 10, 100, 200) gives 150. Values outside the first range are carried on past the
  // second, not clamped, and from1 must differ from to1.
  return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

}  // namespace ExtensionMethods
}  // namespace pipkin::runner
