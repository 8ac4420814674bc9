#include "platform/audio/waveform.h"

#include <array>

namespace pipkin {
namespace {

constexpr int kReach = 12;  // Frames to each side that count.
constexpr int kEntriesPerFrame = 512;
constexpr float kCutOff = 0.88f;      // Of half the rate, leaving the filter room to fall.
constexpr double kWidestStretch = 6;  // Bounds the work at absurd speeds.

// One side of a sinc under a Blackman window.
const auto kKernel = [] {
  std::array<float, kReach * kEntriesPerFrame + 2> kernel{kCutOff};
  for (int i = 1; i < kReach * kEntriesPerFrame; ++i) {
    const float x = kPi * i / kEntriesPerFrame;
    const float window = 0.42f + 0.5f * std::cos(x / kReach) + 0.08f * std::cos(2.0f * x / kReach);
    kernel[i] = std::sin(x * kCutOff) / x * window;
  }
  return kernel;
}();

}  // namespace

Vec2 Waveform::At(double position, double step, bool loop) const {
  const int frames = Frames();
  if (frames == 0) return Vec2(0.0f);
  const auto frame = [&](int index) {
    if (index < 0 || index >= frames) {
      if (!loop) return Vec2(0.0f);
      index = (index % frames + frames) % frames;
    }
    const float* first = &samples[static_cast<size_t>(index) * channels];
    return Vec2(first[0], first[channels - 1]);
  };
  const int whole = static_cast<int>(position);
  if (step == 1.0 && position == whole) return frame(whole);

  const double stretch = Clamp(step, 1.0, kWidestStretch);
  const double entries = kEntriesPerFrame / stretch;
  const int last = static_cast<int>(position + kReach * stretch);
  Vec2 sum(0.0f);
  for (int i = static_cast<int>(std::ceil(position - kReach * stretch)); i <= last; ++i) {
    sum += frame(i) * kKernel[static_cast<int>(std::abs(i - position) * entries + 0.5)];
  }
  return sum / static_cast<float>(stretch);
}

}  // namespace pipkin
