#pragma once

#include "platform/math/vector.h"

union SDL_Event;

namespace pipkin {

// Posts to Input whatever the event says of fingers, mouse, keys or gamepads, and opens and closes gamepads
// as they come and go. The window's size is in the units that its mouse events use.
void PostWindowEvent(const SDL_Event& event, Int2 window_size);

}  // namespace pipkin
