#pragma once

#include "world/ui/ui_panel.h"
#include "world/ui/ui_slot.h"

namespace pipkin::Thornmere {

class ItemSlot;

// A panel of cells. It numbers them, passes their events on as its own, and redraws them a few times a
// second. At most one has the gamepad's focus, for all players together.
class UISlotPanel : public UIPanel {
 public:
  static std::vector<UISlotPanel*> GetAll() { return slot_panels.All(); }
  static UISlotPanel* GetFocusedPanel() { return focused; }
  static void UnfocusAll() { focused = nullptr; }

  float refresh_rate = 0.1f;  // Seconds.
  int slots_per_row = 99;
  std::vector<Ref<UISlot>> slots;
  bool unfocus_when_out = false;  // The gamepad's cursor leaves at the edge, instead of stopping there.
  SERIALISED_AFTER(UIPanel, refresh_rate, slots_per_row, slots, unfocus_when_out);

  int selection_index = 0;  // The `index` of the slot under the gamepad's cursor.

  Event<UISlot&> onClickSlot;
  Event<UISlot&> onRightClickSlot;
  Event<UISlot&> onLongClickSlot;
  Event<UISlot&> onDoubleClickSlot;
  Event<UISlot&> onDragStart;
  Event<UISlot&> onDragEnd;
  Event<UISlot&, UISlot&> onDragTo;
  Event<UISlot&> onPressAccept;
  Event<UISlot&> onPressCancel;
  Event<UISlot&> onPressUse;

  virtual void RefreshPanel() {}
  void SlowUpdate() { RefreshPanel(); }

  void Focus();
  bool IsFocused() const { return GetFocusedPanel() == this; }
  // As the accept key would on that slot.
  void PressSlot(int index);

  // By a slot's `index`, which need not be its place in `slots`.
  UISlot* GetSlot(int index) const;
  UISlot* GetSelectSlot() const { return GetSlot(selection_index); }
  ItemSlot* GetDragSlot() const;
  int CountActiveSlots() const;
  // Both are false when the cursor is on no slot at all.
  bool IsSelectedValid() const;
  bool IsSelectedInvisible() const;

  void OnCreate() override;
  void OnFrame() override;

 protected:
  // Those of `slots` that are present and of this kind.
  template <class Slot = UISlot>
  std::vector<Slot*> Slots() const {
    std::vector<Slot*> found;
    for (UISlot* slot : slots) {
      if (auto* wanted = dynamic_cast<Slot*>(slot)) found.push_back(wanted);
    }
    return found;
  }
  void HideSlots();
  void UnselectSlots();

 private:
  void PassOnEvents(UISlot& slot);

  static inline Roster<UISlotPanel> slot_panels;
  static inline Ref<UISlotPanel> focused;

  float timer = 0.0f;
};

}  // namespace pipkin::Thornmere
