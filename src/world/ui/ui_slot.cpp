/*
 * Turns raw pointer events into clicks, long presses, double clicks and drags. A press arms the
 * slot; from there holding it leads to a long press, leaving it to a drag, and releasing it to the
 * end of either. These outcomes share three flags, which ForgetPress clears together, so a press
 * that became a long press cannot become a drag as well. Number keys and the gamepad's cursor are
 * polled separately in OnFrame.
 */
#include "world/ui/ui_slot.h"

#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_rect.h"
#include "world/player/player_controls_mouse.h"
#include "world/ui/key_controls_ui.h"
#include "world/ui/the_ui.h"
#include "world/ui/ui_slot_panel.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kDoubleClickSeconds = 0.3f;
constexpr float kLongPressSeconds = 0.5f;
constexpr float kDropRange = 50.0f;  // Canvas units.

// Along the top row of the keyboard. A slot without a number shares the last key.
Key DigitKey(int index) {
  constexpr int kDigits = 10;
  if (index == -1) return Key::Digit0;
  if (index < 0 || index >= kDigits) return Key::None;
  // Index 0 gives Digit1 and 8 gives Digit9. Index 9 gives the key listed after that, so the tenth
  // slot depends on the order of Key.
  return static_cast<Key>(static_cast<int>(Key::Digit1) + index);
}

}  // namespace

UISlot* UISlot::GetDrag() {
  return slot_list.First([](const UISlot& slot) { return slot.IsDrag(); });
}

UISlot* UISlot::GetNearestActive(Vec2 anchor_pos, float range) {
  const TheUI* ui = TheUI::Get();
  if (!ui) return nullptr;
  UISlot* nearest = nullptr;
  for (UISlot* slot : slot_list.Where([](const UISlot& s) { return s.Owner().ActiveInScene(); })) {
    const float distance = Distance(ui->WorldToCanvasPos(slot->Owner().Position()), anchor_pos);
    // The range shrinks to the best distance so far: from 50, a slot at 40 and then one at 30
    // leave the one at 30. On a tie the earlier slot stays.
    if (distance < range) {
      range = distance;
      nearest = slot;
    }
  }
  return nearest;
}

void UISlot::OnCreate() {
  slot_list.Join(this);
  // The panel may have been created first, and have switched itself off.
  parent = Owner().FindInParents<UISlotPanel>(Search::AlsoInactive);
  rect = Sibling<UiRect>();
  evt_trigger = Sibling<UiPointerEvents>();
  button = Sibling<UiButton>();
}

void UISlot::OnStart() {
  if (evt_trigger) {
    evt_trigger->hears_right_button = true;
    evt_trigger->down.Join(this, &UISlot::OnDown);
    evt_trigger->up.Join(this, &UISlot::OnUp);
    evt_trigger->exited.Join(this, &UISlot::OnExit);
    evt_trigger->lost.Join(this, [this](const Pointer&) { ForgetPress(); });
  }
  if (button) button->clicked.Join(this, &UISlot::ClickSlot);
}

void UISlot::OnFrame() {
  if (double_timer < 0.0f) double_timer += Clock::FrameTime();
  if (is_holding) {
    holding_timer += Clock::FrameTime();
    if (holding_timer > kLongPressSeconds) {
      // Before the event, so that it is raised once for each press and the release that follows
      // does nothing.
      ForgetPress();
      onClickLong.Raise(*this);
    }
  }
  if (const Key key = DigitKey(index); key != Key::None && Input::Pressed(key)) onPressKey.Raise(*this);
  key_hover = IsUnderCursor();
}

bool UISlot::IsUnderCursor() const {
  if (!parent || !parent->IsFocused() || index < 0 || index != parent->selection_index) return false;
  const PlayerControlsMouse* mouse = PlayerControlsMouse::Get();
  return KeyControlsUI::Any() && !(mouse && mouse->IsUsingMouse());
}

bool UISlot::IsVisible() const { return Owner().Active() && (!parent || parent->IsVisible()); }

void UISlot::OnDown(const Pointer& pointer) {
  // Set before the button is looked at, so a right press can also turn into a long press or a
  // drag.
  is_holding = can_drag = true;
  is_dragging = false;
  holding_timer = 0.0f;
  if (pointer.IsRightButton()) {
    ClickRightSlot();
  } else if (double_timer < 0.0f) {
    double_timer = 0.0f;
    onClickDouble.Raise(*this);
  } else {
    // Opens the time for a double click, which OnFrame counts up to 0. Presses at 0, 0.2 and 0.3
    // seconds give a click, a double click and a click, since the second press closes it again.
    double_timer = -kDoubleClickSeconds;
    ClickSlot();
  }
}

void UISlot::OnExit(const Pointer&) {
  if (!can_drag) return;
  ForgetPress();
  // After ForgetPress, which would clear it. As can_drag is now false, coming back and leaving
  // again starts no second drag.
  is_dragging = true;
  onDragStart.Raise(*this);
}

void UISlot::OnUp(const Pointer& pointer) {
  // Kept aside because the flags are cleared before the events: listeners to onDragEnd and
  // onDragTo already find this slot no longer dragged.
  const bool was_dragging = is_dragging;
  ForgetPress();
  if (!was_dragging) return;
  onDragEnd.Raise(*this);
  const TheUI* ui = TheUI::Get();
  // Searches the slots of all panels. Letting go nearest to the slot itself ends the drag without
  // onDragTo.
  UISlot* target = ui ? GetNearestActive(ui->ScreenPointToCanvasPos(pointer.position), kDropRange) : nullptr;
  if (target && target != this) onDragTo.Raise(*this, *target);
}

void UISlot::ForgetPress() { is_holding = can_drag = is_dragging = false; }

}  // namespace pipkin::Thornmere
