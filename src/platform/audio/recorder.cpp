/*
 * Records from the microphone, or from a given sound in its place, into a clip that the recorder
 * owns. Advance drives it: while a recording runs, it takes what the device has captured, or the
 * stretch of the given sound that the elapsed time covers, and Record writes that at the current
 * position. The Microphone functions at the end pass their calls to the recorder of the current
 * AudioSystem.
 */
#include "platform/audio/recorder.h"

#include "platform/audio/audio_system.h"
#include "platform/audio/sound_device.h"
#include "platform/audio/waveform.h"
#include "platform/base/data_node.h"
#include "platform/base/files.h"
#include "platform/base/log.h"

namespace pipkin {

Recorder::Recorder(bool headless, const std::string& sound_file)
    : uses_device_(!headless && sound_file.empty()) {
  if (sound_file.empty()) return;
  try {
    // Only the wave is kept; the clip around it goes at the end of the statement.
    Hear(SoundClip::Read(sound_file, Files::Read(sound_file))->Wave());
  } catch (const ContentError& error) {
    throw ContentError(fmt::format("{}: {}", sound_file, error.what()));
  }
}

// Defined here, where SoundDevice is a complete type, as deleting one through its unique_ptr
// needs.
Recorder::~Recorder() = default;

bool Recorder::Present() {
  if (access == Microphone::Access::NoDevice) return false;
  if (!device_present_) {
    // Looked up once and remembered, so the warning does not come again with each call.
    device_present_ = !uses_device_ || SoundDevice::HasMicrophone();
    if (!*device_present_) Log::Warning("No microphone");
  }
  return *device_present_;
}

SoundClip* Recorder::Start(bool loop, int seconds, int rate) {
  // Comes before the checks, so a refused start also ends the recording that was running.
  Stop();
  if (!Present() || access != Microphone::Access::Granted || seconds <= 0 || rate <= 0) return nullptr;
  if (uses_device_) {
    device_ = SoundDevice::OpenMicrophone(rate);
    device_present_ = device_ != nullptr;
    if (!device_) return nullptr;
  }
  // This frees the clip of the previous recording, so a pointer from an earlier Start does not
  // outlive the next successful one.
  clip_ = std::make_unique<SoundClip>("Microphone", seconds * rate, 1, rate);
  recording_ = true;
  loop_ = loop;
  return clip_.get();
}

void Recorder::Stop() {
  device_.reset();
  // The clip stays, so that its samples can still be used after the end.
  recording_ = false;
  position_ = 0;
  frames_owed_ = 0.0;
}

void Recorder::Hear(std::shared_ptr<const Waveform> sound) {
  room_ = std::move(sound);
  room_seconds_ = 0.0;
}

void Recorder::Advance(double seconds) {
  if (recording_) Record(device_ ? device_->TakeCaptured() : Overhear(seconds));
  // The given sound plays on whether or not it is recorded, and moves on only after Overhear has
  // used the time at which this stretch began.
  room_seconds_ += seconds;
}

std::vector<float> Recorder::Overhear(double seconds) {
  const int rate = clip_->Rate();
  // Goes back by the frames still owed, so stretches join without a gap: half a frame at 8000 Hz
  // is 0.0000625 s.
  const double start = room_seconds_ - frames_owed_ / rate;
  std::vector<float> samples(TakeWholeFrames(frames_owed_, seconds * rate));
  // Past its end the sound is silence of the full length, so the recording still advances.
  if (!room_ || start * room_->rate > room_->Frames()) return samples;
  // On the recording's own grid, so that sound at the same rate arrives untouched.
  const double first = std::round(start * rate);
  const double step = static_cast<double>(room_->rate) / rate;
  for (size_t i = 0; i < samples.size(); ++i) {
    const Vec2 frame = room_->At((first + i) * step, step, false);
    samples[i] = (frame.x + frame.y) * 0.5f;
  }
  return samples;
}

void Recorder::Record(std::span<const float> samples) {
  const size_t room_left = clip_->Frames() - position_;
  // With 100 frames left, 300 samples fill a clip that does not loop: 100 are written and the
  // recording stops. In a looping clip of 8000 frames they wrap, and the position becomes 200.
  const bool full = !loop_ && samples.size() >= room_left;
  clip_->WriteSamples(full ? samples.first(room_left) : samples, position_);
  position_ = static_cast<int>((position_ + samples.size()) % clip_->Frames());
  if (full) Stop();
}

namespace Microphone {
namespace {

Recorder& TheRecorder() { return AudioSystem::Current().recorder; }

}  // namespace

bool Present() { return TheRecorder().Present(); }
bool Permitted() {
  // Having no device does not count as a refusal.
  return TheRecorder().access == Access::Granted || TheRecorder().access == Access::NoDevice;
}

void AskPermission() {
  if (TheRecorder().access == Access::GrantedWhenAsked) Pretend(Access::Granted);
}

SoundClip* Start(bool loop, int seconds, int rate) { return TheRecorder().Start(loop, seconds, rate); }
void Stop() { TheRecorder().Stop(); }
bool Recording() { return TheRecorder().Recording(); }
int Position() { return TheRecorder().Position(); }

void Hear(std::vector<float> samples, int rate) {
  const SoundClip sound("", 0, 1, rate);
  // Nothing else shares this wave yet, so its samples are replaced without the lock.
  sound.Wave()->samples = std::move(samples);
  Hear(sound);
}

void Hear(const SoundClip& sound) { TheRecorder().Hear(sound.Wave()); }
void Pretend(Access access) { TheRecorder().access = access; }

}  // namespace Microphone
}  // namespace pipkin
