/*
 * Turns queued window events into the state that one frame shows. BeginFrame clears what lasts a
 * single frame, applies events from the front of the queue until a finger event has to wait, then
 * works out the keyboard's control levels from the key switches. Order is kept: whatever stands
 * behind a waiting finger event waits with it.
 */
#include "platform/input/input_state.h"

#include <algorithm>
#include <utility>

namespace pipkin {
namespace {

constexpr float kFullLeanDegrees = 30.0f;
constexpr float kLeanDegreesPerSecond = 120.0f;

}  // namespace

void InputState::Switch::Set(bool down) {
  // A repeated report of the same state changes nothing, so a key that stays down does not count
  // as pressed again.
  if (down == held) return;
  held = down;
  (down ? pressed : released) = true;
}

// Zero is put off when the last frame also saw zero. With `before` at 0, setting 1 and then 0
// leaves `now` at 1 and `next` at 0; ForgetLastFrame then brings the 0 into the following frame.
void InputState::Level::Set(float value) {
  next = value;
  if (value != 0.0f || before != 0.0f) now = value;
}

void InputState::BeginFrame(float real_seconds) {
  ForgetLastFrame();
  for (; !queue.empty() && !MustWait(queue.front()); queue.pop_front()) {
    std::visit([this](const auto& event) { Apply(event); }, queue.front());
  }
  FollowKeys(real_seconds);
}

void InputState::ForgetLastFrame() {
  // The ids go first, while the ended touches are still there to say which finger numbers become
  // free.
  for (const Touch& touch : touches) {
    if (touch.ended) ids_.erase(touch.finger);
  }
  std::erase_if(touches, [](const Touch& touch) { return touch.ended; });
  for (Touch& touch : touches) touch = {touch.finger, touch.position};
  for (Switch& key : keys) key = {key.held};
  for (Switch& button : buttons) button = {button.held};
  for (Levels* levels : {&gamepad, &on_screen, &keyboard}) {
    for (Level& level : *levels) level = {level.now, level.next, level.next};
  }
  motion = Vec2(0.0f);
  wheel = 0.0f;
}

// However slow the frames, the game sees where each finger came down and where it was lifted, and two taps
// stay two: what would hide either is left for the next frame.
bool InputState::MustWait(const InputEvent& event) {
  const auto* finger = std::get_if<FingerEvent>(&event);
  if (!finger) return false;
  const Touch* touch = FindTouch(finger->id);
  // A new finger waits while an ended touch still holds its number, so a second tap gets the freed
  // number again.
  if (!touch) return finger->step == FingerEvent::Step::Down && std::ranges::any_of(touches, &Touch::ended);
  // A finger that came down this frame may lift on the same spot, which shows as both began and
  // ended. A move or lift elsewhere would overwrite where it came down, so it waits.
  return touch->ended || (touch->began && touch->position != finger->position);
}

Touch* InputState::FindTouch(int64_t id) {
  const auto found =
      std::ranges::find(touches, id, [this](const Touch& touch) { return ids_[touch.finger]; });
  return found == touches.end() ? nullptr : &*found;
}

Touch& InputState::AddTouch(const FingerEvent& event) {
  // Takes the lowest free number: with 0 and 2 in use, the next finger is 1.
  int finger = 0;
  while (ids_.contains(finger)) ++finger;
  ids_[finger] = event.id;
  // A finger jumps to its place, which is not motion.
  if (finger == 0) pointer = event.position;
  return touches.emplace_back(Touch{.finger = finger, .position = event.position, .began = true});
}

void InputState::Apply(const FingerEvent& event) {
  Touch* touch = FindTouch(event.id);
  if (!touch && event.step == FingerEvent::Step::Down) touch = &AddTouch(event);
  if (touch) {
    touch->moved += event.position - touch->position;
    touch->position = event.position;
    touch->ended = event.step == FingerEvent::Step::Up;
    // Finger 0 alone drives the pointer and the left button.
    if (touch->finger != 0) return;
    Apply(MouseButtonEvent{MouseButton::Left, !touch->ended});
  } else if (event.id != FingerEvent::kMouse || !touches.empty()) {
    // Without a touch of its own, an event counts only as the mouse hovering while no finger is
    // down.
    return;
  }
  // The first position ever reported has nothing to be measured from, so it adds no motion.
  if (std::exchange(pointer_known_, true)) motion += event.position - pointer;
  pointer = event.position;
}

void InputState::Apply(const FocusLostEvent&) {
  for (Touch& touch : touches) {
    // Touches that had already ended keep their normal ending and are not marked as cancelled.
    if (!touch.ended) touch.ended = touch.cancelled = true;
  }
  for (Switch& key : keys) key.Set(false);
  for (Switch& button : buttons) button.Set(false);
  for (Level& level : gamepad) level.Set(0.0f);
}

void InputState::FollowKeys(float real_seconds) {
  const auto any = [this](auto... key) {
    return (keys[static_cast<int>(key)].Touched() || ...) ? 1.0f : 0.0f;
  };
  // Skips Level::Set, since Touched already makes a tap shorter than a frame last for that frame.
  const auto set = [this](Control control, float value) { keyboard[static_cast<int>(control)].now = value; };
  set(Control::LeftStickX, any(Key::D, Key::Right) - any(Key::A, Key::Left));
  set(Control::LeftStickY, any(Key::W, Key::Up) - any(Key::S, Key::Down));
  set(Control::Action1, any(Key::Space));
  set(Control::LeftStickButton, any(Key::LeftShift, Key::RightShift));
  // Opposite keys cancel out. A full lean from upright takes 30 / 120 = 0.25 seconds.
  lean_degrees = StepToward(lean_degrees, (any(Key::Period) - any(Key::Comma)) * kFullLeanDegrees,
                            kLeanDegreesPerSecond * real_seconds);
}

}  // namespace pipkin
