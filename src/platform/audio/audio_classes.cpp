/*
 * Registers the audio classes and three SoundSource operations, each under the string name given
 * beside it.
 */
#include "platform/app/engine_classes.h"
#include "platform/audio/sound_source.h"
#include "platform/scene/registration.h"

namespace pipkin {

void RegisterAudioClasses() {
  Register<Mixer>("Mixer");
  Register<SoundClip>("SoundClip");
  Register<SoundListener>("SoundListener");
  Register<SoundSource>("SoundSource");
  RegisterOperation("Play", &SoundSource::Play);
  // The cast picks the form of PlayOnce that takes a clip alone.
  RegisterOperation("PlayOnce", static_cast<void (SoundSource::*)(const SoundClip*)>(&SoundSource::PlayOnce));
  RegisterOperation("Stop", &SoundSource::Stop);
}

}  // namespace pipkin
