#pragma once

#include "platform/math/vector.h"

namespace pipkin {

// Buttons and triggers read 0 to 1; axes -1 to 1, with right and up positive. The action buttons are the
// bottom, right, left and top one.
// clang-format off
enum class Control {
  Action1, Action2, Action3, Action4, LeftBumper, RightBumper, LeftStickButton, RightStickButton, Start, Select,
  LeftTrigger, RightTrigger, LeftStickX, LeftStickY, RightStickX, RightStickY, PadX, PadY,
};
// clang-format on
inline constexpr int kControlCount = static_cast<int>(Control::PadY) + 1;

// Gamepads, on-screen controls and the keyboard read as one: for each control, whichever is pushed furthest.
class Controller {
 public:
  // W, A, S, D and the arrows are its left stick, Space is Action1, and either Shift is LeftStickButton.
  static Controller Active() { return Controller(true); }
  // For code that also reads those keys itself.
  static Controller WithoutKeyboard() { return Controller(false); }

  float Value(Control control) const;
  float PreviousValue(Control control) const;
  // Past half way.
  bool Held(Control control) const;
  bool Pressed(Control control) const;
  // No longer than 1.
  Vec2 LeftStick() const;
  Vec2 RightStick() const;

  // For on-screen controls. It holds from now until it is set again; the briefest push lasts a frame.
  static void Push(Control control, float value);

 private:
  explicit Controller(bool with_keyboard) : with_keyboard_(with_keyboard) {}

  bool with_keyboard_;
};

}  // namespace pipkin
