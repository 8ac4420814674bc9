#pragma once

#include "platform/scene/event.h"
#include "platform/scene/roster.h"

namespace pipkin {
class UiButton;
class UiPointerEvents;
class UiRect;
struct Pointer;
}  // namespace pipkin

namespace pipkin::Thornmere {

class UISlotPanel;

// One cell of a panel. With UiPointerEvents on its object it tells clicks, long presses and drags apart; with
// a UiButton it only hears clicks. Give it one of the two: with both, every click would count twice.
class UISlot : public Component {
 public:
  static UISlot* GetDrag();
  // Strictly within `range` canvas units, and active in the scene.
  static UISlot* GetNearestActive(Vec2 anchor_pos, float range);

  // Where the gamepad's cursor goes from here, when not simply to the next index.
  Ref<UISlot> top, down, left, right;
  SERIALISED(top, down, left, right);

  int index = -1;  // Given by its panel.

  Event<UISlot&> onClick;  // At the press, not at the release.
  Event<UISlot&> onClickRight;
  Event<UISlot&> onClickLong;
  Event<UISlot&> onClickDouble;  // In place of the second onClick.
  Event<UISlot&> onDragStart;    // The pressed pointer left the cell.
  Event<UISlot&> onDragEnd;
  Event<UISlot&, UISlot&> onDragTo;  // After onDragEnd, when it was let go near another slot.
  Event<UISlot&> onPressKey;         // Its digit: 1 for the first slot, 0 for the tenth.
  Event<UISlot&> onPressAccept;
  Event<UISlot&> onPressCancel;
  Event<UISlot&> onPressUse;

  void ClickSlot() { onClick.Raise(*this); }
  void ClickRightSlot() { onClickRight.Raise(*this); }
  void KeyPressAccept() { onPressAccept.Raise(*this); }
  void KeyPressCancel() { onPressCancel.Raise(*this); }
  void KeyPressUse() { onPressUse.Raise(*this); }

  void SelectSlot() { selected = true; }
  void UnselectSlot() { selected = false; }
  void SetSelected(bool value) { selected = value; }
  bool IsSelected() const { return selected; }

  void Hide() { Owner().SetActive(false); }
  // Switched on, in a panel that is visible or in none.
  bool IsVisible() const;
  bool IsDrag() const { return is_dragging; }
  UiRect* GetRect() const { return rect; }
  UISlotPanel* GetParent() const { return parent; }

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 protected:
  Ref<UiButton> button;
  bool selected = false;
  bool key_hover = false;  // The gamepad's cursor is on it.

 private:
  void OnDown(const Pointer& pointer);
  void OnUp(const Pointer& pointer);
  void OnExit(const Pointer&);
  void ForgetPress();
  bool IsUnderCursor() const;

  static inline Roster<UISlot> slot_list;

  Ref<UiPointerEvents> evt_trigger;
  Ref<UiRect> rect;
  Ref<UISlotPanel> parent;
  bool is_holding = false;
  bool can_drag = false;
  bool is_dragging = false;
  float holding_timer = 0.0f;
  float double_timer = 0.0f;  // Below 0 while a press would be a double click.
};

}  // namespace pipkin::Thornmere
