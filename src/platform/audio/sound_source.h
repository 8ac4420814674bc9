#pragma once

#include "platform/audio/mixer.h"
#include "platform/audio/sound_clip.h"
#include "platform/scene/scene_object.h"

namespace pipkin {

class MixingDesk;
struct Voice;

// Plays clips, in real time whatever the time scale. The fields may be changed at any moment.
//
//   SoundSource: {clip: home/theme, loop: true, autoplay: true, volume: 0.6, group: home/music}
//   SoundSource: {clip: world/fire, loop: true, autoplay: true, spatial: 1, near: 3, far: 20}
class SoundSource : public EngineComponent {
 public:
  // Another clip, or none, ends what Play started.
  Ref<SoundClip> clip;
  // Without one it goes straight to the listener.
  Ref<MixerGroup> group;
  float volume = 1.0f;  // 0 to 1.
  float pitch = 1.0f;   // Also its speed.
  bool loop = false;
  bool mute = false;
  // Plays whenever it is enabled.
  bool autoplay = false;
  // At 0 it sounds the same everywhere. At 1 it comes from its object's side of the SoundListener, at full
  // volume within `near` and not at all beyond `far`.
  float spatial = 0.0f;
  float near = 5.0f;
  float far = 40.0f;
  SERIALISED(clip, group, volume, pitch, loop, mute, autoplay, spatial, near, far);

  // From the beginning. A source that is switched off plays nothing.
  void Play();
  // On top of whatever else it is playing. Null is ignored.
  void PlayOnce(const SoundClip* sound, float volume_scale);
  void PlayOnce(const SoundClip* sound) { PlayOnce(sound, 1.0f); }
  // Also ends what PlayOnce started.
  void Stop();
  // True at once, and until `clip` and every sound played once have ended.
  bool Playing() const;

  // In seconds of `clip`; 0 once it has ended or been stopped.
  float Position() const;

  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  friend class AudioSystem;

  struct Sounding {
    std::shared_ptr<Voice> voice;
    float volume_scale = 1.0f;
  };

  bool PlayingClip() const;
  void Start(Sounding& sounding, const SoundClip& sound);
  Vec2 EarGains() const;
  // Passes the fields on to the voices. False when none is left.
  bool Steer(MixingDesk& desk);

  Sounding main_;
  std::vector<Sounding> shots_;
  bool steered_ = false;
};

// The ears that spatial sources are heard by, usually on the camera. The one enabled last counts; without
// any, distance makes no difference.
class SoundListener : public EngineComponent {
 public:
  static SoundListener* Current();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pipkin
