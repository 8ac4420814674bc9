#pragma once

#include <optional>

#include "platform/audio/microphone.h"

namespace pipkin {

class SoundDevice;

// What stands behind the Microphone functions: the real device, or sound that the application was given.
class Recorder {
 public:
  // `sound_file` may be empty; with one, the real device is left alone. Throws when it cannot be read.
  Recorder(bool headless, const std::string& sound_file);
  ~Recorder();

  bool Present();
  SoundClip* Start(bool loop, int seconds, int rate);
  void Stop();
  bool Recording() const { return recording_; }
  int Position() const { return position_; }
  void Hear(std::shared_ptr<const Waveform> sound);

  // Records what has arrived in the last `seconds`.
  void Advance(double seconds);

  Microphone::Access access = Microphone::Access::Granted;

 private:
  std::vector<float> Overhear(double seconds);
  void Record(std::span<const float> samples);

  const bool uses_device_;
  std::optional<bool> device_present_;
  std::unique_ptr<SoundDevice> device_;

  std::shared_ptr<const Waveform> room_;
  double room_seconds_ = 0.0;
  double frames_owed_ = 0.0;

  std::unique_ptr<SoundClip> clip_;
  bool recording_ = false;
  bool loop_ = false;
  int position_ = 0;
};

}  // namespace pipkin
