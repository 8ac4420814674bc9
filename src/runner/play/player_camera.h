#pragma once

#include "platform/scene/scene_object.h"

namespace pipkin {
class Animator;
}

namespace pipkin::runner {

// Follows a point behind the runner. It only moves, and looks the way the scene has turned it.
class PlayerCamera : public Component {
 public:
  enum class Cam { StartingCam, NormalCam, flyModeCam, none };
  static inline Ref<PlayerCamera> Static;
  // After the runner has moved.
  static constexpr HookOrder kHookOrder{.frame = 1};

  Cam currentCam = Cam::StartingCam;
  Ref<SceneObject> targetTrans;
  // Only its height counts.
  Vec3 offset;
  // How much higher and farther back it is in flight.
  Vec3 flyModeOffset;
  // Shares of the way that is left, in each physics step.
  float camChangeSpeedX = 0.0f, camChangeSpeedY = 0.0f, camChangeSpeedZ = 0.0f, flyCamChangeY = 0.0f;
  float camPositionX = 0.0f, camPositionY = 0.0f, camPositionZ = 0.0f;
  Ref<Animator> camAnimator;
  SERIALISED(currentCam, targetTrans, offset, flyModeOffset, camChangeSpeedX, camChangeSpeedY,
             camChangeSpeedZ, flyCamChangeY, camPositionX, camPositionY, camPositionZ, camAnimator);

  void CameraJump();

 private:
  void OnStart() override { Static = this; }
  void OnPhysicsStep() override;
};

// Walks its object to a local position, and then switches itself off.
class camTargetMovement : public Component {
 public:
  float speed = 0.0f;
  Vec3 targetPosition;
  SERIALISED(speed, targetPosition);

 private:
  void OnFrame() override;
};

// Turns its object slowly as the device leans.
class rotateCameraOnAcceleration : public Component {
  void OnFrame() override;

  float target = 0.0f;
};

}  // namespace pipkin::runner
