#pragma once

#include "platform/audio/sound_source.h"

namespace pipkin {

// Beside a Sky, keeps its sounds at the volumes that the hour and the weather call for. Any may be absent,
// and all but the thunder loop.
class SkySounds : public EngineComponent {
 public:
  Ref<SoundSource> birds;
  Ref<SoundSource> crickets;
  Ref<SoundSource> wind;
  Ref<SoundSource> rain;
  Ref<SoundSource> thunder;
  SERIALISED(birds, crickets, wind, rain, thunder);

  void OnStart() override;
  void OnLateFrame() override;
};

}  // namespace pipkin
