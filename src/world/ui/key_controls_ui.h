#pragma once

#include "platform/scene/roster.h"

namespace pipkin::Thornmere {

class UISlot;
class UISlotPanel;

// Moves the interface's cursor for one player who is in gamepad mode, and presses the slot under it.
class KeyControlsUI : public Component {
 public:
  static KeyControlsUI* Get(int player_id = 0);
  static std::vector<KeyControlsUI*> GetAll() { return controls_ui_list.All(); }
  static bool Any() { return controls_ui_list.First(); }

  int player_id = 0;
  // Where a move in each direction leads when the cursor is on no slot.
  Ref<UISlotPanel> default_top, default_down, default_left, default_right;
  SERIALISED(player_id, default_top, default_down, default_left, default_right);

  // Along the slot's link in that direction, or else by index. Hidden slots are passed over.
  void Navigate(Vec2 dir) { Navigate(GetFocusedPanel(), dir); }
  void Navigate(UISlotPanel* panel, Vec2 dir);
  void StopNavigate();

  void OnPressSelect();
  void OnPressUse();
  void OnPressCancel();
  void OnPressAttack();

  UISlotPanel* GetFocusedPanel() const;
  UISlot* GetSelectedSlot() const;
  // -1 when no panel has the focus.
  int GetSelectedIndex() const;
  bool IsPanelFocus() const { return GetFocusedPanel(); }
  // The cursor is on a slot that holds an item.
  bool IsPanelFocusItem() const;
  bool IsGamePad() const;

  void OnCreate() override;
  void OnFrame() override;

 private:
  // Links through hidden panels can form a circle, so a move remembers the slots it has left.
  struct Move {
    Vec2 dir;
    std::vector<const UISlot*> passed;
  };

  void NavigateFrom(UISlotPanel* panel, Move& move);
  void NavigateTo(UISlot& slot, Move& move);
  void NavigateAuto(UISlotPanel& panel, Move& move);

  static inline Roster<KeyControlsUI> controls_ui_list;
};

}  // namespace pipkin::Thornmere
