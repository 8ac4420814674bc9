#pragma once

#include "platform/math/random.h"
#include "platform/scene/clock.h"

namespace pipkin::Thornmere {

// Paces work that need not be done in every frame. Each beat comes up to `jitter` seconds early or late, so
// that objects which were created together drift apart and do not all work in the same frame.
struct SlowPulse {
  // Call it once a frame.
  bool Beats(float interval, float jitter) {
    seconds += Clock::FrameTime();
    if (seconds <= interval) return false;
    seconds = Random().Float(-jitter, jitter);
    return true;
  }

  float seconds = 0.0f;
};

}  // namespace pipkin::Thornmere
