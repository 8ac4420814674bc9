#pragma once

#include <cstdint>
#include <variant>

#include "platform/input/controller.h"
#include "platform/input/key.h"

// What the window reports, and what tests report in its place. Positions are pixels from the bottom left.
namespace pipkin {

struct FingerEvent {
  enum class Step { Down, Move, Up };
  // The mouse is the finger of this id. It alone moves without being down.
  static constexpr int64_t kMouse = -1;

  Step step;
  Vec2 position;
  // Any number that tells it from the other fingers that are down.
  int64_t id = kMouse;
};
struct KeyEvent {
  Key key;
  bool down;
};
// For the right and middle buttons.
struct MouseButtonEvent {
  MouseButton button;
  bool down;
};
// In place of moves while the cursor is locked.
struct LockedMotionEvent {
  Vec2 pixels;
};
struct WheelEvent {
  float notches;
};
struct GamepadEvent {
  Control control;
  float value;
};
// Lets go of everything.
struct FocusLostEvent {};

using InputEvent = std::variant<FingerEvent, KeyEvent, MouseButtonEvent, LockedMotionEvent, WheelEvent,
                                GamepadEvent, FocusLostEvent>;

namespace Input {
// Takes effect when the next frame begins.
void Post(const InputEvent& event);
}  // namespace Input

}  // namespace pipkin
