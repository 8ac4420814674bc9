#pragma once

#include <fstream>
#include <span>
#include <string>
#include <string_view>

namespace pipkin {

struct Waveform;

// Throws ContentError with the reason alone.
void DecodeWav(std::string_view bytes, Waveform& wave);

// A 16-bit stereo file that grows as sound is added, and is complete after each addition.
class WavRecording {
 public:
  // Both throw Files::Error.
  WavRecording(std::string path, int rate);
  void Add(std::span<const float> samples);

 private:
  std::string path_;
  std::ofstream file_;
  int rate_;
  size_t sample_count_ = 0;
};

}  // namespace pipkin
