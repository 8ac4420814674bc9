// The character's physics step: from what is wanted of it to the velocity and the turn of its body.

#include "platform/physics/body.h"
#include "platform/scene/clock.h"
#include "world/core/physics_tool.h"
#include "world/player/player_character_craft.h"
#include "world/player/player_controls.h"
#include "world/player/player_controls_mouse.h"
#include "world/player/the_camera.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kWalkDelay = 0.02f;  // Seconds before a walk sets off.
constexpr float kBraking = 10.0f;    // The top speed for each unit that is left of a walk's last.
// A walk is stuck when, after this many seconds, a step gets it less far than this.
constexpr float kStuckSeconds = 1.0f;
constexpr float kStuckDistance = 0.02f;
constexpr float kFrontReach = 0.5f;   // Beyond the capsule.
constexpr float kFrontInset = 0.02f;  // Keeps the lowest feeler off the floor.
constexpr float kLookPush = 0.5f;     // Of the right stick, before the character faces that way.
constexpr float kLeastFaceDistance = 0.01f;

// A stick's push as the player means it: up is away from the camera.
Vec3 AsSeen(const Vec3& push) { return TheCamera::Get() ? TheCamera::Get()->GetRotation() * push : push; }
Vec3 AsSeen(Vec2 push) { return AsSeen(Vec3(push.x, 0.0f, push.y)); }

bool JoystickActive() { return PlayerControlsMouse::Get() && PlayerControlsMouse::Get()->IsJoystickActive(); }

}  // namespace

void PlayerCharacter::OnPhysicsStep() {
  if (!IsLive()) return;
  const float step = Clock::FrameTime();
  FollowWalk();
  DetectGrounded();
  DetectFronted();

  move = Lerp(move, WantedVelocity(), move_accel * step);
  rigid->velocity = move;
  facing = WantedFacing();
  Owner().SetRotation(StepToward(Owner().Rotation(), Facing(facing), rotate_speed * step));

  CheckStuck();
  YieldToSteering();
  if (is_sleep && (is_action || IsMoving() || !sleep_target)) StopSleep();
}

Vec3 PlayerCharacter::WantedVelocity() {
  if (!IsMovementEnabled()) return kZero;
  auto_move_timer += Clock::FrameTime();
  const Vec3 wanted = auto_move ? WalkingVelocity() : SteeredVelocity();

  if (IsJumping()) return wanted + fall_vect;
  if (is_grounded) return Normalised(PartAcross(wanted, ground_normal)) * Length(wanted);
  fall_vect = StepToward(fall_vect, kDown * fall_speed, fall_gravity * Clock::FrameTime());
  return wanted + fall_vect;
}

Vec3 PlayerCharacter::WalkingVelocity() const {
  if (auto_move_timer <= kWalkDelay) return kZero;
  const Vec3 here = Owner().Position();
  const float left = std::min(Distance(here, auto_move_target), 1.0f);
  const Vec3 heading = Flat(Normalised(auto_move_target_next - here)) * left;
  return Normalised(heading) * std::min(GetMoveSpeed(), kBraking * Length(heading));
}

Vec3 PlayerCharacter::SteeredVelocity() const {
  if (!IsControlsEnabled()) return kZero;
  // In build mode a drag moves the ghost.
  const bool by_joystick = JoystickActive() && !character_craft->IsBuildMode();
  const Vec3 push =
      by_joystick ? AsSeen(PlayerControlsMouse::Get()->GetJoystickDir()) : AsSeen(Controls().GetMove());
  return push * GetMoveSpeed();
}

Vec3 PlayerCharacter::WantedFacing() const {
  if (!IsMovementEnabled()) return facing;
  const PlayerControls& controls = Controls();
  // The right stick aims the character when the camera has no use for it.
  if (controls.IsGamePad() && !(TheCamera::Get() && TheCamera::Get()->IsFreeRotation())) {
    const Vec3 look = AsSeen(controls.GetFreelook());
    if (Length(look) > kLookPush) return Normalised(look);
  }
  return IsMoving() && Length(Flat(move)) > kTinyLength ? Normalised(Flat(move)) : facing;
}

void PlayerCharacter::FaceTorward(const Vec3& pos) {
  const Vec3 toward = Flat(pos - Owner().Position());
  if (Length(toward) > kLeastFaceDistance) facing = Normalised(toward);
}

void PlayerCharacter::CheckStuck() {
  const Vec3 here = Owner().Position();
  move_average = StepToward(move_average, here - prev_pos, Clock::FrameTime());
  prev_pos = here;
  if (Length(move_average) < kStuckDistance && auto_move_timer > kStuckSeconds) PauseAutoMove();
}

void PlayerCharacter::YieldToSteering() {
  const PlayerControlsMouse* mouse = PlayerControlsMouse::Get();
  const bool steering = Controls().IsMoving() || JoystickActive();
  if (steering || (mouse && mouse->IsDoubleTouch())) StopAutoMove();
  if (steering || auto_move) BreakOffAction();
}

void PlayerCharacter::DetectGrounded() {
  const PhysicsTool::Ground ground = PhysicsTool::DetectGround(
      Owner(), GetColliderCenter(), GetColliderHeightRadius(), GetColliderRadius(), ground_layer);
  ground_normal = ground.normal;
  is_grounded = ground && AngleBetween(ground.normal, kUp) <= slope_angle_max;
}

void PlayerCharacter::DetectFronted() {
  const Vec3 centre = GetColliderCenter();
  const Vec3 to_tip = kUp * (GetColliderHeightRadius() - ground_detect_dist - kFrontInset);
  const Vec3 reach = facing * (GetColliderRadius() + kFrontReach);
  is_fronted = PhysicsTool::RaycastCollision(centre, reach) ||
               PhysicsTool::RaycastCollision(centre + to_tip, reach) ||
               PhysicsTool::RaycastCollision(centre - to_tip, reach);
}

Vec3 PlayerCharacter::GetColliderCenter() const {
  return collide->Owner().Position() + Owner().WorldScale() * collide->centre;
}

float PlayerCharacter::GetColliderHeightRadius() const {
  return Owner().WorldScale().y * collide->height * 0.5f + ground_detect_dist;
}

float PlayerCharacter::GetColliderRadius() const {
  const Vec3 scale = Owner().WorldScale();
  return (scale.x + scale.y) * collide->radius * 0.5f;
}

}  // namespace pipkin::Thornmere
