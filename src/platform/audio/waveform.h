#pragma once

#include <mutex>
#include <vector>

#include "platform/math/vector.h"

namespace pipkin {

// A clip's samples, which the main thread and the sound thread share.
struct Waveform {
  int Frames() const { return static_cast<int>(samples.size()) / channels; }

  // Left and right at a position in frames, for a reader that moves on by `step` each time: what that
  // reader's rate cannot carry is filtered out, as are the images that a low rate leaves. Beyond the ends
  // lies silence, or for a loop the other end.
  Vec2 At(double position, double step, bool loop) const;

  std::vector<float> samples;  // Interleaved.
  int channels = 1;
  int rate = 1;
  // Held to write samples, and by the sound thread to read them.
  mutable std::mutex mutex;
};

}  // namespace pipkin
