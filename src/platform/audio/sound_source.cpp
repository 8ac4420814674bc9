/*
 * Turns the fields of a source into orders for its voices. Play and PlayOnce create voices and
 * hand them to the audio system; Steer then passes gains, speed, looping and bus on to them and
 * drops those that have ended. Stopping only sets a flag and lets go of the voice, which the
 * mixing desk fades out and removes by itself. Listeners stand in a list in the order they were
 * enabled, and the last one shapes the gains of spatial sources.
 */
#include "platform/audio/sound_source.h"

#include "platform/audio/audio_system.h"
#include "platform/audio/waveform.h"
#include "platform/scene/per_run.h"

namespace pipkin {
namespace {

// A sound at one side still reaches the other ear.
constexpr float kWidestPan = 0.7f;
constexpr float kLoudest = 10.0f;
constexpr float kFastest = 8.0f;

PerRun<std::vector<SoundListener*>> listeners;

// As Clamp, but NaN from a script gives 0 instead of poisoning the mix.
float UpTo(float most, float value) { return value > 0.0f ? std::min(value, most) : 0.0f; }

}  // namespace

void SoundSource::Play() {
  if (main_.voice) main_.voice->stopping = true;
  // Forgotten even if nothing new can start, so Play without a clip works as a stop for the main
  // sound.
  main_ = {};
  if (clip && InPlay()) Start(main_, *clip);
}

void SoundSource::PlayOnce(const SoundClip* sound, float volume_scale) {
  if (sound && InPlay()) Start(shots_.emplace_back(nullptr, volume_scale), *sound);
}

void SoundSource::Stop() {
  if (main_.voice) main_.voice->stopping = true;
  for (const Sounding& shot : shots_) shot.voice->stopping = true;
  main_ = {};
  shots_.clear();
}

bool SoundSource::Playing() const {
  return PlayingClip() ||
         std::ranges::any_of(shots_, [](const Sounding& shot) { return !shot.voice->ended; });
}

float SoundSource::Position() const {
  return PlayingClip() ? static_cast<float>(main_.voice->position / clip->Rate()) : 0.0f;
}

void SoundSource::OnEnable() {
  if (autoplay) Play();
}

bool SoundSource::PlayingClip() const {
  // Compares waves, so changing `clip` makes the old voice count as over even before Steer stops
  // it.
  return main_.voice && !main_.voice->ended && clip && clip->Wave() == main_.voice->wave;
}

void SoundSource::Start(Sounding& sounding, const SoundClip& sound) {
  const auto voice = sounding.voice = std::make_shared<Voice>();
  voice->wave = sound.Wave();
  AudioSystem::Current().Start(*this, voice);
}

Vec2 SoundSource::EarGains() const {
  const Vec2 level(mute ? 0.0f : UpTo(1.0f, volume));
  const SoundListener* listener = SoundListener::Current();
  if (spatial <= 0.0f || !listener) return level;
  const Vec3 offset = Owner().Position() - listener->Owner().Position();
  const float distance = Length(offset);
  // With near 5 and far 40, a distance of 22.5 gives 17.5 / 35 = 0.5, which is squared below to a
  // gain of 0.25. Testing `near` first keeps the sound full there even when `far` is smaller.
  const float closeness =
      distance <= near ? 1.0f : UpTo(1.0f, (far - distance) / std::max(far - near, kTinyLength));
  // Dividing by at least `near` draws close sounds to the middle, so one that passes through the
  // listener does not jump from ear to ear. Fully to the right and beyond `near` the pan is 0.7,
  // which leaves the left ear 0.3 and the right ear 1.
  const float pan =
      Dot(offset, listener->Owner().Right()) / std::max({distance, near, kTinyLength}) * kWidestPan;
  const Vec2 ears(UpTo(1.0f, 1.0f - pan), UpTo(1.0f, 1.0f + pan));
  return Lerp(level, level * ears * closeness * closeness, spatial);
}

bool SoundSource::Steer(MixingDesk& desk) {
  if (main_.voice && !PlayingClip()) std::exchange(main_, {}).voice->stopping = true;
  std::erase_if(shots_, [](const Sounding& shot) { return shot.voice->ended.load(); });

  const Vec2 gains = EarGains();
  const auto steer = [&](const Sounding& sounding, bool looping) {
    sounding.voice->left_gain = UpTo(kLoudest, gains.x * sounding.volume_scale);
    sounding.voice->right_gain = UpTo(kLoudest, gains.y * sounding.volume_scale);
    // A pitch of zero or less gives speed 0, which holds the voice where it is without ending it.
    sounding.voice->speed = UpTo(kFastest, pitch);
    sounding.voice->loop = looping;
    desk.Route(*sounding.voice, group ? group->Output() : nullptr);
  };
  if (main_.voice) steer(main_, loop);
  // Shots do not follow `loop`, or they would not end by themselves.
  for (const Sounding& shot : shots_) steer(shot, false);
  return main_.voice || !shots_.empty();
}

SoundListener* SoundListener::Current() { return listeners->empty() ? nullptr : listeners->back(); }
void SoundListener::OnEnable() { listeners->push_back(this); }
// Searches the whole list, as listeners may be disabled in another order; the latest of the rest
// then takes over.
void SoundListener::OnDisable() { std::erase(*listeners, this); }

}  // namespace pipkin
