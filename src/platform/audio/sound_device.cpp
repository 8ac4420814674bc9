/*
 * Opens the default speaker or microphone through SDL and closes it again with the object. The two
 * work in opposite ways: SDL calls FeedSpeaker from its own thread to have the desk fill a buffer,
 * while captured sound waits in SDL's queue until TakeCaptured fetches it. The desk is held as a
 * bare pointer, so it must outlive its speaker.
 */
#include "platform/audio/sound_device.h"

#include <SDL.h>

#include "platform/audio/audio.h"
#include "platform/audio/mixing_desk.h"
#include "platform/base/log.h"

namespace pipkin {
namespace {

// About 23 ms at the speaker: prompt enough for a tap, and long enough for a busy machine.
constexpr int kSpeakerFrames = 1024;
// At 16000 Hz one such buffer is 16 ms of sound.
constexpr int kMicrophoneFrames = 256;

void FeedSpeaker(void* desk, Uint8* bytes, int size) {
  static_cast<MixingDesk*>(desk)->Mix({reinterpret_cast<Vec2*>(bytes), size / sizeof(Vec2)});
}

}  // namespace

// SDL counts these calls, so each object pairs its own start with its own quit and does not
// disturb another.
SoundDevice::SoundDevice() : library_ready_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {}

SoundDevice::~SoundDevice() {
  // The device goes before the library that runs it.
  if (id_) SDL_CloseAudioDevice(id_);
  if (library_ready_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeaker(MixingDesk& desk) { return Open(Audio::kRate, &desk); }
std::unique_ptr<SoundDevice> SoundDevice::OpenMicrophone(int rate) { return Open(rate, nullptr); }

bool SoundDevice::HasMicrophone() {
  // A driver that cannot list its devices answers -1, and may still have a default one.
  const SoundDevice library;
  return library.library_ready_ && SDL_GetNumAudioDevices(SDL_TRUE) != 0;
}

std::unique_ptr<SoundDevice> SoundDevice::Open(int rate, MixingDesk* desk) {
  SDL_AudioSpec wanted{};
  wanted.freq = rate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = desk ? 2 : 1;
  wanted.samples = desk ? kSpeakerFrames : kMicrophoneFrames;
  // Without a callback SDL queues what it captures, which TakeCaptured relies on.
  wanted.callback = desk ? FeedSpeaker : nullptr;
  wanted.userdata = desk;

  std::unique_ptr<SoundDevice> device(new SoundDevice);
  // Allowing no changes makes SDL convert to the wanted format, so FeedSpeaker can treat the bytes
  // as pairs of floats.
  if (device->library_ready_) device->id_ = SDL_OpenAudioDevice(nullptr, !desk, &wanted, nullptr, 0);
  if (!device->id_) {
    Log::Warning("No {}: {}", desk ? "sound device" : "microphone", SDL_GetError());
    return nullptr;
  }
  // SDL opens devices paused.
  SDL_PauseAudioDevice(device->id_, SDL_FALSE);
  return device;
}

bool SoundDevice::Lost() const { return SDL_GetAudioDeviceStatus(id_) == SDL_AUDIO_STOPPED; }

std::vector<float> SoundDevice::TakeCaptured() {
  std::vector<float> samples(SDL_GetQueuedAudioSize(id_) / sizeof(float));
  // Trims to what was really delivered; sound that arrives between the two calls stays queued for
  // the next.
  samples.resize(SDL_DequeueAudio(id_, samples.data(), samples.size() * sizeof(float)) / sizeof(float));
  return samples;
}

}  // namespace pipkin
