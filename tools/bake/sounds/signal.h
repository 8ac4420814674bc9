#pragma once

#include <string>
#include <vector>

namespace pipkin::bake {

inline constexpr int kSampleRate = 44100;

// One channel, with full scale at 1.
using Signal = std::vector<float>;

inline size_t SamplesIn(double seconds) {
  return seconds > 0.0 ? static_cast<size_t>(seconds * kSampleRate + 0.5) : 0;
}

// A resonant two-pole filter that may be retuned while it runs.
class Filter {
 public:
  enum class Pass { Low, Band, High };
  // The resonance that gives the flattest pass band.
  static constexpr float kFlat = 0.707f;

  explicit Filter(Pass pass = Pass::Band) : pass_(pass) {}
  void Tune(float hertz, float resonance);

  float operator()(float in) {
    const float high = (in - (damping_ + slope_) * band_ - low_) * scale_;
    const float band = band_ + slope_ * high, low = low_ + slope_ * band;
    band_ = band + slope_ * high;
    low_ = low + slope_ * band;
    return pass_ == Pass::Low ? low : pass_ == Pass::High ? high : band * damping_;
  }

 private:
  Pass pass_;
  float slope_ = 0.0f, damping_ = 1.0f, scale_ = 1.0f;
  float band_ = 0.0f, low_ = 0.0f;
};

// `onto` grows to hold the sound.
void Mix(Signal& onto, const Signal& sound, size_t start, float gain);
void Amplify(Signal& signal, float gain);
float Peak(const Signal& signal);

// Both lengthen the signal by their tail. Reverberation has died away after `seconds`.
void AddEcho(Signal& signal, float delay_seconds, float feedback);
void AddReverb(Signal& signal, float seconds, float wet);

// Takes out the offset and the rumble that no loudspeaker plays.
void RemoveRumble(Signal& signal);
// Whatever rings on past `length` is heard under the beginning, so the loop has no seam.
void FoldIntoLoop(Signal& signal, size_t length);
// Cuts the tail where it can no longer be heard, and ends on zero.
void TrimTail(Signal& signal);
// Brings the loudest tenth of a second to `decibels`, or as near as it gets without clipping.
void SetLoudness(Signal& signal, float decibels);

// A 16-bit WAV file.
std::string EncodeWav(const Signal& signal);

}  // namespace pipkin::bake
