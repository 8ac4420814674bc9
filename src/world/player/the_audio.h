#pragma once

#include <map>

#include "platform/scene/scene_object.h"

namespace pipkin {
class SoundClip;
class SoundSource;
}  // namespace pipkin

namespace pipkin::Thornmere {

// Every sound of the open world is played on a named channel, one sound at a time, at the volumes that the
// saved game holds. Effects and music have separate channels. An empty name or a null clip plays nothing.
class TheAudio : public Component {
 public:
  static constexpr float kEffectVolume = 0.8f;
  static constexpr float kMusicVolume = 0.4f;

  static TheAudio* Get() { return _instance; }

  // These do nothing in a scene without an instance.
  static void SFX(const std::string& channel, SoundClip* audio, float volume = 1.0f);
  static void Music(const std::string& channel, SoundClip* audio, float volume = 1.0f);
  static void Stop(const std::string& channel);

  // Without `priority` it gives way to a sound that the channel is still playing.
  void PlaySFX(const std::string& channel, SoundClip* sound, float vol = kEffectVolume, bool priority = true);
  // Music that is playing already is not started again.
  void PlayMusic(const std::string& channel, SoundClip* music, float vol = kMusicVolume, bool loop = true);
  void StopMusic(const std::string& channel);
  bool IsMusicPlaying(const std::string& channel) const;
  // After the saved volumes have changed.
  void RefreshVolume();

  // Null until something has been played on it.
  SoundSource* GetChannel(const std::string& channel) const;
  SoundSource* GetMusicChannel(const std::string& channel) const;
  bool DoesChannelExist(const std::string& channel) const { return GetChannel(channel); }
  bool DoesMusicChannelExist(const std::string& channel) const { return GetMusicChannel(channel); }
  // Only the source: it is entered among neither kind.
  SoundSource* CreateChannel(const std::string& channel);

  void OnCreate() override { _instance = this; }
  void OnStart() override { RefreshVolume(); }

 private:
  using Channels = std::map<std::string, Ref<SoundSource>>;

  SoundSource& Open(Channels& channels, const std::string& channel, float vol);

  static inline Ref<TheAudio> _instance;

  Channels channels_sfx;
  Channels channels_music;
  std::map<std::string, float> channels_volume;  // As last asked for, before the saved volumes.
};

}  // namespace pipkin::Thornmere
