/*
 * Sums the playing voices into stereo frames, block by block. Each voice is resampled into the
 * input buffer of its bus, or straight into the output without one; then the buses are drained
 * through their effects, children before parents, and the volume and the limiter come last. Gains
 * glide from the value last heard to the one now wanted, which is why voices, buses and the desk
 * each remember what was heard. One mutex guards the lists and the kept mix, and each wave has its
 * own for its samples.
 */
#include "platform/audio/mixing_desk.h"

#include <utility>

#include "platform/audio/audio.h"
#include "platform/audio/waveform.h"

namespace pipkin {
namespace {

constexpr float kInaudible = 0.00001f;
// Longer than the longest gap between echoes.
constexpr int kFramesBeforeSleep = Audio::kRate * 5 / 2;
// Nobody takes the mix while the application is held; what exceeds this is not kept.
constexpr size_t kMostFramesKept = 10 * Audio::kRate;

template <class Gain>
Gain Ramp(Gain from, Gain to, size_t frame, size_t frames) {
  // The last frame lands on `to`, so the next block can go on from there: over 4 frames the steps
  // are 1/4, 1/2, 3/4 and 1.
  return Extrapolate(from, to, static_cast<float>(frame + 1) / frames);
}

void Play(Voice& voice, std::span<Vec2> out) {
  const Waveform& wave = *voice.wave;
  const bool stopping = voice.stopping;
  const bool loop = voice.loop;
  const Vec2 to = stopping ? Vec2(0.0f) : Vec2(voice.left_gain.load(), voice.right_gain.load());
  // A voice not heard before starts at its wanted gains, without a fade.
  const Vec2 from = voice.heard_gains.value_or(to);
  const double step = static_cast<double>(voice.speed) * wave.rate / Audio::kRate;
  const double length = wave.Frames();
  // A silent voice skips the costly filter but still moves on, so it ends when it would have ended
  // if heard.
  const bool audible = PeakOf(from) > 0.0f || PeakOf(to) > 0.0f;

  const std::scoped_lock lock(wave.mutex);
  double position = voice.position;
  for (size_t i = 0; i < out.size() && position < length; ++i) {
    if (audible) out[i] += wave.At(position, step, loop) * Ramp(from, to, i, out.size());
    position += step;
    if (loop && position >= length) position = std::fmod(position, length);
  }
  voice.heard_gains = to;
  voice.position = position;
  // One block is enough for a stopping voice, since its gains have reached zero by the end of it.
  // An empty wave ends at once.
  voice.ended = stopping || position >= length;
}

void Drain(Bus& bus, std::span<Vec2> out) {
  const std::span<Vec2> sound(bus.input.data(), out.size());
  for (const auto& effect : bus.effects) effect->Process(sound);
  const float gain = bus.gain;
  float peak = 0.0f;
  for (size_t i = 0; i < out.size(); ++i) {
    // Measured after the effects and before the gain, so an echo keeps the bus awake though no
    // voice feeds it.
    peak = std::max(peak, PeakOf(sound[i]));
    // Empties the input as it is read, because the next block is added on top of it.
    out[i] += std::exchange(sound[i], Vec2(0.0f)) * Ramp(bus.heard_gain, gain, i, out.size());
  }
  bus.heard_gain = gain;
  bus.quiet_frames = peak > kInaudible ? 0 : bus.quiet_frames + static_cast<int>(out.size());
  bus.awake = bus.quiet_frames < kFramesBeforeSleep;
}

}  // namespace

void MixingDesk::Start(std::shared_ptr<Voice> voice) {
  const std::scoped_lock lock(mutex_);
  voices_.push_back(std::move(voice));
}

void MixingDesk::Route(Voice& voice, std::shared_ptr<Bus> bus) {
  if (voice.bus == bus) return;
  const std::scoped_lock lock(mutex_);
  voice.bus = std::move(bus);
}

void MixingDesk::Mix(std::span<Vec2> frames) {
  std::ranges::fill(frames, Vec2(0.0f));
  const std::scoped_lock lock(mutex_);
  // In blocks of even size, so that none is too short for a fade.
  const size_t blocks = (frames.size() + SoundEffect::kLongestBlock - 1) / SoundEffect::kLongestBlock;
  // If the longest block were 512, 1000 frames would become two blocks of 500, not 512 and 488. No
  // frames give no blocks, and so no division by zero.
  for (size_t i = 0; i < blocks && !paused; ++i) {
    const size_t first = frames.size() * i / blocks;
    MixBlock(frames.subspan(first, frames.size() * (i + 1) / blocks - first));
  }
  if (mixed_.size() < kMostFramesKept) mixed_.insert(mixed_.end(), frames.begin(), frames.end());
}

void MixingDesk::TakeMixed(std::vector<Vec2>& frames) {
  frames.clear();
  const std::scoped_lock lock(mutex_);
  mixed_.swap(frames);
}

void MixingDesk::MixBlock(std::span<Vec2> block) {
  for (const auto& voice : voices_) Play(*voice, Inlet(voice->bus, block));
  std::erase_if(voices_, [](const auto& voice) { return voice->ended.load(); });

  // Backwards, so that a child adds to its parent before the parent is drained. That also resets
  // the parent's quiet time, so a parent does not fall asleep under a child that is awake.
  for (size_t i = awake_.size(); i-- > 0;) Drain(*awake_[i], Inlet(awake_[i]->parent, block));
  std::erase_if(awake_, [](const auto& bus) { return !bus->awake; });

  const float wanted = volume;
  for (size_t i = 0; i < block.size(); ++i) block[i] *= Ramp(heard_volume_, wanted, i, block.size());
  heard_volume_ = wanted;
  limiter_->Process(block);
}

std::span<Vec2> MixingDesk::Inlet(const std::shared_ptr<Bus>& bus, std::span<Vec2> block) {
  if (!bus) return block;
  if (!bus->awake) {
    // The parent is woken first, which keeps it ahead of its children in `awake_`.
    Inlet(bus->parent, block);
    bus->awake = true;
    // The gain may have changed during sleep, and there is nothing to fade from.
    bus->heard_gain = bus->gain;
    awake_.push_back(bus);
  }
  bus->quiet_frames = 0;
  return {bus->input.data(), block.size()};
}

}  // namespace pipkin
