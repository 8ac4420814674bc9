/*
 * Drives an animal from the stick and buttons, and plays its footsteps. Input is read each frame
 * and kept in fields; the physics step then turns that into heading, speed and jumps. Contacts
 * feed back into the same step through isColliding and the capsule's friction, and touching a
 * tagged animal reports a meeting. Disabling the controller clears the input and returns the
 * animal to rest.
 */
#include "app/home/walking.h"

#include "app/home/friends.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound_source.h"
#include "platform/input/controller.h"
#include "platform/input/input.h"
#include "platform/math/random.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/scene/clock.h"
#include "platform/scene/scenes.h"

namespace pipkin {
namespace {

constexpr int kGroundLayer = 0;
constexpr Vec2 kStepPitch{0.75f, 1.25f};
constexpr Vec2 kStepVolume{0.5f, 0.8f};

// Pushes of the stick.
constexpr float kDeadZone = 0.1f;
constexpr float kRunningPush = 0.7f;
constexpr float kBoundingPush = 0.8f;

// Values of the animator's "Speed".
constexpr float kBackingGait = 0.2f;
constexpr float kWalkingGait = 1.0f;
constexpr float kBoundingGait = 2.0f;

constexpr float kLightTurning = 80.0f;
constexpr float kGroundReach = 0.2f;
constexpr float kGrip = 0.6f;
constexpr float kWallSlope = 0.1f;  // A surface whose normal rises less is a wall.

}  // namespace

void FootStepTrigger::OnStart() {
  // Kinematic, so that the foot follows its parent instead of falling.
  Owner().FindOrAdd<Body>()->kinematic = true;
  Collider* trigger = Sibling<Collider>();
  if (!trigger) return;
  // Goes up through all the ancestors, so that the animal's own colliders there do not set off its
  // steps.
  for (const SceneObject* above = Owner().Parent(); above; above = above->Parent()) {
    for (Collider* own : above->FindAll<Collider>()) Physics::SetCollidersMeet(*trigger, *own, false);
  }
}

void FootStepTrigger::OnTriggerEnter(Collider& other) {
  // The enabled state is checked here because SetStepsHeard silences steps by disabling this
  // component, while its collider stays on.
  if (!Enabled() || !Source || other.Owner().Layer() != kGroundLayer) return;
  Source->pitch = Random().Float(kStepPitch.x, kStepPitch.y);
  Source->PlayOnce(ClipStep, Random().Float(kStepVolume.x, kStepVolume.y));
}

void CharacterMoveController::OnCreate() {
  animator = Sibling<Animator>();
  body = Sibling<Body>();
  capsule = Sibling<CapsuleCollider>();
}

void CharacterMoveController::OnStart() {
  NewMore = Scenes::Find<UINewFriends>();
  if (capsule) colExtents = capsule->WorldBounds().Size() * 0.5f;
}

void CharacterMoveController::OnFrame() {
  const Vec2 stick = Controller::Active().LeftStick();
  h = stick.x;
  v = stick.y;
  sprint = Input::ButtonHeld(sprintButton);
  // Held over with |= so that a short press between two physics steps is not lost. Landing or
  // disabling clears it.
  jump |= Input::ButtonHeld(jumpButton);
  if (animator) animator->SetSwitch("Grounded", IsGrounded());
}

bool CharacterMoveController::IsGrounded() const {
  const float radius = colExtents.x;
  // The sphere starts clear of the ground and ends with its underside 0.2 below the feet. With a
  // radius of 0.3 its centre starts at 0.6 and travels 0.5, down to 0.1.
  const Ray down{Owner().Position() + kUp * (2.0f * radius), kDown};
  return Physics::CastSphere(down, radius, radius + kGroundReach, {GroundLayers, Triggers::Ignore})
      .has_value();
}

void CharacterMoveController::OnPhysicsStep() {
  // Move and Jump use the animator, body and capsule unchecked, so nothing may run without this
  // test.
  if (!Equipped()) return;
  const bool grounded = IsGrounded();
  // Jump comes after Move, which would otherwise see the fresh take-off only through its old
  // vertical speed.
  Move(grounded);
  Jump(grounded);
}

void CharacterMoveController::Move(bool grounded) {
  if (grounded) {
    body->gravity = true;
  } else if (!animator->Switch("Jump") && body->velocity.y > 0.0f) {
    body->velocity.y = 0.0f;  // Running off the top of a slope must not launch it.
  }
  // Turning comes first so that the velocity below follows the new heading.
  Turn();
  animator->EaseNumber("Speed", Gait(), speedDampTime, Clock::FrameTime());
  const Vec3 moveVelocity = Owner().Forward() * (v < 0.0f ? -Speed() : Speed());
  // Pushing against a wall in mid-air would hold it up there.
  if (grounded || !isColliding) body->velocity = WithY(moveVelocity, body->velocity.y);
}

void CharacterMoveController::Turn() {
  if (h == 0.0f) return;
  // The angle uses the size of v, so it stays within a quarter turn either way when backing too.
  // Full h with no v gives about 1.57, multiplied by turnSmoothing degrees a second.
  const float steering = std::atan2(h, std::abs(v));
  Owner().Turn(
      TurnAbout(kUp, Clock::FrameTime() * steering * Lerp(kLightTurning, turnSmoothing, std::abs(h))));
}

float CharacterMoveController::Speed() const {
  if (IsSprinting()) return sprintSpeed;
  // Only a forward push can run: -0.9 fails this test and backs at walking speed.
  if (v > kRunningPush) return runSpeed;
  return std::abs(v) > kDeadZone ? walkSpeed : 0.0f;
}

float CharacterMoveController::Gait() const {
  if (v < -kDeadZone) return kBackingGait;
  if (v >= kBoundingPush) return kBoundingGait;
  // A sideways push alone gives the walking gait although Speed() is 0, so the animal steps while
  // it turns on the spot.
  return v > kDeadZone || std::abs(h) > kDeadZone ? kWalkingGait : 0.0f;
}

void CharacterMoveController::Jump(bool grounded) {
  if (!grounded) return;
  if (!animator->Switch("Jump")) {
    if (!jump) return;
    animator->SetSwitch("Jump", true);
    capsule->friction = 0.0f;
    // The speed that just reaches jumpHeight: with gravity 10 and a height of 0.8 it is the root
    // of 16, or 4.
    body->velocity.y = std::sqrt(2.0f * jumpHeight * std::abs(Physics::Gravity().y));
  } else if (body->velocity.y < 0.0f) {
    // Just after take-off the ground is still within reach, so landing is accepted only once the
    // animal is falling.
    animator->SetSwitch("Grounded", true);
    animator->SetSwitch("Jump", false);
    capsule->friction = kGrip;
    jump = false;
  }
}

void CharacterMoveController::OnContactStay(const Contact& contact) {
  if (!Enabled()) return;
  isColliding = true;
  // Without friction the animal slides down a wall instead of clinging to it.
  if (capsule && contact.normal.y < kWallSlope) capsule->friction = 0.0f;
  const SceneObject& touched = contact.other.Owner();
  // This repeats for as long as they touch; ShowMorePanel spaces the meetings out.
  if (NewMore && touched.tag == "More") NewMore->ShowMorePanel(touched.name);
}

void CharacterMoveController::OnContactEnd(const Contact&) {
  // If something else is still being touched, its next OnContactStay sets this again.
  isColliding = false;
  if (capsule) capsule->friction = kGrip;
}

// Whatever it was in the middle of, it comes to rest: only an idle animal talks.
void CharacterMoveController::OnDisable() {
  SetStepsHeard(false);
  h = v = 0.0f;
  jump = false;
  if (!Equipped()) return;
  animator->SetSwitch("Grounded", true);
  animator->SetSwitch("Jump", false);
  animator->SetNumber("Speed", 0.0f);
  capsule->friction = kGrip;
  // The vertical speed is kept, so an animal stopped in mid-air goes on falling.
  body->velocity = kUp * body->velocity.y;
}

void CharacterMoveController::SetStepsHeard(bool heard) {
  for (FootStepTrigger* step : StepTriggers) {
    if (step) step->SetEnabled(heard);
  }
}

void FollowTarget::OnFrame() {
  if (TargetTrans)
    Owner().SetPosition(Lerp(Owner().Position(), TargetTrans->Position(), Clock::FrameTime() * Speed));
}

}  // namespace pipkin
