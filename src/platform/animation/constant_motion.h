#pragma once

#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace pipkin {

// Moves and turns its object at a steady rate, along and about the object's own axes.
//
//   ConstantMotion: {velocity: [0, 0, -8], spin: [0, 180, 0]}
class ConstantMotion : public EngineComponent {
 public:
  Vec3 velocity;
  Vec3 spin;  // Degrees a second.
  SERIALISED(velocity, spin);

  void OnFrame() override {
    if (velocity != kZero) Owner().Move(Owner().Rotation() * velocity * Clock::FrameTime());
    if (spin != kZero) Owner().Turn(FromEuler(spin * Clock::FrameTime()));
  }
};

}  // namespace pipkin
