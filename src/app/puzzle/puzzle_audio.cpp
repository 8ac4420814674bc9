/*
 * Plays the puzzle's music and effects through two sources, whose volumes are read once from the
 * preferences that the menu writes. Separately, it gives fireworks their sounds by looking at the
 * age and remaining life of the particles after each frame.
 */
#include "app/puzzle/puzzle_audio.h"

#include "platform/audio/sound_clip.h"
#include "platform/audio/sound_source.h"
#include "platform/math/random.h"
#include "platform/render/particles.h"
#include "platform/scene/clock.h"
#include "platform/services/preferences.h"

namespace pipkin {
namespace Norp {

void AudioManager::OnCreate() {
  SFXVolume = Preferences::Float(kSoundVolumeKey, 1.0f);
  MusicVolume = Preferences::Float(kMusicVolumeKey, 1.0f);
  if (SFXSource) SFXSource->volume = SFXVolume;
  if (MusicSource) MusicSource->volume = MusicVolume;
}

void AudioManager::PlaySFXSound(SoundClip* Clip) {
  if (SFXSource) SFXSource->PlayOnce(Clip);
}

void AudioManager::PlayMusic(SoundClip* Clip) {
  if (!Clip || !MusicSource) return;
  MusicSource->clip = Clip;
  MusicSource->Play();
}

void AudioManager::ToggleSFX(bool value) {
  // The argument means "heard", hence the negation. Muting leaves the volume as it was.
  if (SFXSource) SFXSource->mute = !value;
}

void AudioManager::ToggleMusic(bool value) {
  if (MusicSource) MusicSource->mute = !value;
}

}  // namespace Norp

void ParticleSystemSound::OnLateFrame() {
  const ParticleEmitter* rockets = Sibling<ParticleEmitter>();
  const float frame_time = Clock::FrameTime();
  if (!rockets || frame_time == 0.0f) return;
  for (const Particle& rocket : rockets->Particles()) {
    // A rocket with less than a frame to live is taken to burst now, as it may be gone at the next
    // look. With frames of 0.02 seconds, 0.015 left is enough.
    if (rocket.LifeLeft() < frame_time && !explosion.clips.empty()) Burst();
    if (rocket.age < frame_time) Play(shoot);
  }
}

void ParticleSystemSound::Burst() {
  constexpr float kCrackleGap = 0.1f;
  Play(explosion);
  // By default the crackles come 0.25, 0.35 and 0.45 seconds after the burst.
  for (int i = 0; i < _crackleMultiplier; ++i)
    After(_crackleDelay + i * kCrackleGap, [this] { Play(crackle); });
}

void ParticleSystemSound::Play(const Sounds& sounds) {
  if (!AudioSet || sounds.clips.empty()) return;
  const SoundClip* clip = Random().Pick(sounds.clips);
  AudioSet->PlayOnce(clip, Lerp(sounds.volume.x, sounds.volume.y, Random().Float()));
}

}  // namespace pipkin
