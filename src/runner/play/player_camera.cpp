/*
 * Eases the camera after its target in the physics step, with camPositionX, Y and Z carrying the
 * eased place from one step to the next. Two smaller components work by the frame: one steps an
 * object to a local place, the other turns its object by the device's tilt.
 */
#include "runner/play/player_camera.h"

#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"

namespace pipkin::runner {
namespace {

constexpr float kPitchAtFullLean = 5.0f;
constexpr float kYawPerPitch = 5.0f;
constexpr float kLeanRate = 0.1f;

}  // namespace

void PlayerCamera::OnPhysicsStep() {
  const bool flying = currentCam == Cam::flyModeCam;
  if (!targetTrans || (!flying && currentCam != Cam::NormalCam)) return;
  const Vec3 target = targetTrans->Position();
  const float z = flying ? target.z - flyModeOffset.z : target.z;
  camPositionX = Lerp(camPositionX, target.x, camChangeSpeedX);
  camPositionY = Lerp(camPositionY, target.y + offset.y, flying ? flyCamChangeY : camChangeSpeedY);
  camPositionZ = Lerp(camPositionZ, z, camChangeSpeedZ);
  // In flight z is taken straight from the target, yet camPositionZ goes on easing toward it, so
  // the normal view has a followed value to resume from.
  Owner().SetPosition(flying ? Vec3(camPositionX, camPositionY + flyModeOffset.y, z)
                             : Vec3(camPositionX, camPositionY, camPositionZ));
}

void PlayerCamera::CameraJump() {
  if (camAnimator) camAnimator->Fire("JumpAnimation");
}

void camTargetMovement::OnFrame() {
  Owner().SetLocalPosition(StepToward(Owner().LocalPosition(), targetPosition, speed * Clock::FrameTime()));
  if (AlmostEqual(Owner().LocalPosition(), targetPosition)) SetEnabled(false);
}

void rotateCameraOnAcceleration::OnFrame() {
  // A tilt of 1 heads for 5 degrees of pitch, and so for 25 of yaw.
  target = Lerp(target, Input::Tilt().x * kPitchAtFullLean, Clock::FrameTime() * kLeanRate);
  Owner().SetRotation(FromEuler(-target, kYawPerPitch * target, 0.0f));
}

}  // namespace pipkin::runner
