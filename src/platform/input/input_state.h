#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/input/input_event.h"

namespace pipkin {

// The state behind Input and Controller, made from the events posted since the last frame.
class InputState {
 public:
  static InputState& Current() { return *current_; }

  InputState() { current_ = this; }
  ~InputState() { current_ = nullptr; }
  InputState(const InputState&) = delete;

  void BeginFrame(float real_seconds);

  struct Switch {
    bool held = false;
    bool pressed = false;
    bool released = false;

    void Set(bool down);
    // Also when it was let go again within the frame.
    bool Touched() const { return held || pressed; }
  };

  // A value that cannot leave zero and return to it without one frame seeing that.
  struct Level {
    float before = 0.0f;
    float now = 0.0f;
    float next = 0.0f;

    void Set(float value);
  };
  using Levels = std::array<Level, kControlCount>;

  std::deque<InputEvent> queue;
  std::vector<Touch> touches;
  std::array<Switch, 256> keys;
  std::array<Switch, 3> buttons;
  Levels gamepad, on_screen, keyboard;
  std::map<std::string, float, std::less<>> supplied_axes;
  Vec2 pointer{0.0f};
  Vec2 motion{0.0f};
  float wheel = 0.0f;
  float lean_degrees = 0.0f;
  bool cursor_locked = false;
  bool cursor_shown = true;

 private:
  void ForgetLastFrame();
  bool MustWait(const InputEvent& event);
  void Apply(const FingerEvent& event);
  void Apply(const KeyEvent& event) { keys[static_cast<int>(event.key)].Set(event.down); }
  void Apply(const MouseButtonEvent& event) { buttons[static_cast<int>(event.button)].Set(event.down); }
  void Apply(const LockedMotionEvent& event) { motion += event.pixels; }
  void Apply(const WheelEvent& event) { wheel += event.notches; }
  void Apply(const GamepadEvent& event) { gamepad[static_cast<int>(event.control)].Set(event.value); }
  void Apply(const FocusLostEvent&);
  Touch* FindTouch(int64_t id);
  Touch& AddTouch(const FingerEvent& event);
  void FollowKeys(float real_seconds);

  static inline InputState* current_ = nullptr;

  // By finger number, the event id of each touch.
  std::map<int, int64_t> ids_;
  bool pointer_known_ = false;
};

}  // namespace pipkin
