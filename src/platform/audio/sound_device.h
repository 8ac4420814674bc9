#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace pipkin {

class MixingDesk;

// The machine's default loudspeaker or microphone, open for as long as this lives.
class SoundDevice {
 public:
  // Both give null, after a log line, when there is none. The speaker draws on `desk` from a thread of its
  // own, so a slow frame cannot starve it.
  static std::unique_ptr<SoundDevice> OpenSpeaker(MixingDesk& desk);
  static std::unique_ptr<SoundDevice> OpenMicrophone(int rate);
  static bool HasMicrophone();
  ~SoundDevice();

  // Unplugged, or its driver has failed. It does not come back.
  bool Lost() const;
  // The mono samples that a microphone has picked up since the last call.
  std::vector<float> TakeCaptured();

 private:
  SoundDevice();
  static std::unique_ptr<SoundDevice> Open(int rate, MixingDesk* desk);

  bool library_ready_;
  uint32_t id_ = 0;
};

}  // namespace pipkin
