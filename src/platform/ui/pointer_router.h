#pragma once

#include <span>
#include <vector>

#include "platform/input/input.h"
#include "platform/ui/pointer.h"

namespace pipkin {

// Turns the frame's touches into the hooks of pointer targets.
class PointerRouter {
 public:
  struct Finger {
    Pointer pointer;
    // It came down on a solid part of the overlay, and the canvases hear nothing of it.
    bool on_overlay = false;
    bool lifted = false;
    Ref<SceneObject> pressed;
    // The element under it and that element's ancestors.
    std::vector<Ref<SceneObject>> hovered;
  };

  // A touch that is cancelled, or no longer there, loses its press.
  void Route(std::span<const Touch> touches);
  // Those that are down, or were lifted in this frame.
  const std::vector<Finger>& Fingers() const { return fingers_; }

 private:
  std::vector<Finger> fingers_;
};

}  // namespace pipkin
