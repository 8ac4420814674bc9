#pragma once

#include <array>
#include <atomic>
#include <mutex>
#include <vector>

#include "platform/audio/effects.h"

namespace pipkin {

struct Waveform;

// A mixer group at work. Once a voice has used it, the main thread touches only `gain`.
struct Bus {
  std::atomic<float> gain = 1.0f;
  std::shared_ptr<Bus> parent;
  std::vector<std::unique_ptr<SoundEffect>> effects;

  std::array<Vec2, SoundEffect::kLongestBlock> input{};
  float heard_gain = 1.0f;
  int quiet_frames = 0;
  bool awake = false;
};

// One sound being played. The main thread steers it through the atomic members.
struct Voice {
  std::shared_ptr<const Waveform> wave;
  std::shared_ptr<Bus> bus;  // Changed through MixingDesk::Route.
  std::atomic<float> left_gain = 0.0f;
  std::atomic<float> right_gain = 0.0f;
  std::atomic<float> speed = 1.0f;
  std::atomic<bool> loop = false;
  std::atomic<bool> stopping = false;
  std::atomic<bool> ended = false;
  std::atomic<double> position = 0.0;  // In frames of the wave.

  std::optional<Vec2> heard_gains;
};

// Turns voices into the final mix, on the sound thread when there is one. It knows nothing of the scene.
// Changes of gain and stops are spread over a few milliseconds, so that they do not click.
class MixingDesk {
 public:
  void Start(std::shared_ptr<Voice> voice);
  void Route(Voice& voice, std::shared_ptr<Bus> bus);

  void Mix(std::span<Vec2> frames);
  // All that was mixed since the last call.
  void TakeMixed(std::vector<Vec2>& frames);

  std::atomic<float> volume = 1.0f;
  std::atomic<bool> paused = false;

 private:
  void MixBlock(std::span<Vec2> block);
  // Where sound for `bus`, which may be null, is to be added.
  std::span<Vec2> Inlet(const std::shared_ptr<Bus>& bus, std::span<Vec2> block);

  std::mutex mutex_;
  std::vector<std::shared_ptr<Voice>> voices_;
  std::vector<std::shared_ptr<Bus>> awake_;  // Each comes after its parent.
  std::vector<Vec2> mixed_;
  std::unique_ptr<SoundEffect> limiter_ = MakeLimiter();
  float heard_volume_ = 1.0f;
};

}  // namespace pipkin
