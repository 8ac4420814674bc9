#pragma once

#include <string>
#include <vector>

#include "platform/scene/layers.h"
#include "platform/scene/scene_object.h"

namespace pipkin {

class Animator;
class Body;
class SoundClip;
class SoundSource;
class UINewFriends;

// A trigger on a foot, which sounds a step when it meets the ground.
class FootStepTrigger : public Component {
 public:
  Ref<SoundSource> Source;
  Ref<SoundClip> ClipStep;
  SERIALISED(Source, ClipStep);

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
};

// Walks the animal about the garden while it is enabled: the stick turns it and drives it along its own nose.
// It needs an animator, a body and a capsule beside it.
class CharacterMoveController : public Component {
 public:
  // Without the animal's own.
  LayerMask GroundLayers;
  std::vector<Ref<FootStepTrigger>> StepTriggers;
  std::string sprintButton = "Sprint";
  std::string jumpButton = "Jump";
  // Degrees a second for each radian of steering, with the stick pushed right over. A light push gets 80.
  float turnSmoothing = 0.06f;
  float walkSpeed = 0.15f;
  float runSpeed = 1.0f;
  float sprintSpeed = 2.0f;
  float speedDampTime = 0.1f;
  float jumpHeight = 1.5f;
  SERIALISED(GroundLayers, StepTriggers, sprintButton, jumpButton, turnSmoothing, walkSpeed, runSpeed,
             sprintSpeed, speedDampTime, jumpHeight);

  bool IsMoving() const { return h != 0.0f || v != 0.0f; }
  virtual bool IsSprinting() const { return sprint && IsMoving(); }
  bool IsGrounded() const;

 private:
  void OnCreate() override;
  void OnEnable() override { SetStepsHeard(true); }
  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnContactStay(const Contact& contact) override;
  void OnContactEnd(const Contact&) override;
  void OnDisable() override;

  void Move(bool grounded);
  void Turn();
  void Jump(bool grounded);
  float Speed() const;
  float Gait() const;
  void SetStepsHeard(bool heard);
  bool Equipped() const { return animator && body && capsule; }

  Ref<Animator> animator;
  Ref<Body> body;
  Ref<Collider> capsule;
  Ref<UINewFriends> NewMore;
  Vec3 colExtents;

  // The stick, to the right and forward.
  float h = 0.0f;
  float v = 0.0f;
  bool sprint = false;
  bool jump = false;  // From the press, however early, until the landing.
  bool isColliding = false;
};

// Trails its target, for a camera to follow without its jolts.
class FollowTarget : public Component {
 public:
  Ref<SceneObject> TargetTrans;
  float Speed = 2.0f;
  SERIALISED(TargetTrans, Speed);

 private:
  void OnFrame() override;
};

}  // namespace pipkin
