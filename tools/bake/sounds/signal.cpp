/*
 * Works in place on whole buffers of samples: mixing, echo, reverberation and the finishing steps
 * before a sound is written as WAV. Effects that ring on lengthen the buffer first, so their tails
 * are kept until they are folded into a loop or trimmed. SetLoudness divides by the energy and the
 * peak, so it must not be given silence.
 */
#include "bake/sounds/signal.h"

#include "platform/base/wav_writing.h"
#include "platform/math/scalar.h"

namespace pipkin::bake {
namespace {

// 60 dB down, where a tail counts as over.
constexpr float kInaudible = 0.001f;
// About 1 dB under full scale.
constexpr float kHighestPeak = 0.89f;
constexpr float kRumbleHertz = 30.0f;
// Far below hearing, it keeps feedback out of the denormal numbers, which are very slow.
constexpr float kFloor = 1e-12f;

// Primes, in samples, so that the reflections never line up into a pitch.
constexpr size_t kRoomDelays[] = {1103, 1217, 1301, 1423, 1511, 1627, 1759, 1889};
constexpr size_t kDiffuserDelays[] = {571, 433, 311, 199};
// The share of the treble that the walls give back.
constexpr float kWallBrightness = 0.55f;

// An all-pass filter: it smears the sound in time but leaves the balance of its frequencies alone.
void Diffuse(Signal& signal, size_t delay) {
  constexpr float kFeedback = 0.6f;
  Signal line(delay);
  size_t at = 0;
  for (float& sample : signal) {
    const float delayed = line[at];
    line[at] = sample + delayed * kFeedback;
    sample = delayed - line[at] * kFeedback;
    if (++at == delay) at = 0;
  }
}

}  // namespace

void Filter::Tune(float hertz, float resonance) {
  // The upper limit keeps the tangent finite, as it runs to infinity at half the sample rate. Only
  // the coefficients change here, so a filter in use carries on from its present state.
  slope_ = std::tan(kPi * Clamp(hertz / kSampleRate, 0.0001f, 0.45f));
  damping_ = 1.0f / std::max(resonance, 0.1f);
  scale_ = 1.0f / (1.0f + slope_ * (slope_ + damping_));
}

void Mix(Signal& onto, const Signal& sound, size_t start, float gain) {
  onto.resize(std::max(onto.size(), start + sound.size()));
  for (size_t i = 0; i < sound.size(); ++i) onto[start + i] += sound[i] * gain;
}

void Amplify(Signal& signal, float gain) {
  for (float& sample : signal) sample *= gain;
}

float Peak(const Signal& signal) {
  float peak = 0.0f;
  for (const float sample : signal) peak = std::max(peak, std::abs(sample));
  return peak;
}

void AddEcho(Signal& signal, float delay_seconds, float feedback) {
  // The limits keep the logarithm below well away from zero, and the repeats dying away.
  feedback = Clamp(feedback, kInaudible, 0.9f);
  const size_t delay = SamplesIn(delay_seconds);
  // Room for the repeats until they are inaudible: a feedback of 0.5 needs log(0.001) / log(0.5) =
  // 9.97, so 10 delays.
  signal.resize(signal.size() + delay * CeilToInt(std::log(kInaudible) / std::log(feedback)));
  // Running forward in place lets a repeat be repeated in its turn.
  for (size_t i = delay; i < signal.size(); ++i) signal[i] += signal[i - delay] * feedback;
}

void AddReverb(Signal& signal, float seconds, float wet) {
  signal.resize(signal.size() + SamplesIn(seconds));
  Signal room(signal.size());
  for (const size_t delay : kRoomDelays) {
    // Longer lines get less feedback, so that all of them are 60 dB down after `seconds`. For 1103
    // samples and 2 seconds it is 0.001 ^ (1103 / 88200) = 0.917.
    const float feedback = std::pow(kInaudible, delay / (seconds * kSampleRate));
    Signal line(delay);
    float dulled = 0.0f;
    for (size_t i = 0, at = 0; i < signal.size(); ++i) {
      dulled += (line[at] - dulled) * kWallBrightness;
      room[i] += dulled;
      line[at] = signal[i] + dulled * feedback + kFloor;
      if (++at == delay) at = 0;
    }
  }
  for (const size_t delay : kDiffuserDelays) Diffuse(room, delay);
  // With eight lines the divisor is the root of 16, so a `wet` of 0.4 mixes the room in at 0.1.
  Mix(signal, room, 0, wet / std::sqrt(2.0f * std::size(kRoomDelays)));
}

void RemoveRumble(Signal& signal) {
  Filter filter(Filter::Pass::High);
  filter.Tune(kRumbleHertz, Filter::kFlat);
  signal.resize(signal.size() + SamplesIn(3.0f / kRumbleHertz));
  for (float& sample : signal) sample = filter(sample + kFloor);
}

void FoldIntoLoop(Signal& signal, size_t length) {
  // The remainder lets a tail longer than the loop wrap round more than once. `length` must not be
  // 0.
  for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
  signal.resize(length);
}

void TrimTail(Signal& signal) {
  const float quiet = Peak(signal) * kInaudible * 3.0f;
  while (!signal.empty() && std::abs(signal.back()) <= quiet) signal.pop_back();
  const size_t fade = std::min(signal.size(), SamplesIn(0.005));
  // Counts back from the end, so the last sample is multiplied by 0.
  for (size_t i = 0; i < fade; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / fade;
}

void SetLoudness(Signal& signal, float decibels) {
  const size_t window = SamplesIn(0.1);
  double energy = 0.0, most = 0.0;
  for (size_t i = 0; i < signal.size(); ++i) {
    // A running sum of squares: the newest sample enters and the one a window ago leaves.
    energy += signal[i] * signal[i] - (i >= window ? signal[i - window] * signal[i - window] : 0.0f);
    most = std::max(most, energy);
  }
  const float wanted = std::pow(10.0f, decibels / 20.0f) / std::sqrt(most / window);
  Amplify(signal, std::min(wanted, kHighestPeak / Peak(signal)));
}

std::string EncodeWav(const Signal& signal) {
  return WavHeader(1, kSampleRate, signal.size()) + WavSamples(signal);
}

}  // namespace pipkin::bake
