#pragma once

#include <memory>
#include <span>

#include "platform/math/vector.h"

namespace pipkin {

struct EffectSettings;

// Changes a stream of stereo frames in place.
class SoundEffect {
 public:
  // The most frames that one call is given.
  static constexpr int kLongestBlock = 256;

  static std::unique_ptr<SoundEffect> Make(const EffectSettings& settings);
  virtual ~SoundEffect() = default;

  virtual void Process(std::span<Vec2> frames) = 0;
};

// Keeps the mix within full scale by turning it down just ahead of a peak, so that nothing is clipped. It
// delays the sound by a millisecond and a half.
std::unique_ptr<SoundEffect> MakeLimiter();

inline float PeakOf(Vec2 frame) { return std::max(std::abs(frame.x), std::abs(frame.y)); }

}  // namespace pipkin
