/*
 * Lends a creature's Character to a rider and takes it back afterwards. SetRider puts in the
 * riding speed and path settings, and StopRide restores the ones that OnCreate noted. In between,
 * clicks send the mount to a point, while the stick or the controls steer it every frame that the
 * world runs and it lives. The pointer can also end the ride, by a right click or by a long press
 * close to the animal.
 */
#include "world/creatures/animal_ride.h"

#include "platform/animation/animator.h"
#include "world/creatures/animal_wild.h"
#include "world/creatures/character.h"
#include "world/objects/object_tools.h"
#include "world/objects/selectable.h"
#include "world/player/player_character.h"
#include "world/player/player_character_ride.h"
#include "world/player/player_controls.h"
#include "world/player/player_controls_mouse.h"
#include "world/player/the_camera.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kLeastSteering = 0.1f;
constexpr float kDismountRange = 2.0f;  // Of a long press, from the animal.

}  // namespace

void AnimalRide::OnCreate() {
  if (!TakeCharacter()) return;
  animal_list.Join(this);
  wild = Sibling<AnimalWild>();
  regular_speed = character->move_speed;
  default_avoid = character->avoid_obstacles;
  default_navmesh = character->use_navmesh;
}

void AnimalRide::OnStart() {
  character->onDeath.Join(this, [this] { Animate("Death"); });
  ListenToPointer();
}

void AnimalRide::ListenToPointer() {
  PlayerControlsMouse* pointer = PlayerControlsMouse::Get();
  if (!pointer) return;
  // The handlers stay joined whether or not anyone rides, so they have to check for a rider
  // themselves, or clicks would move unridden animals.
  pointer->onClickFloor.Join(this, [this](const Vec3& point) {
    if (rider) character->MoveTo(point);
  });
  pointer->onClickObject.Join(this, [this](Selectable* target, const Vec3&) {
    if (rider) character->MoveTo(target->GetPosition());
  });
  pointer->onHold.Join(this, [this](const Vec3& point) {
    if (rider && !TheGame::IsMobile()) character->DirectMoveTo(point);
  });
  pointer->onLongClick.Join(this, [this](const Vec3& point) {
    if (Distance(point, Owner().Position()) < kDismountRange) RemoveRider();
  });
  pointer->onRightClick.Join(this, [this](const Vec3&) { RemoveRider(); });
}

void AnimalRide::OnFrame() {
  if (IsWorldPaused() || IsDead()) return;
  if (rider) Steer();
  ShowGait();
}

void AnimalRide::Steer() {
  const PlayerControlsMouse* pointer = PlayerControlsMouse::Get();
  Vec3 steering = rider->Controls().GetMove();
  if (pointer && pointer->IsJoystickActive())
    steering = {pointer->GetJoystickDir().x, 0.0f, pointer->GetJoystickDir().y};
  // Turns the input into the camera's frame, so that pushing forward rides away from the viewer.
  if (const TheCamera* camera = TheCamera::Get()) steering = camera->GetRotation() * steering;

  // At the default speed of 5, input longer than 0.02 steers. Weaker input cancels nothing, so a
  // walk begun by a click goes on until it ends or gets stuck.
  if (Length(steering) * ride_speed > kLeastSteering) {
    character->DirectMoveToward(steering);
  } else if (character->IsStuck()) {
    character->Stop();
  }
}

void AnimalRide::SetRider(PlayerCharacter& player) {
  if (rider) return;
  rider = &player;
  character->move_speed = ride_speed;
  character->avoid_obstacles = false;
  character->use_navmesh = use_navmesh;
  character->Stop();
  // Left on, its OnFrame would overwrite ride_speed with the wander or run speed.
  if (wild) wild->SetEnabled(false);
}

void AnimalRide::StopRide() {
  if (!rider) return;
  rider = nullptr;
  character->move_speed = regular_speed;
  character->avoid_obstacles = default_avoid;
  character->use_navmesh = default_navmesh;
  StopMove();
  if (wild) wild->SetEnabled(true);
}

void AnimalRide::RemoveRider() {
  // Goes through the player's side, because StopRide here would free only the animal and leave the
  // player riding.
  if (rider && rider->Riding()) rider->Riding()->StopRide();
}

void AnimalRide::StopMove() {
  character->Stop();
  ShowGait();
}

void AnimalRide::ShowGait() {
  if (!animator || !animator->Enabled()) return;
  // A mount has a single speed, so both switches go on and off together.
  animator->SetSwitch("Move", IsMoving());
  animator->SetSwitch("Run", IsMoving());
}

Vec3 AnimalRide::GetMove() const { return character->GetMove(); }
Vec3 AnimalRide::GetFacing() const { return character->GetFacing(); }

}  // namespace pipkin::Thornmere
