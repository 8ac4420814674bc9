/*
 * Each late frame the tip is sprung in world space toward where the rest pose would put it, and
 * the object turns after it.
 */
#include "platform/animation/spring_bone.h"

#include "platform/scene/clock.h"

namespace pipkin {

void SpringBone::OnEnable() {
  rest_ = Owner().LocalRotation();
  trailing_ = Owner().PointToWorld(tip);
  velocity_ = kZero;
}

void SpringBone::OnLateFrame() {
  if (Clock::FrameTime() <= 0.0f) return;
  SceneObject& bone = Owner();
  // Back to rest first, or the last swing would be counted into the resting tip.
  bone.SetLocalRotation(rest_);
  const Vec3 root = bone.Position();
  const Vec3 resting = bone.PointToWorld(tip);
  trailing_ = SpringToward(trailing_, resting, velocity_, seconds, Clock::FrameTime());
  const Quat swing = TurnBetween(resting - root, trailing_ - root);
  bone.SetRotation(StepToward(kNoRotation, swing, widest) * bone.Rotation());
}

}  // namespace pipkin
