#pragma once

#include "platform/physics/collider.h"

namespace pipkin {

// What OnMoverHit gets, once for each solid collider that a move touched, the floor included.
struct MoverHit {
  Collider& other;
  Vec3 point;
  Vec3 normal;  // Out of the other collider.
};

// An upright capsule that goes where it is told, sliding along what is in the way. It needs no Body, feels no
// gravity and raises triggers. Writing the object's position puts it there.
//
//   CapsuleMover: {centre: [0, 0.95, 0], radius: 0.3, height: 1.8, skin: 0.05}
class CapsuleMover : public CapsuleCollider {
 public:
  float skin = 0.05f;  // The gap it keeps to everything, the floor too.
  float step_height = 0.3f;
  float steepest_slope = 45.0f;  // Degrees.
  SERIALISED_AFTER(CapsuleCollider, skin, step_height, steepest_slope);

  // First gets clear of whatever it is inside, which counts as a hit. OnMoverHit runs before this returns,
  // with the object already at its new place. Does nothing out of play.
  void Move(const Vec3& offset);

  // The last move went down and was stopped from below.
  bool Grounded() const { return grounded_; }
  // How far the last move really went, over the frame or step time.
  const Vec3& Velocity() const { return velocity_; }

 private:
  bool MovesItself() const override { return true; }

  bool grounded_ = false;
  Vec3 velocity_;
};

}  // namespace pipkin
