/*
 * Gives access to the samples of a waveform that is shared with whoever plays it, and so may
 * outlive the clip. Reading and writing both go through Walk, which turns a frame number into a
 * sample index and wraps at the end. Only writing takes the wave's lock, since the sound thread
 * reads the samples but does not change them.
 */
#include "platform/audio/sound_clip.h"

#include "platform/audio/wav.h"
#include "platform/audio/waveform.h"

namespace pipkin {
namespace {

// Calls `visit(index in the wave, index in the span)` for `count` samples.
template <class Visit>
void Walk(const Waveform& wave, int first_frame, size_t count, Visit visit) {
  const int frames = wave.Frames();
  // An empty wave is never visited, so ReadSamples then leaves the caller's span as it was.
  if (frames == 0) return;
  // The second remainder brings negative frames into range: in a stereo wave of 10 frames, -1
  // becomes frame 9, which is sample 18.
  size_t at = static_cast<size_t>((first_frame % frames + frames) % frames) * wave.channels;
  for (size_t i = 0; i < count; ++i) {
    visit(at, i);
    if (++at == wave.samples.size()) at = 0;
  }
}

}  // namespace

std::unique_ptr<SoundClip> SoundClip::Read(const std::string& name, const std::string& bytes) {
  auto clip = std::make_unique<SoundClip>(name, 0, 1, 1);
  DecodeWav(bytes, *clip->wave_);
  return clip;
}

SoundClip::SoundClip(std::string name, int frames, int channels, int rate)
    : wave_(std::make_shared<Waveform>()) {
  asset_name = std::move(name);
  // With at least one channel and a rate of at least 1, the divisions by them elsewhere cannot be
  // by zero.
  wave_->channels = Clamp(channels, 1, 2);
  wave_->rate = std::max(rate, 1);
  wave_->samples.resize(static_cast<size_t>(std::max(frames, 0)) * wave_->channels);
}

int SoundClip::Frames() const { return wave_->Frames(); }
int SoundClip::Channels() const { return wave_->channels; }
int SoundClip::Rate() const { return wave_->rate; }

void SoundClip::ReadSamples(std::span<float> samples, int first_frame) const {
  Walk(*wave_, first_frame, samples.size(), [&](size_t at, size_t i) { samples[i] = wave_->samples[at]; });
}

void SoundClip::WriteSamples(std::span<const float> samples, int first_frame) {
  const std::scoped_lock lock(wave_->mutex);
  Walk(*wave_, first_frame, samples.size(), [&](size_t at, size_t i) { wave_->samples[at] = samples[i]; });
}

}  // namespace pipkin
