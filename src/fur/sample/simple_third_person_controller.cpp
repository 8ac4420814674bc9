/*
 * Turns held keys into walking, running and jumping, and draws the camera after the character. The
 * inputs are refreshed ahead of the controller, which settles the vertical velocity, probes for
 * ground and then moves. Grounded is therefore the previous frame's answer when jumps and gravity
 * are worked out.
 */
#include "fur/sample/simple_third_person_controller.h"

#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/physics/capsule_mover.h"
#include "platform/physics/physics.h"
#include "platform/scene/clock.h"
#include "platform/scene/scenes.h"

namespace pipkin::TuftwickExample {
namespace {

// Keeps it on the ground going downhill.
constexpr float kGroundedVelocity = -2.0f;
// This near the wanted speed, it simply has it.
constexpr float kSpeedTolerance = 0.1f;
constexpr float kSpeedSteps = 1000.0f;
constexpr float kCameraRate = 10.0f;

}  // namespace

// A press of Space stays latched until it is released or the controller clears it in the air, so
// holding it does not jump again on landing. A wins over D, and W over S, when both are held.
void SimpleCharacterAssetsInputs::OnFrame() {
  move.x = Input::Held(Key::A) ? -1.0f : Input::Held(Key::D) ? 1.0f : 0.0f;
  move.y = Input::Held(Key::W) ? 1.0f : Input::Held(Key::S) ? -1.0f : 0.0f;
  if (Input::Pressed(Key::Space)) jump = true;
  if (Input::Released(Key::Space)) jump = false;
  sprint = Input::Held(Key::LeftShift);
}

void SimpleThirdPersonController::OnCreate() {
  if (!mainCamera) mainCamera = Scenes::FindTagged("MainCamera");
}

void SimpleThirdPersonController::OnStart() {
  animator = Sibling<Animator>();
  controller = Sibling<CapsuleMover>();
  input = Sibling<SimpleCharacterAssetsInputs>();
  // Starts full, so the first jump has to wait out JumpTimeout on the ground as well.
  jumpTimeoutDelta = JumpTimeout;
  fallTimeoutDelta = FallTimeout;
}

void SimpleThirdPersonController::OnFrame() {
  if (!controller || !input) return;
  JumpAndGravity();
  GroundedCheck();
  Move();
}

void SimpleThirdPersonController::OnLateFrame() {
  if (!mainCamera) return;
  // A parented camera is carried by its parent and keeps its own offset from it.
  SceneObject& rig = mainCamera->Parent() ? *mainCamera->Parent() : *mainCamera;
  rig.SetPosition(Extrapolate(rig.Position(), Owner().Position(), Clock::FrameTime() * kCameraRate));
}

void SimpleThirdPersonController::JumpAndGravity() {
  const float seconds = Clock::FrameTime();
  if (Grounded) {
    fallTimeoutDelta = FallTimeout;
    const bool jumps = input->jump && jumpTimeoutDelta <= 0.0f;
    Show("Jump", jumps);
    Show("FreeFall", false);
    if (verticalVelocity < 0.0f) verticalVelocity = kGroundedVelocity;
    // The launch speed that just reaches JumpHeight: sqrt(1.2 * -2 * -15) = 6. Gravity must stay
    // negative, or the root has no real value.
    if (jumps) verticalVelocity = std::sqrt(JumpHeight * -2.0f * Gravity);
    if (jumpTimeoutDelta >= 0.0f) jumpTimeoutDelta -= seconds;
  } else {
    jumpTimeoutDelta = JumpTimeout;
    if (fallTimeoutDelta >= 0.0f) {
      fallTimeoutDelta -= seconds;
    } else {
      Show("FreeFall", true);
    }
    // A press made in the air is dropped, not saved up for the landing.
    input->jump = false;
  }
  if (verticalVelocity < terminalVelocity) verticalVelocity += Gravity * seconds;
}

void SimpleThirdPersonController::GroundedCheck() {
  // A negative offset raises the probe: at -0.14 with a radius of 0.28, the sphere reaches 0.14
  // below the object's position.
  const Vec3 probe = Owner().Position() + kDown * GroundedOffset;
  Grounded = !Physics::InSphere(probe, GroundedRadius, {GroundLayers, Triggers::Ignore}).empty();
  Show("Grounded", Grounded);
}

void SimpleThirdPersonController::Move() {
  const float seconds = Clock::FrameTime();
  const bool steers = !AlmostEqual(input->move, Vec2());
  const float target = !steers ? 0.0f : input->sprint ? SprintSpeed : MoveSpeed;
  const float current = Length(Flat(controller->Velocity()));
  const float change = seconds * SpeedChangeRate;
  const bool isNear = current >= target - kSpeedTolerance && current <= target + kSpeedTolerance;
  // From standing towards 2.0 in a frame of 0.02 s, the change is 0.2 and the speed becomes 0.4.
  // Rounding keeps it to thousandths.
  speed = isNear ? target : Round(Lerp(current, target, change) * kSpeedSteps) / kSpeedSteps;
  animationBlend = Lerp(animationBlend, target, change);

  if (steers) TurnToInput();
  // Movement follows targetRotation at once, while the body's own turn is smoothed. Without input
  // the old heading stays, so the character slows down along it.
  controller->Move((TurnAbout(kUp, targetRotation) * kForward * speed + kUp * verticalVelocity) * seconds);
  if (!animator) return;
  animator->SetNumber("Speed", animationBlend);
  animator->SetNumber("MotionSpeed", 1.0f);
}

void SimpleThirdPersonController::TurnToInput() {
  const float cameraYaw = mainCamera ? ToEuler(mainCamera->Rotation()).y : 0.0f;
  // With x as the first argument, zero is straight ahead: D alone gives 90 degrees, and a camera
  // yaw of 30 makes it 120.
  targetRotation = Degrees(std::atan2(input->move.x, input->move.y)) + cameraYaw;
  const float yaw = SpringTowardAngle(ToEuler(Owner().Rotation()).y, targetRotation, rotationVelocity,
                                      RotationSmoothTime, Clock::FrameTime());
  Owner().SetRotation(TurnAbout(kUp, yaw));
}

void SimpleThirdPersonController::Show(std::string_view pose, bool on) {
  if (animator) animator->SetSwitch(pose, on);
}

}  // namespace pipkin::TuftwickExample
