/*
 * Answers questions about the player's input from the shared InputState. Post only adds to its
 * queue, and the readers look at the state beside it, so an event does not show in them just by
 * being posted. Named axes and buttons are translated to Controller readings, unless an on-screen
 * control supplies the axis.
 */
#include "platform/input/input.h"

#include <optional>

#include "platform/input/input_state.h"

namespace pipkin::Input {
namespace {

constexpr float kAxisUnitsPerPixel = 0.1f;

InputState& State() { return InputState::Current(); }
const InputState::Switch& Of(Key key) { return State().keys[static_cast<int>(key)]; }
const InputState::Switch& Of(MouseButton button) { return State().buttons[static_cast<int>(button)]; }

std::optional<Control> ButtonNamed(std::string_view name) {
  if (name == "Jump") return Control::Action1;
  if (name == "Sprint") return Control::LeftStickButton;
  return std::nullopt;
}

}  // namespace

void Post(const InputEvent& event) { State().queue.push_back(event); }

// A view of the state's own list, not a copy, so do not keep it once that list changes.
std::span<const Touch> Touches() { return State().touches; }

bool Held(Key key) { return Of(key).held; }
bool Pressed(Key key) { return Of(key).pressed; }
bool Released(Key key) { return Of(key).released; }

bool Held(MouseButton button) { return Of(button).held; }
bool Pressed(MouseButton button) { return Of(button).pressed; }
bool Released(MouseButton button) { return Of(button).released; }

Vec2 PointerPosition() { return State().pointer; }
Vec2 PointerMotion() { return State().motion; }
float Wheel() { return State().wheel; }

void LockCursor(bool locked) { State().cursor_locked = locked; }
bool CursorLocked() { return State().cursor_locked; }
void ShowCursor(bool shown) { State().cursor_shown = shown; }
// Locking hides the cursor without touching the shown flag, so unlocking brings back whichever was
// set.
bool CursorShown() { return State().cursor_shown && !CursorLocked(); }

Vec3 Tilt() {
  const float lean = Radians(State().lean_degrees);
  // Sine and cosine keep the length at 1: a lean of 30 degrees gives about (0.5, -0.87, 0).
  return {std::sin(lean), -std::cos(lean), 0.0f};
}

float Axis(std::string_view name) {
  const auto supplied = State().supplied_axes.find(name);
  // A supplied 0 counts as not supplied, so an on-screen stick at rest lets the controller or
  // mouse through.
  if (supplied != State().supplied_axes.end() && supplied->second != 0.0f) return supplied->second;
  if (name == "Horizontal") return Controller::Active().Value(Control::LeftStickX);
  if (name == "Vertical") return Controller::Active().Value(Control::LeftStickY);
  // A motion of 25 pixels reads 2.5; unlike the sticks, this is not limited to 1.
  if (name == "Mouse X") return PointerMotion().x * kAxisUnitsPerPixel;
  if (name == "Mouse Y") return PointerMotion().y * kAxisUnitsPerPixel;
  return 0.0f;
}

void SupplyAxis(std::string_view name, float value) { State().supplied_axes[std::string(name)] = value; }
void WithdrawAxis(std::string_view name) { State().supplied_axes.erase(std::string(name)); }

bool ButtonHeld(std::string_view name) {
  const std::optional<Control> control = ButtonNamed(name);
  // An unknown name gives no control, and so false.
  return control && Controller::Active().Held(*control);
}

}  // namespace pipkin::Input
