#pragma once

#include "platform/scene/layers.h"
#include "platform/scene/scene_object.h"

namespace pipkin {
class Animator;
class CapsuleMover;
}  // namespace pipkin

// A character to try fur and hair on while it walks, runs and jumps.
namespace pipkin::TuftwickExample {

// W, A, S and D, Space and Left Shift.
class SimpleCharacterAssetsInputs : public Component {
 public:
  // Keys are read before the controller acts on them.
  static constexpr HookOrder kHookOrder{.frame = -1};

  Vec2 move;
  bool jump = false;
  bool sprint = false;

  void OnFrame() override;
};

// Moves relative to the camera, and pulls the camera's rig along. It needs a CapsuleMover and the inputs
// beside it, and drives an Animator with "Speed", "MotionSpeed", "Grounded", "Jump" and "FreeFall".
class SimpleThirdPersonController : public Component {
 public:
  float MoveSpeed = 2.0f;
  float SprintSpeed = 5.335f;
  float RotationSmoothTime = 0.12f;
  float SpeedChangeRate = 10.0f;  // Per second.
  float JumpHeight = 1.2f;
  float Gravity = -15.0f;
  float JumpTimeout = 0.5f;   // From landing to the next jump.
  float FallTimeout = 0.15f;  // In the air before it looks like falling.
  bool Grounded = true;
  // The sphere that feels for the ground: how far below the feet it is, and its radius.
  float GroundedOffset = -0.14f;
  float GroundedRadius = 0.28f;
  LayerMask GroundLayers;
  Ref<SceneObject> mainCamera;
  SERIALISED(MoveSpeed, SprintSpeed, RotationSmoothTime, SpeedChangeRate, JumpHeight, Gravity, JumpTimeout,
             FallTimeout, Grounded, GroundedOffset, GroundedRadius, GroundLayers, mainCamera);

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  void JumpAndGravity();
  void GroundedCheck();
  void Move();
  void TurnToInput();
  void Show(std::string_view pose, bool on);

  float speed = 0.0f;
  float animationBlend = 0.0f;
  float targetRotation = 0.0f;
  float rotationVelocity = 0.0f;
  float verticalVelocity = 0.0f;
  float terminalVelocity = 53.0f;
  float jumpTimeoutDelta = 0.0f;
  float fallTimeoutDelta = 0.0f;
  Ref<Animator> animator;
  Ref<CapsuleMover> controller;
  Ref<SimpleCharacterAssetsInputs> input;
};

}  // namespace pipkin::TuftwickExample
