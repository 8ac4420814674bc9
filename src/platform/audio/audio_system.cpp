/*
 * Carries sound through one frame: EndFrame steers the sources, hands waiting voices to the desk,
 * mixes if no loudspeaker does, then publishes the result to the recording, the listeners of
 * `mixed` and the window behind Spectrum. The functions in Audio reach all this through `current`,
 * so they need a living AudioSystem.
 */
#include "platform/audio/audio_system.h"

#include <kiss_fftr.h>

#include "platform/app/application.h"
#include "platform/audio/sound_device.h"
#include "platform/audio/sound_source.h"
#include "platform/audio/wav.h"
#include "platform/base/log.h"

namespace pipkin {
namespace {

AudioSystem* current = nullptr;

}  // namespace

AudioSystem& AudioSystem::Current() { return *current; }

AudioSystem::AudioSystem(const AppOptions& options) : recorder(options.headless, options.microphone_file) {
  if (!options.record_file.empty())
    recording_ = std::make_unique<WavRecording>(options.record_file, Audio::kRate);
  if (!options.headless) speaker_ = SoundDevice::OpenSpeaker(desk);
  current = this;
}

AudioSystem::~AudioSystem() { current = nullptr; }

void AudioSystem::Start(SoundSource& source, std::shared_ptr<Voice> voice) {
  // The flag keeps a source in the list once, however many voices it starts.
  if (!std::exchange(source.steered_, true)) sounding_.push_back(&source);
  starting_.push_back(std::move(voice));
}

void AudioSystem::EndFrame(float real_seconds) {
  recorder.Advance(real_seconds);
  SteerSources();
  if (speaker_ && speaker_->Lost()) {
    Log::Warning("The sound device was lost");
    speaker_.reset();
  }
  // Tested afresh after the loss above, so the frame that loses the device is already mixed here.
  if (!speaker_) {
    frames_.resize(TakeWholeFrames(frames_owed_, static_cast<double>(real_seconds) * Audio::kRate));
    desk.Mix(frames_);
  }
  Publish();
}

void AudioSystem::SteerSources() {
  std::erase_if(sounding_, [this](SoundSource* source) {
    if (source) source->steered_ = source->Steer(desk);
    return !source || !source->steered_;
  });
  // Voices start after the steering, so the desk never mixes one before its source has been
  // steered.
  for (auto& voice : starting_) desk.Start(std::move(voice));
  starting_.clear();
}

void AudioSystem::Publish() {
  desk.TakeMixed(frames_);
  if (frames_.empty()) return;
  const size_t fresh = std::min(frames_.size(), newest_.size());
  // When 128 or more frames arrive, this shifts nothing and the loop overwrites the whole window.
  std::shift_left(newest_.begin(), newest_.end(), fresh);
  for (size_t i = 1; i <= fresh; ++i) newest_[newest_.size() - i] = frames_[frames_.size() - i].x;

  const std::span<const float> samples(&frames_[0].x, frames_.size() * 2);
  if (recording_) recording_->Add(samples);
  mixed.Raise(samples);
}

std::array<float, Audio::kBands> AudioSystem::Spectrum() const {
  const kiss_fftr_cfg plan = kiss_fftr_alloc(static_cast<int>(newest_.size()), 0, nullptr, nullptr);
  std::array<kiss_fft_cpx, Audio::kBands + 1> bins;
  kiss_fftr(plan, newest_.data(), bins.data());
  kiss_fftr_free(plan);
  std::array<float, Audio::kBands> bands;
  // 128 samples give 65 bins about 344.5 Hz apart, and the last is dropped. A full-scale sine
  // centred on a bin has magnitude 64, hence the division.
  for (int i = 0; i < Audio::kBands; ++i) bands[i] = std::hypot(bins[i].r, bins[i].i) / Audio::kBands;
  return bands;
}

namespace Audio {

float Volume() { return current->desk.volume; }
// Written so that NaN fails the comparison and becomes 0.
void SetVolume(float volume) { current->desk.volume = volume > 0.0f ? std::min(volume, 1.0f) : 0.0f; }
std::array<float, kBands> Spectrum() { return current->Spectrum(); }
Event<std::span<const float>>& Mixed() { return current->mixed; }
void SetPaused(bool paused) { current->desk.paused = paused; }

}  // namespace Audio
}  // namespace pipkin
