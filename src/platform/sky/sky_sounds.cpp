/*
 * Keeps the loops beside a Sky in step with its weather in each late frame, and plays thunder
 * shortly after lightning.
 */
#include "platform/sky/sky_sounds.h"

#include "platform/sky/sky.h"

namespace pipkin {
namespace {

constexpr float kThunderDelay = 0.7f;

void SetLoopVolume(SoundSource* source, float volume) {
  if (!source) return;
  source->volume = volume;
  // At 0 a loop is stopped rather than left running unheard, and it starts again when the volume
  // rises.
  if (volume <= 0.0f) {
    source->Stop();
  } else if (!source->Playing()) {
    source->Play();
  }
}

}  // namespace

void SkySounds::OnStart() {
  Sky* sky = Sibling<Sky>();
  if (!sky) return;
  sky->onLightning.Join(this, [this] {
    CallLater("thunder", kThunderDelay, [this] {
      if (thunder) thunder->PlayOnce(thunder->clip);
    });
  });
}

void SkySounds::OnLateFrame() {
  const Sky* sky = Sibling<Sky>();
  if (!sky) return;
  const Weather& now = sky->Conditions();
  // Rain and snow that add up to 0.5 already silence the birds and crickets: 1 - 2 * 0.5 = 0.
  const float wildlife = sky->ambient_volume * Clamp01(1.0f - 2.0f * (now.rain + now.snow));
  SetLoopVolume(birds, wildlife * (1.0f - sky->Night()));
  SetLoopVolume(crickets, wildlife * sky->Night() * (1.0f - sky->SnowCover()));
  SetLoopVolume(wind, sky->weather_volume * now.wind);
  SetLoopVolume(rain, sky->weather_volume * now.rain);
  if (thunder) thunder->volume = sky->weather_volume;
}

}  // namespace pipkin
