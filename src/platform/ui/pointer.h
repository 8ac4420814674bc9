#pragma once

#include "platform/scene/event.h"
#include "platform/scene/operations.h"
#include "platform/scene/scene_object.h"

namespace pipkin {

// One finger, or the mouse as finger 0. In pixels from the bottom left of the screen.
struct Pointer {
  // The right mouse button is a finger of its own, which only those who ask for it hear.
  static constexpr int kRightButton = -1;
  bool IsRightButton() const { return finger == kRightButton; }

  int finger = 0;
  Vec2 position{0.0f};
  Vec2 pressed_at{0.0f};
  // Since the last frame.
  Vec2 moved{0.0f};
};

// A component that hears fingers. A press goes to the topmost graphic that takes hits or, when that has no
// enabled target, to its nearest ancestor that has; every target of that object hears the whole press.
// A finger's life is: enter, down, drags, up, click, exit.
class PointerTarget : public Component {
 public:
  bool hears_right_button = false;

  virtual void OnPointerDown(const Pointer&) {}
  // Whenever the finger that pressed it moves, wherever that is.
  virtual void OnPointerDrag(const Pointer&) {}
  // Wherever the finger is.
  virtual void OnPointerUp(const Pointer&) {}
  // The finger was lifted over the object that it pressed.
  virtual void OnPointerClick(const Pointer&) {}
  // In place of up: it was found inactive or disabled while pressed, or the touch was cancelled.
  virtual void OnPointerLost(const Pointer&) {}
  // Any finger came onto, or left, this object and all below it.
  virtual void OnPointerEnter(const Pointer&) {}
  virtual void OnPointerExit(const Pointer&) {}
};

// Passes a target's hooks on to content and to subscribers, in that order.
//
//   UiPointerEvents: {on_down: {target: Input, call: Press, with: Jump}, on_up: {target: Input, call:
//   Release}}
class UiPointerEvents : public PointerTarget {
 public:
  Calls on_down, on_drag, on_up, on_click, on_enter, on_exit;
  SERIALISED(on_down, on_drag, on_up, on_click, on_enter, on_exit);

  Event<const Pointer&> down, dragged, up, clicked, entered, exited, lost;

  void OnPointerDown(const Pointer& pointer) override { Pass(on_down, down, pointer); }
  void OnPointerDrag(const Pointer& pointer) override { Pass(on_drag, dragged, pointer); }
  void OnPointerUp(const Pointer& pointer) override { Pass(on_up, up, pointer); }
  void OnPointerClick(const Pointer& pointer) override { Pass(on_click, clicked, pointer); }
  void OnPointerEnter(const Pointer& pointer) override { Pass(on_enter, entered, pointer); }
  void OnPointerExit(const Pointer& pointer) override { Pass(on_exit, exited, pointer); }
  void OnPointerLost(const Pointer& pointer) override { lost.Raise(pointer); }

 private:
  static void Pass(const Calls& calls, const Event<const Pointer&>& event, const Pointer& pointer) {
    calls.Run();
    event.Raise(pointer);
  }
};

}  // namespace pipkin
