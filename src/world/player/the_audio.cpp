/*
 * Plays sounds through sources that are kept by channel name in two maps, one for effects and one
 * for music, and made the first time something is played on a name. A sound to be played goes
 * through Open, which notes the volume asked for and hands back the source; the source then gets
 * that volume times the saved one. RefreshVolume works out the same product again from the noted
 * volumes, so that a change of settings reaches the sources that exist already.
 */
#include "world/player/the_audio.h"

#include "platform/audio/audio.h"
#include "platform/audio/sound_source.h"
#include "world/core/player_data.h"

namespace pipkin::Thornmere {
namespace {

// Everything is at full volume until a game is loaded.
float Saved(float PlayerData::*volume) { return PlayerData::Get() ? PlayerData::Get()->*volume : 1.0f; }

// Looks the name up without operator[], which would enter a null source for a name that is merely
// asked about.
SoundSource* Find(const std::map<std::string, Ref<SoundSource>>& channels, const std::string& channel) {
  const auto found = channels.find(channel);
  return found == channels.end() ? nullptr : found->second.Get();
}

}  // namespace

void TheAudio::SFX(const std::string& channel, SoundClip* audio, float volume) {
  if (_instance) _instance->PlaySFX(channel, audio, volume);
}

void TheAudio::Music(const std::string& channel, SoundClip* audio, float volume) {
  if (_instance) _instance->PlayMusic(channel, audio, volume);
}

// Reaches the music channels only; an effect on a channel of the same name plays on.
void TheAudio::Stop(const std::string& channel) {
  if (_instance) _instance->StopMusic(channel);
}

void TheAudio::PlaySFX(const std::string& channel, SoundClip* sound, float vol, bool priority) {
  if (channel.empty() || !sound) return;
  SoundSource& source = Open(channels_sfx, channel, vol);
  if (!priority && source.Playing()) return;
  source.clip = sound;
  // With a saved volume of 0.5, the default of 0.8 comes out as 0.4.
  source.volume = Saved(&PlayerData::sfx_volume) * vol;
  source.Play();
}

void TheAudio::PlayMusic(const std::string& channel, SoundClip* music, float vol, bool loop) {
  if (channel.empty() || !music) return;
  SoundSource& source = Open(channels_music, channel, vol);
  if (source.Playing() && source.clip == music) return;
  source.clip = music;
  source.volume = Saved(&PlayerData::music_volume) * vol;
  source.loop = loop;
  source.Play();
}

void TheAudio::StopMusic(const std::string& channel) {
  if (SoundSource* source = GetMusicChannel(channel)) source->Stop();
}

bool TheAudio::IsMusicPlaying(const std::string& channel) const {
  const SoundSource* source = GetMusicChannel(channel);
  return source && source->Playing();
}

void TheAudio::RefreshVolume() {
  const auto refresh = [this](const Channels& channels, float saved) {
    for (const auto& [name, source] : channels) {
      if (source) source->volume = channels_volume[name] * saved;
    }
  };
  // The master volume goes to Audio as a whole, so it is left out of the products below.
  Audio::SetVolume(Saved(&PlayerData::master_volume));
  refresh(channels_sfx, Saved(&PlayerData::sfx_volume));
  refresh(channels_music, Saved(&PlayerData::music_volume));
}

SoundSource* TheAudio::GetChannel(const std::string& channel) const { return Find(channels_sfx, channel); }

SoundSource* TheAudio::GetMusicChannel(const std::string& channel) const {
  return Find(channels_music, channel);
}

SoundSource* TheAudio::CreateChannel(const std::string& channel) {
  if (channel.empty()) return nullptr;
  return SceneObject::Create("AudioChannel-" + channel, &Owner())->Add<SoundSource>();
}

// Callers must have turned away an empty name: CreateChannel gives null for it, and the last line
// dereferences the source.
SoundSource& TheAudio::Open(Channels& channels, const std::string& channel, float vol) {
  channels_volume[channel] = vol;
  Ref<SoundSource>& source = channels[channel];
  if (!source) source = CreateChannel(channel);
  return *source;
}

}  // namespace pipkin::Thornmere
