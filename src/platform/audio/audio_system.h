#pragma once

#include "platform/audio/audio.h"
#include "platform/audio/mixing_desk.h"
#include "platform/audio/recorder.h"

namespace pipkin {

struct AppOptions;
class SoundSource;
class WavRecording;

// Joins the scene's sources to the mixing desk, and the desk to the loudspeaker. Without a loudspeaker it
// mixes one frame's worth in each frame, so that sounds still take their time.
class AudioSystem {
 public:
  static AudioSystem& Current();

  // Throws when a file that the options name cannot be read or written.
  explicit AudioSystem(const AppOptions& options);
  ~AudioSystem();

  // The voice sounds from the end of this frame, so fields set just after starting it still count.
  void Start(SoundSource& source, std::shared_ptr<Voice> voice);
  void EndFrame(float real_seconds);
  std::array<float, Audio::kBands> Spectrum() const;

  MixingDesk desk;
  Recorder recorder;
  Event<std::span<const float>> mixed;

 private:
  void SteerSources();
  void Publish();

  std::vector<Ref<SoundSource>> sounding_;
  std::vector<std::shared_ptr<Voice>> starting_;
  std::vector<Vec2> frames_;
  std::array<float, 2 * Audio::kBands> newest_{};  // Of the left channel.
  double frames_owed_ = 0.0;
  std::unique_ptr<WavRecording> recording_;
  std::unique_ptr<SoundDevice> speaker_;  // Last, so that its thread ends before the desk does.
};

// Adds `more` to `owed` and takes the whole frames out of it.
inline size_t TakeWholeFrames(double& owed, double more) {
  owed += more;
  const double whole = std::max(0.0, std::round(owed));
  owed -= whole;
  return static_cast<size_t>(whole);
}

}  // namespace pipkin
