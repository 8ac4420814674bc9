/*
 * Measures a recording so that tests can judge how long, how loud and how high it is, and makes a
 * speech-like signal to feed in. Between cuts out a stretch, and the longer measurements slide
 * such stretches along and compare their Loudness. Times and pitches are worked out from
 * Audio::kRate, so samples taken at another rate would give wrong answers.
 */
#include "support/heard_sound.h"

#include <algorithm>
#include <numeric>

#include "platform/audio/audio.h"
#include "platform/math/scalar.h"

namespace pipkin {
namespace {

constexpr float kRate = Audio::kRate;
constexpr float kMoment = 0.02f;
constexpr float kLowestPitch = 50.0f;
constexpr float kHighestPitch = 1500.0f;
constexpr float kPitchWindow = 0.08f;

// 1 when the sound repeats exactly after that many samples.
float Likeness(const std::vector<float>& samples, size_t lag) {
  // Twice a product is never more than the sum of the two squares, so the result stays between -1
  // and 1 however loud the sound is. Silence, or a lag as long as the samples, leaves no energy
  // and gives 0.
  float product = 0.0f, energy = 0.0f;
  for (size_t i = lag; i < samples.size(); ++i) {
    product += 2.0f * samples[i] * samples[i - lag];
    energy += samples[i] * samples[i] + samples[i - lag] * samples[i - lag];
  }
  return energy > 0.0f ? product / energy : 0.0f;
}

}  // namespace

float HeardSound::Seconds() const { return samples.size() / kRate; }

HeardSound HeardSound::Between(float from_seconds, float to_seconds) const {
  const auto at = [this](float seconds) {
    // Times outside the sound are cut to its ends: 0.9 to 1.5 of a one-second sound gives its last
    // 0.1 s.
    return samples.begin() + Clamp<int>(RoundToInt(seconds * kRate), 0, samples.size());
  };
  // An end before the start gives an empty sound, not a reversed range.
  return {{at(from_seconds), at(std::max(from_seconds, to_seconds))}};
}

float HeardSound::Loudness() const {
  if (samples.empty()) return 0.0f;
  return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / samples.size());
}

float HeardSound::Peak() const {
  float peak = 0.0f;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

float HeardSound::SecondsLouderThan(float loudness) const {
  int moments = 0;
  // The last moment may be cut short but still counts as a whole one.
  for (float at = 0.0f; at < Seconds(); at += kMoment)
    moments += Between(at, at + kMoment).Loudness() > loudness;
  return moments * kMoment;
}

float HeardSound::Pitch() const {
  HeardSound loudest;
  // The window holds four periods of the lowest pitch. A sound shorter than one window leaves
  // loudest empty, and so ends with a pitch of 0.
  for (float at = 0.0f; at + kPitchWindow <= Seconds(); at += kMoment) {
    HeardSound window = Between(at, at + kPitchWindow);
    if (window.Loudness() > loudest.Loudness()) loudest = std::move(window);
  }
  std::vector<float> likeness(kRate / kLowestPitch);
  for (size_t lag = 0; lag < likeness.size(); ++lag) likeness[lag] = Likeness(loudest.samples, lag);

  // Every multiple of the period fits too, so the first peak that is nearly the best is the one.
  std::vector<size_t> peaks;
  float best = 0.0f;
  for (size_t lag = kRate / kHighestPitch; lag + 1 < likeness.size(); ++lag) {
    // The uneven comparisons count a flat top once, at its first lag.
    if (likeness[lag] <= likeness[lag - 1] || likeness[lag] < likeness[lag + 1]) continue;
    peaks.push_back(lag);
    best = std::max(best, likeness[lag]);
  }
  // A 200 Hz note also peaks at the lags for 100 and 67 Hz. Taking the first within a tenth of the
  // best gives 200.
  const auto period = std::ranges::find_if(peaks, [&](size_t lag) { return likeness[lag] >= 0.9f * best; });
  return period == peaks.end() ? 0.0f : kRate / *period;
}

std::vector<float> Babble(float seconds, float pitch) {
  constexpr float kSyllablesPerSecond = 4.0f;
  constexpr float kVowelHertz[] = {700.0f, 400.0f, 550.0f};
  std::vector<float> samples(RoundToInt(seconds * kRate));
  for (size_t i = 0; i < samples.size(); ++i) {
    const float time = i / kRate, syllable = time * kSyllablesPerSecond;
    const float vowel = kVowelHertz[FloorToInt(syllable) % std::size(kVowelHertz)];
    for (float harmonic = 1.0f; harmonic <= 8.0f; ++harmonic) {
      // Harmonics near the vowel are up to doubled: for a pitch of 200 and a vowel of 400, the
      // second gets 2 and the third about 1.37.
      const float resonance = 1.0f + std::exp(-std::pow((harmonic * pitch - vowel) / 200.0f, 2.0f));
      samples[i] += std::sin(2.0f * kPi * Wrap(harmonic * pitch * time, 1.0f)) * resonance / harmonic;
    }
    // Swells from 0.1 to 0.25 and back within each syllable, so the vowel changes at the quietest
    // point.
    samples[i] *= 0.1f + 0.15f * std::abs(std::sin(kPi * syllable));
  }
  return samples;
}

}  // namespace pipkin
