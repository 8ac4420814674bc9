#pragma once

#include "world/creatures/character.h"
#include "world/objects/destructible.h"
#include "world/objects/selectable.h"

// How animals notice what is around them.
namespace pipkin::Thornmere {

// Seconds between looks.
inline constexpr float kLookInterval = 0.5f;
inline constexpr float kLookJitter = 0.1f;

// Up to a second either way, so that a herd does not act as one.
inline float Stagger() { return Random().Float(-1.0f, 1.0f); }

// Inside a cone of `angle` degrees ahead, or so near that the direction does not matter.
inline bool IsInSight(const SceneObject& animal, const Vec3& point, float angle, float all_round_range) {
  const Vec3 offset = point - animal.Position();
  return AngleBetween(animal.Forward(), offset) < angle * 0.5f || Length(offset) < all_round_range;
}

inline bool AreTeamMates(const Destructible* a, const Destructible* b) {
  return a && b && a->team_group == b->team_group;
}

// A creature of another team that is able to attack.
inline bool IsPredatorOf(const Selectable& other, const Character& prey) {
  const Character* creature = other.GetCharacter();
  return creature && creature->attack_enabled && other.GetDestructible() &&
         !AreTeamMates(other.GetDestructible(), prey.GetDestructible());
}

}  // namespace pipkin::Thornmere
