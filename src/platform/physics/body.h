#pragma once

#include "platform/scene/roster.h"

namespace pipkin {

// Moves its object in each physics step, with the colliders on and below it. It never sleeps or bounces.
// Writing the object's position or rotation puts the body there and keeps its velocity: that is also how to
// turn one whose rotation is frozen, and how to move a kinematic one. Every field may be changed at any time.
// Give a SmoothMotion to one that is watched closely.
//
//   Body: {gravity: false, freeze_rotation: true}
//   Body: {kinematic: true}
class Body : public EngineComponent {
 public:
  static constexpr float kLeastMass = 0.0001f;
  // Those in play.
  static inline Roster<Body> all;

  float mass = 1.0f;
  float drag = 0.0f;  // The share of the velocity that is lost in a second.
  float spin_drag = 0.05f;
  bool gravity = true;
  // Moved by scripts and animators alone. It pushes free bodies aside, raises triggers and has no velocity.
  bool kinematic = false;
  bool freeze_rotation = false;
  SERIALISED(mass, drag, spin_drag, gravity, kinematic, freeze_rotation);

  Vec3 velocity;
  Vec3 spin;  // Radians a second about each world axis.

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pipkin
