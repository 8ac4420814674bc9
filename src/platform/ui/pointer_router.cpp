/*
 * Keeps one record per finger from frame to frame and compares it with the new touches to decide
 * which hooks the pointer targets hear. Route first cancels the fingers whose touch is gone, then
 * takes each touch through Press, Follow, and Lift or Cancel. Two things carry over between
 * frames: the chain of hovered objects, which drives enter and exit, and the pressed object, which
 * alone hears down, drag, up and click.
 */
#include "platform/ui/pointer_router.h"

#include "platform/ui/interface.h"

namespace pipkin {
namespace {

using Finger = PointerRouter::Finger;
using PointerHook = void (PointerTarget::*)(const Pointer&);

bool Hears(const PointerTarget& target, const Pointer& pointer) {
  return target.Alive() && (target.hears_right_button || !pointer.IsRightButton());
}

void Tell(const SceneObject* object, PointerHook hook, const Pointer& pointer) {
  if (!object) return;
  // Play is checked just before each call, so a hook that takes a later target out of play also
  // silences it.
  for (PointerTarget* target : object->FindAll<PointerTarget>()) {
    if (Hears(*target, pointer) && target->InPlay()) (target->*hook)(pointer);
  }
}

// Ignores the button, so an object whose targets refuse the right button still receives a right
// press, and its ancestors do not.
bool Listens(const SceneObject& object) {
  return std::ranges::any_of(object.FindAll<PointerTarget>(), &PointerTarget::InPlay);
}

// The nearest hovered object that would take a press.
SceneObject* Receiver(const Finger& finger) {
  for (SceneObject* object : finger.hovered) {
    if (object && Listens(*object)) return object;
  }
  return nullptr;
}

SceneObject* ElementUnder(const Finger& finger) {
  const Vec2 pixel = finger.pointer.position;
  // A finger that came down on the overlay finds no element even after sliding off it. One that
  // slides onto the overlay loses its hover but keeps its press.
  if (finger.on_overlay || Interface::Current().OverlayCovers(pixel)) return nullptr;
  const std::vector<SceneObject*> elements = Ui::ElementsAt(pixel);
  return elements.empty() ? nullptr : elements.front();
}

void Hover(Finger& finger, SceneObject* element) {
  std::vector<Ref<SceneObject>> now;
  for (; element; element = element->Parent()) now.push_back(element);
  // Going from button A to button B in panel P changes the chain from A, P to B, P. A hears the
  // exit, then B the enter, and P nothing.
  const auto before = std::exchange(finger.hovered, now);
  const auto tell_those_not_in = [&](const auto& objects, const auto& others, PointerHook hook) {
    for (SceneObject* object : objects) {
      if (std::ranges::count(others, object, &Ref<SceneObject>::Get) == 0) Tell(object, hook, finger.pointer);
    }
  };
  tell_those_not_in(before, now, &PointerTarget::OnPointerExit);
  tell_those_not_in(now, before, &PointerTarget::OnPointerEnter);
}

// Tells the targets that are out of play, or all of them, that they will hear no more of the press.
void LosePress(Finger& finger, bool all) {
  const SceneObject* pressed = finger.pressed;
  if (!pressed) return;
  if (all || !Listens(*pressed)) finger.pressed = nullptr;
  for (PointerTarget* target : pressed->FindAll<PointerTarget>()) {
    // InPlay is not required here as it is in Tell, since a target often loses the press by
    // leaving play.
    if (Hears(*target, finger.pointer) && (all || !target->InPlay())) target->OnPointerLost(finger.pointer);
  }
}

void Cancel(Finger& finger) {
  LosePress(finger, true);
  Hover(finger, nullptr);
  finger.on_overlay = false;
  finger.lifted = true;
}

void Press(Finger& finger) {
  // Must be set before ElementUnder reads it.
  finger.on_overlay = Interface::Current().OverlayCovers(finger.pointer.position);
  Hover(finger, ElementUnder(finger));
  finger.pressed = Receiver(finger);
  Tell(finger.pressed, &PointerTarget::OnPointerDown, finger.pointer);
}

void Follow(Finger& finger, Vec2 position) {
  // From (10, 10) to (13, 6) gives a move of (3, -4).
  finger.pointer.moved = position - std::exchange(finger.pointer.position, position);
  LosePress(finger, false);
  Hover(finger, ElementUnder(finger));
  if (finger.pointer.moved != Vec2(0.0f)) Tell(finger.pressed, &PointerTarget::OnPointerDrag, finger.pointer);
}

void Lift(Finger& finger) {
  finger.lifted = true;
  LosePress(finger, false);
  // Worked out before OnPointerUp, whose hooks may change what is in play, and before Hover
  // empties the chain that Receiver searches.
  const bool still_over = Receiver(finger) == finger.pressed;
  Tell(finger.pressed, &PointerTarget::OnPointerUp, finger.pointer);
  if (still_over) Tell(finger.pressed, &PointerTarget::OnPointerClick, finger.pointer);
  Hover(finger, nullptr);
}

}  // namespace

void PointerRouter::Route(std::span<const Touch> touches) {
  for (Finger& finger : fingers_) {
    // A touch that begins anew under the same finger number does not continue the old press, which
    // is cancelled.
    const auto goes_on = [&](const Touch& t) { return t.finger == finger.pointer.finger && !t.began; };
    if (!finger.lifted && std::ranges::none_of(touches, goes_on)) Cancel(finger);
  }
  // Fingers lifted in the loop below stay listed until the next call.
  std::erase_if(fingers_, [](const Finger& finger) { return finger.lifted; });

  for (const Touch& touch : touches) {
    auto finger = std::ranges::find_if(
        fingers_, [&](const Finger& f) { return f.pointer.finger == touch.finger && !f.lifted; });
    if (touch.began) {
      finger = fingers_.emplace(fingers_.end());
      finger->pointer = {touch.finger, touch.position, touch.position};
      Press(*finger);
    } else if (finger != fingers_.end()) {
      // Runs for a touch that ends too, so its last move is handled before the lift.
      Follow(*finger, touch.position);
    } else {
      continue;
    }
    if (touch.ended) touch.cancelled ? Cancel(*finger) : Lift(*finger);
  }
}

}  // namespace pipkin
