/*
 * Merges the gamepad, on-screen and keyboard levels of each control into one reading. Everything
 * goes through Furthest, which reads either this frame's level or the one before.
 */
#include "platform/input/controller.h"

#include <algorithm>

#include "platform/input/input_state.h"

namespace pipkin {
namespace {

constexpr float kHeldFrom = 0.5f;

float Furthest(Control control, float InputState::Level::*when, bool with_keyboard) {
  const InputState& state = InputState::Current();
  const int index = static_cast<int>(control);
  const float keys = with_keyboard ? state.keyboard[index].*when : 0.0f;
  // Compared by size but returned with its sign: 0.3, -0.8 and 0 give -0.8.
  return std::ranges::max({state.gamepad[index].*when, state.on_screen[index].*when, keys}, {},
                          [](float value) { return std::abs(value); });
}

}  // namespace

float Controller::Value(Control control) const {
  return Furthest(control, &InputState::Level::now, with_keyboard_);
}

float Controller::PreviousValue(Control control) const {
  return Furthest(control, &InputState::Level::before, with_keyboard_);
}

bool Controller::Held(Control control) const { return std::abs(Value(control)) >= kHeldFrom; }

bool Controller::Pressed(Control control) const {
  // Going from 0.4 to 0.6 is a press; from 0.6 to 0.7 is not.
  return Held(control) && std::abs(PreviousValue(control)) < kHeldFrom;
}

Vec2 Controller::LeftStick() const {
  // Both axes full on would have length 1.41, so (1, 1) becomes about (0.71, 0.71).
  return LimitLength(Vec2(Value(Control::LeftStickX), Value(Control::LeftStickY)), 1.0f);
}

Vec2 Controller::RightStick() const {
  return LimitLength(Vec2(Value(Control::RightStickX), Value(Control::RightStickY)), 1.0f);
}

void Controller::Push(Control control, float value) {
  InputState::Current().on_screen[static_cast<int>(control)].Set(value);
}

}  // namespace pipkin
