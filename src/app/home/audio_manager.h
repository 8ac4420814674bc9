#pragma once

#include "platform/audio/sound_source.h"

namespace pipkin {

// The home scene's switchboard. All but the animal itself is silent while it listens, so that the microphone
// hears only the player.
class AudioManager : public Component {
 public:
  static inline Ref<AudioManager> Instance;

  Ref<SoundSource> AudioSet;
  Ref<SoundClip> ClickClip;
  Ref<Mixer> MixerSound;  // Exposes "SoundVolume".
  Ref<Mixer> MixerMusic;  // Exposes "MusicVolume".
  SERIALISED(AudioSet, ClickClip, MixerSound, MixerMusic);

  void MuteAllAudio() { SetLevels(Mixer::kSilence, 0.0f, 0.0f); }
  void UnMuteAllAudio() { SetLevels(0.0f, 0.5f, 1.0f); }

  void PlayClickSound() { PlaySound(ClickClip); }
  void PlaySound(const SoundClip* clip, float volume = 1.0f) {
    if (AudioSet) AudioSet->PlayOnce(clip, volume);
  }

 private:
  void OnCreate() override { Instance = this; }

  void SetLevels(float decibels, float ambient_volume, float weather_volume);
};

}  // namespace pipkin
