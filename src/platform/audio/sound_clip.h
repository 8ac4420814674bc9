#pragma once

#include <span>

#include "platform/assets/assets.h"

namespace pipkin {

struct Waveform;

// A sound in memory: a file sounds/<name>.wav, or one made at run time. A frame is one sample, from -1 to 1,
// of each channel.
class SoundClip : public Asset {
 public:
  static constexpr std::string_view kFolder = "sounds";
  static constexpr std::string_view kExtension = ".wav";
  // Mono or stereo, in whole numbers of 8 to 32 bits or in floats. Throws ContentError.
  static std::unique_ptr<SoundClip> Read(const std::string& name, const std::string& bytes);

  // Silence, of one or two channels.
  SoundClip(std::string name, int frames, int channels, int rate);

  int Frames() const;
  int Channels() const;
  // Frames a second.
  int Rate() const;
  float Seconds() const { return static_cast<float>(Frames()) / Rate(); }

  // Channels are interleaved. Both go on at the beginning when they pass the end.
  void ReadSamples(std::span<float> samples, int first_frame = 0) const;
  void WriteSamples(std::span<const float> samples, int first_frame = 0);

  // For the audio system, which may still be fading the sound out when the clip is gone.
  const std::shared_ptr<Waveform>& Wave() const { return wave_; }

 private:
  std::shared_ptr<Waveform> wave_;
};

}  // namespace pipkin
