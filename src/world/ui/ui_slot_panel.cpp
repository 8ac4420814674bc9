/*
 * Binds a list of slots into one panel. At creation each slot gets its number and has its events
 * joined to the panel's, so listeners need only the panel. While visible, the panel calls
 * RefreshPanel on a timer for derived classes to redraw. Lookups go by a slot's number and pass
 * over empty places in the list.
 */
#include "world/ui/ui_slot_panel.h"

#include "platform/scene/clock.h"
#include "world/ui/item_slot.h"

namespace pipkin::Thornmere {

void UISlotPanel::OnCreate() {
  UIPanel::OnCreate();
  slot_panels.Join(this);
  for (int i = 0; i < std::ssize(slots); ++i) {
    if (!slots[i]) continue;
    // Empty places still use up a number: a slot, a gap and a slot become 0 and 2.
    slots[i]->index = i;
    PassOnEvents(*slots[i]);
  }
}

void UISlotPanel::PassOnEvents(UISlot& slot) {
  const auto pass_on = [this](auto& from, auto& to) {
    // Holds a reference to the panel's own event, and takes any number of arguments because
    // onDragTo carries two slots.
    from.Join(this, [&to](auto&... concerned) { to.Raise(concerned...); });
  };
  pass_on(slot.onClick, onClickSlot);
  pass_on(slot.onClickRight, onRightClickSlot);
  pass_on(slot.onClickLong, onLongClickSlot);
  pass_on(slot.onClickDouble, onDoubleClickSlot);
  pass_on(slot.onDragStart, onDragStart);
  pass_on(slot.onDragEnd, onDragEnd);
  pass_on(slot.onDragTo, onDragTo);
  pass_on(slot.onPressAccept, onPressAccept);
  pass_on(slot.onPressCancel, onPressCancel);
  pass_on(slot.onPressUse, onPressUse);
}

void UISlotPanel::OnFrame() {
  UIPanel::OnFrame();
  timer += Clock::FrameTime();
  // Time spent hidden is not discarded, so it counts toward the first redraw.
  if (IsVisible() && timer > refresh_rate) {
    timer = 0.0f;
    RefreshPanel();
  }
}

void UISlotPanel::Focus() {
  focused = this;
  // A selection that still matches a slot is kept, even if that slot is hidden.
  if (!GetSelectSlot() && !slots.empty() && slots.front()) selection_index = slots.front()->index;
}

void UISlotPanel::PressSlot(int index) {
  // Raises the panel's event directly, so listeners on the slot's own onPressAccept are not
  // called. An unknown index does nothing.
  if (UISlot* slot = GetSlot(index)) onPressAccept.Raise(*slot);
}

UISlot* UISlotPanel::GetSlot(int index) const {
  const auto found = std::ranges::find_if(slots, [&](UISlot* slot) { return slot && slot->index == index; });
  return found == slots.end() ? nullptr : found->Get();
}

ItemSlot* UISlotPanel::GetDragSlot() const {
  const auto found = std::ranges::find_if(slots, [](UISlot* slot) { return slot && slot->IsDrag(); });
  // Null also when the dragged slot is not an ItemSlot.
  return found == slots.end() ? nullptr : dynamic_cast<ItemSlot*>(found->Get());
}

int UISlotPanel::CountActiveSlots() const {
  return static_cast<int>(
      std::ranges::count_if(slots, [](UISlot* slot) { return slot && slot->Owner().Active(); }));
}

bool UISlotPanel::IsSelectedValid() const {
  const UISlot* slot = GetSelectSlot();
  return slot && slot->IsVisible();
}

bool UISlotPanel::IsSelectedInvisible() const { return GetSelectSlot() && !IsSelectedValid(); }

void UISlotPanel::HideSlots() {
  for (UISlot* slot : Slots()) slot->Hide();
}

void UISlotPanel::UnselectSlots() {
  for (UISlot* slot : Slots()) slot->UnselectSlot();
}

}  // namespace pipkin::Thornmere
