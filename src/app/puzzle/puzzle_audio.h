#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace pipkin {

class SoundClip;
class SoundSource;

namespace Norp {

inline constexpr const char* kMusicVolumeKey = "PuzzleMusicVolume";
inline constexpr const char* kSoundVolumeKey = "PuzzleSoundVolume";

// The puzzle's music and effects, at the volumes chosen in its menu. Absent clips are ignored.
class AudioManager : public Component {
 public:
  float MusicVolume = 1.0f;
  float SFXVolume = 1.0f;
  Ref<SoundSource> MusicSource;
  Ref<SoundSource> SFXSource;
  SERIALISED(MusicSource, SFXSource);

  void PlaySFXSound(SoundClip* Clip);
  void PlayMusic(SoundClip* Clip);
  void ToggleSFX(bool value);
  void ToggleMusic(bool value);

 private:
  void OnCreate() override;
};

}  // namespace Norp

// Gives the fireworks of its object a sound as each rocket rises and another as it bursts.
class ParticleSystemSound : public Component {
 public:
  // One of the clips, at a volume between the two. They play at the source's own pitch.
  struct Sounds {
    std::vector<Ref<SoundClip>> clips;
    Vec2 pitch{1.25f, 0.75f};
    Vec2 volume{0.75f, 0.25f};
    SERIALISED(clips, pitch, volume);
  };

  Sounds shoot;
  Sounds explosion;
  Sounds crackle;
  float _crackleDelay = 0.25f;  // Seconds from the burst to its first crackle.
  int _crackleMultiplier = 3;
  Ref<SoundSource> AudioSet;
  SERIALISED(shoot, explosion, crackle, _crackleDelay, _crackleMultiplier, AudioSet);

 private:
  void OnLateFrame() override;

  void Burst();
  void Play(const Sounds& sounds);
};

}  // namespace pipkin
