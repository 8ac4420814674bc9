#pragma once

#include "platform/ui/graphics.h"

namespace pipkin::runner {

class PlayerController;

// The power-ups' timers. A bar's fill is its timer: the power-up ends when it is empty.
class ProgressBar : public Component {
 public:
  Ref<UiImage> magnetProgressBar, multiplierProgressBar, flyModeProgressBar, jumpModeProgressbar;
  SERIALISED(magnetProgressBar, multiplierProgressBar, flyModeProgressBar, jumpModeProgressbar);

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<PlayerController> playerScript;
  // What the store and the animal's own upgrades add up to. Higher drains slower.
  int MagnetValue = 0, MultiplerValue = 0, JetpackValue = 0, DoubleJumpValue = 0;
};

}  // namespace pipkin::runner
