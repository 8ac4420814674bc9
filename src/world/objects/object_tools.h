#pragma once

#include "platform/math/random.h"
#include "platform/scene/showing.h"
#include "world/core/player_data.h"
#include "world/core/scene_nav.h"
#include "world/core/the_game.h"

// Small things that the objects and creatures of the open world all do.
namespace pipkin::Thornmere {

inline bool IsWorldPaused() { return TheGame::Get()->IsPaused(); }

// Whether there is a record, and its object belongs in the scene that is being played.
template <class Record>
bool IsOfThisScene(const Record* record) {
  return record && record->scene == SceneNav::GetCurrentScene();
}

// Effects are optional everywhere, so this accepts null.
inline void ShowEffect(const SceneObject* effect, const Vec3& pos) {
  if (effect) effect->Copy(pos, kNoRotation);
}

// A step along the ground in any direction.
inline Vec3 RandomOffset(float min_distance, float max_distance) {
  const float distance = Random().Float(min_distance, max_distance);
  const float angle = Radians(Random().Float(0.0f, 360.0f));
  return Vec3(std::cos(angle), 0.0f, std::sin(angle)) * distance;
}

// What is made in play without a rotation looks back at the camera's usual place.
inline Quat FacingBack() { return FromEuler(0.0f, 180.0f, 0.0f); }

// For sums with a number from a saved file, which may hold anything.
inline int Saturated(int64_t value) {
  return static_cast<int>(
      Clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

template <class T>
std::vector<Ref<T>> RefsTo(const std::vector<T*>& objects) {
  return {objects.begin(), objects.end()};
}

template <class T>
void SetAllEnabled(const std::vector<Ref<T>>& components, bool enabled) {
  for (T* component : components) {
    if (component) component->SetEnabled(enabled);
  }
}

}  // namespace pipkin::Thornmere
