/*
 * Starts a climb for the player who uses the object, and answers the climber's questions about its
 * extent and about which side has something in the way.
 */
#include "world/objects/ladder.h"

#include "world/core/physics_tool.h"
#include "world/objects/selectable.h"
#include "world/player/player_character.h"
#include "world/player/player_character_climb.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kProbeHeight = 0.5f;
constexpr float kRoomToClimb = 1.0f;

}  // namespace

void Ladder::OnCreate() {
  collide = Owner().FindInChildren<Collider>();
  if (auto* select = Sibling<Selectable>()) select->onUse.Join(this, &Ladder::ClimbLadder);
}

void Ladder::OnStart() {
  // Raised by half a unit so that the ray does not run along the floor at the ladder's foot.
  const Vec3 from = Owner().Position() + kUp * kProbeHeight;
  const Vec3 ahead = Owner().Forward() * kRoomToClimb;
  front_blocked = PhysicsTool::RaycastCollision(from, ahead).has_value();
  back_blocked = PhysicsTool::RaycastCollision(from, -ahead).has_value();
}

void Ladder::ClimbLadder(PlayerCharacter& character) {
  if (PlayerCharacterClimb* climber = character.Climbing()) climber->Climb(this);
}

Bounds Ladder::GetBounds() const {
  // Without a collider this is an empty box at the foot.
  return collide ? collide->WorldBounds() : Bounds::Around(Owner().Position(), kZero);
}

Vec3 Ladder::GetOffsetDir(const Vec3& player_pos) const {
  return PartAlong(player_pos - Owner().Position(), Owner().Forward());
}

bool Ladder::IsSideBlocked(const Vec3& dir) const {
  // A direction square to Forward gives 0 and counts as the back.
  return Dot(dir, Owner().Forward()) > 0.0f ? front_blocked : back_blocked;
}

}  // namespace pipkin::Thornmere
