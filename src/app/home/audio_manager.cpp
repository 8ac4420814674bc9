/*
 * Sets both mixers and the sky's own sounds together, so that muting and unmuting reach them all;
 * whichever is absent is skipped.
 */
#include "app/home/audio_manager.h"

#include "platform/sky/sky.h"

namespace pipkin {

void AudioManager::SetLevels(float decibels, float ambient_volume, float weather_volume) {
  if (MixerSound) MixerSound->SetLevel("SoundVolume", decibels);
  if (MixerMusic) MixerMusic->SetLevel("MusicVolume", decibels);
  if (Sky* sky = Sky::Current()) {
    sky->ambient_volume = ambient_volume;
    sky->weather_volume = weather_volume;
  }
}

}  // namespace pipkin
