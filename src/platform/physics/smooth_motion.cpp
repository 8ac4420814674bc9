/*
 * Draws objects between the poses of the last two physics steps, so that motion looks even when
 * frames and steps do not line up. BeginStep puts the true pose back before physics runs, and Show
 * takes the new one and places the object part of the way towards it.
 */
#include "platform/physics/smooth_motion.h"

#include "platform/scene/clock.h"

namespace pipkin {
namespace {

// Farther than this in one step, it was put there and did not travel.
constexpr float kLongestStride = 3.0f;

}  // namespace

void SmoothMotion::OnEnable() {
  all_.Join(this);
  stepping_ = false;
  position_.Hold(Owner().LocalPosition());
  rotation_.Hold(Owner().LocalRotation());
}

void SmoothMotion::OnDisable() { all_.Leave(this); }

void SmoothMotion::BeginStep() {
  for (SmoothMotion* each : all_.All()) {
    // Only the first step since the last Show finds the blended pose in place and must undo it. A
    // second step in the same frame starts from the result of the first, which becomes its
    // `before`.
    if (!std::exchange(each->stepping_, true)) {
      each->NoticeWrites();
      each->Put(each->position_.after, each->rotation_.after);
    }
    each->position_.before = each->Owner().LocalPosition();
    each->rotation_.before = each->Owner().LocalRotation();
  }
}

void SmoothMotion::Show() {
  const float fraction = Clock::PhysicsStepFraction();
  for (SmoothMotion* each : all_.All()) {
    Track<Vec3>& position = each->position_;
    Track<Quat>& rotation = each->rotation_;
    if (std::exchange(each->stepping_, false)) {
      position.after = each->Owner().LocalPosition();
      rotation.after = each->Owner().LocalRotation();
      // A jump of 4 is shown at its end at once, while a stride of 2 is blended.
      if (Distance(position.before, position.after) > kLongestStride) position.before = position.after;
    } else {
      // No step has run, so the same two poses are blended again with the new fraction.
      each->NoticeWrites();
    }
    each->Put(Lerp(position.before, position.after, fraction),
              rotation.before == rotation.after ? rotation.after
                                                : Slerp(rotation.before, rotation.after, fraction));
  }
}

void SmoothMotion::NoticeWrites() {
  position_.Notice(Owner().LocalPosition());
  rotation_.Notice(Owner().LocalRotation());
}

void SmoothMotion::Put(const Vec3& position, const Quat& rotation) {
  Owner().SetLocalPosition(position);
  Owner().SetLocalRotation(rotation);
  // Read back from the owner, so that it matches what a later read gives even if setting altered
  // the value.
  position_.shown = Owner().LocalPosition();
  rotation_.shown = Owner().LocalRotation();
}

}  // namespace pipkin
