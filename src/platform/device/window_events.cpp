/*
 * Turns SDL events into the engine's own input events: PostWindowEvent switches on the type, and
 * small helpers convert the values and hand the result to Input::Post. The left mouse button and
 * unlocked mouse motion become finger events, so the game can treat mouse and touch alike.
 * Positions are posted in pixels of Screen::Size() with y growing upwards, whatever units the
 * window uses. Event types without a case are ignored.
 */
#include "platform/device/window_events.h"

#include <SDL.h>

#include "platform/device/screen.h"
#include "platform/input/input.h"
#include "platform/input/input_event.h"

namespace pipkin {
namespace {

using Step = FingerEvent::Step;

// A worn stick rests this far from its centre.
constexpr float kDeadZone = 0.2f;

// Ties an SDL button or axis number to a Control. Two sources may share one Control with opposite
// signs, as the left and right of the d-pad share PadX.
struct Binding {
  int source;
  Control control;
  float sign = 1.0f;
};

constexpr Binding kButtons[] = {{SDL_CONTROLLER_BUTTON_A, Control::Action1},
                                {SDL_CONTROLLER_BUTTON_B, Control::Action2},
                                {SDL_CONTROLLER_BUTTON_X, Control::Action3},
                                {SDL_CONTROLLER_BUTTON_Y, Control::Action4},
                                {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Control::LeftBumper},
                                {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Control::RightBumper},
                                {SDL_CONTROLLER_BUTTON_LEFTSTICK, Control::LeftStickButton},
                                {SDL_CONTROLLER_BUTTON_RIGHTSTICK, Control::RightStickButton},
                                {SDL_CONTROLLER_BUTTON_START, Control::Start},
                                {SDL_CONTROLLER_BUTTON_BACK, Control::Select},
                                {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Control::PadX, -1.0f},
                                {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Control::PadX},
                                {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Control::PadY, -1.0f},
                                {SDL_CONTROLLER_BUTTON_DPAD_UP, Control::PadY}};

// SDL's stick axes grow downwards, so the Y rows are negated to agree with PadY, where up is
// positive.
constexpr Binding kAxes[] = {{SDL_CONTROLLER_AXIS_LEFTX, Control::LeftStickX},
                             {SDL_CONTROLLER_AXIS_LEFTY, Control::LeftStickY, -1.0f},
                             {SDL_CONTROLLER_AXIS_RIGHTX, Control::RightStickX},
                             {SDL_CONTROLLER_AXIS_RIGHTY, Control::RightStickY, -1.0f},
                             {SDL_CONTROLLER_AXIS_TRIGGERLEFT, Control::LeftTrigger},
                             {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, Control::RightTrigger}};

// A source without a row posts nothing. Pressing d-pad left passes 1 and posts -1 on PadX;
// releasing it posts zero.
void PostBound(std::span<const Binding> bindings, int source, float value) {
  for (const Binding& binding : bindings) {
    if (binding.source == source) Input::Post(GamepadEvent{binding.control, value * binding.sign});
  }
}

void PostAxis(const SDL_ControllerAxisEvent& event) {
  const float raw = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
  // The range beyond the dead zone is stretched back to start from 0, so a stick leaving it does
  // not jump: 0.6 becomes (0.6 - 0.2) / 0.8 = 0.5. The sign is put back afterwards.
  PostBound(kAxes, event.axis, Sign(raw) * Unlerp(kDeadZone, 1.0f, std::abs(raw)));
}

void CloseGamepad(SDL_JoystickID id) {
  SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
  // A control held while the gamepad is unplugged would otherwise keep its last value, so each one
  // is set to rest.
  for (int control = 0; control < kControlCount; ++control) {
    Input::Post(GamepadEvent{static_cast<Control>(control), 0.0f});
  }
}

// From shares of the window, measured from its top left.
Vec2 ToPixels(Vec2 shares) { return Vec2(shares.x, 1.0f - shares.y) * Vec2(Screen::Size()); }

void PostFinger(Step step, const SDL_TouchFingerEvent& event) {
  // A touch pad's fingers already move the mouse.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL gives finger places as shares of the window already, so no window size is needed. The id
  // tells simultaneous fingers apart.
  Input::Post(FingerEvent{step, ToPixels({event.x, event.y}), event.fingerId});
}

void PostMouse(Step step, Int2 place, Int2 window_size) {
  // The half aims at the middle of the mouse unit. In a 400 by 300 window shown at 800 by 600
  // pixels, place (0, 0) becomes (1, 599).
  const Vec2 position = ToPixels((Vec2(place) + 0.5f) / Vec2(window_size));
  Input::Post(FingerEvent{step, Input::CursorLocked() ? Input::PointerPosition() : position});
}

void PostMouseButton(const SDL_MouseButtonEvent& event, Int2 window_size) {
  const bool down = event.state == SDL_PRESSED;
  if (event.button == SDL_BUTTON_LEFT)
    PostMouse(down ? Step::Down : Step::Up, {event.x, event.y}, window_size);
  if (event.button == SDL_BUTTON_RIGHT) Input::Post(MouseButtonEvent{MouseButton::Right, down});
  if (event.button == SDL_BUTTON_MIDDLE) Input::Post(MouseButtonEvent{MouseButton::Middle, down});
}

void PostKey(const SDL_KeyboardEvent& event) {
  const int code =
      event.keysym.scancode == SDL_SCANCODE_AC_BACK ? SDL_SCANCODE_ESCAPE : event.keysym.scancode;
  // Tested after the back key has become Escape, so that the range check sees the final code. The
  // cast below needs Key to number its keys as SDL numbers scancodes, up to RightSystem.
  if (event.repeat || code == SDL_SCANCODE_UNKNOWN || code > static_cast<int>(Key::RightSystem)) return;
  Input::Post(KeyEvent{static_cast<Key>(code), event.state == SDL_PRESSED});
}

}  // namespace

void PostWindowEvent(const SDL_Event& event, Int2 window_size) {
  switch (event.type) {
    case SDL_FINGERDOWN:
      return PostFinger(Step::Down, event.tfinger);
    case SDL_FINGERMOTION:
      return PostFinger(Step::Move, event.tfinger);
    case SDL_FINGERUP:
      return PostFinger(Step::Up, event.tfinger);
    case SDL_MOUSEMOTION:
      // A locked cursor has no useful place, so only the movement is posted, with y turned
      // upwards.
      if (Input::CursorLocked())
        return Input::Post(LockedMotionEvent{Vec2(event.motion.xrel, -event.motion.yrel)});
      return PostMouse(Step::Move, {event.motion.x, event.motion.y}, window_size);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return PostMouseButton(event.button, window_size);
    case SDL_MOUSEWHEEL:
      return Input::Post(WheelEvent{event.wheel.preciseY});
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return PostKey(event.key);
    case SDL_CONTROLLERBUTTONDOWN:
      return PostBound(kButtons, event.cbutton.button, 1.0f);
    case SDL_CONTROLLERBUTTONUP:
      return PostBound(kButtons, event.cbutton.button, 0.0f);
    case SDL_CONTROLLERAXISMOTION:
      return PostAxis(event.caxis);
    case SDL_CONTROLLERDEVICEADDED:
      // Here `which` is a device index, but on removal it is an instance id. SDL sends button and
      // axis events only for opened gamepads, and the pointer is looked up again by id when
      // closing.
      SDL_GameControllerOpen(event.cdevice.which);
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      return CloseGamepad(event.cdevice.which);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Post(FocusLostEvent{});
      return;
  }
}

}  // namespace pipkin
