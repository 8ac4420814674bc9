#pragma once

#include "platform/scene/scene_object.h"

namespace pipkin {

// Switches its object off a while after it was switched on. Showing it again meanwhile buys no more time.
class DelayHide : public Component {
 public:
  float DelayTime = 3.0f;
  SERIALISED(DelayTime);

 private:
  void OnEnable() override {
    if (!CallPending("HideObj")) CallLater("HideObj", DelayTime, [this] { Owner().SetActive(false); });
  }
};

}  // namespace pipkin
