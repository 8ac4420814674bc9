/*
 * Draws one cell from what its panel hands it, and answers questions about the stack behind it.
 * SetSlot and SetSlotCustom store the new state first and then share Draw, which reads it; OnFrame
 * keeps the highlight in step with selection and hover. The inventory getters go through the
 * parent panel, so they read the saved game rather than what was drawn, and IsCurrent compares the
 * two.
 */
#include "world/ui/item_slot.h"

#include "platform/animation/animator.h"
#include "world/core/item_data.h"
#include "world/ui/item_slot_panel.h"
#include "world/ui/parts.h"
#include "world/ui/the_ui.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kHoverOpacity = 0.8f;  // Of that of a selected slot.

const ItemSlotPanel* PanelOf(const ItemSlot& slot) { return dynamic_cast<ItemSlotPanel*>(slot.GetParent()); }

}  // namespace

void ItemSlot::OnStart() {
  UISlot::OnStart();
  animator = Sibling<Animator>();
  // Kept before OnFrame starts to overwrite it: an opacity of 0.5 stays 0.5 when selected and
  // becomes 0.4 under hover.
  if (highlight) highlight_opacity = highlight->color.a;
  Parts::Switch(highlight, false);
  Parts::Switch(dura, false);
}

void ItemSlot::OnFrame() {
  UISlot::OnFrame();
  if (!highlight) return;
  highlight->SetEnabled(selected || key_hover);
  highlight->color.a = selected ? highlight_opacity : highlight_opacity * kHoverOpacity;
}

void ItemSlot::SetSlot(CraftData* shown, int count, bool is_selected) {
  // Compared before the fields are overwritten, so that a refresh with the same item and count
  // does not fire the animation again.
  const bool changed = shown != item || count != quantity;
  item = shown;
  quantity = shown ? count : 0;
  selected = shown && is_selected;
  Draw(shown ? shown->icon.Get() : nullptr, shown ? shown->title : "", !shown);
  if (shown && changed) AnimateGain();
}

void ItemSlot::SetSlotCustom(Texture* sicon, const std::string& caption, int count, bool is_selected) {
  item = nullptr;
  quantity = count;
  selected = is_selected;
  Draw(sicon, caption, false);
}

void ItemSlot::Draw(Texture* picture, const std::string& caption, bool is_empty) {
  Parts::Picture(icon, picture);
  Parts::Switch(default_icon, is_empty);
  Parts::Write(value, std::to_string(quantity));
  Parts::Switch(value, quantity > 1);
  Parts::Write(title, caption);
  Parts::Switch(title, selected);
  // Both are cleared here, so a caller that wants either must set it after SetSlot, as
  // ItemSlotPanel::DrawStack does.
  SetDurability(0, false);
  SetFilter(kNoFilter);
  Owner().SetActive(true);
}

void ItemSlot::SetDurability(int percent, bool show_value) {
  durability = static_cast<float>(percent);
  Parts::Switch(dura, show_value);
  Parts::Write(dura, std::to_string(percent) + "%");
}

void ItemSlot::SetFilter(int filter_level) {
  Parts::Switch(filter, filter_level > kNoFilter);
  if (const TheUI* ui = TheUI::Get(); ui && filter) {
    filter->color = filter_level >= kRedFilter ? ui->filter_red : ui->filter_yellow;
  }
}

void ItemSlot::ShowTitle() { Parts::Switch(title, true); }

void ItemSlot::Select() {
  selected = true;
  ShowTitle();
}

void ItemSlot::Unselect() {
  selected = false;
  Parts::Switch(title, false);
}

void ItemSlot::AnimateGain() {
  if (animator) animator->Fire("Gain");
}

ItemData* ItemSlot::GetItem() const { return CraftData::GetItem(item); }

std::string ItemSlot::GetInventoryUID() const {
  const ItemSlotPanel* panel = PanelOf(*this);
  return panel ? panel->GetInventoryUID() : "";
}

InventoryData* ItemSlot::GetInventory() const {
  const ItemSlotPanel* panel = PanelOf(*this);
  return panel ? panel->GetInventory() : nullptr;
}

Stack ItemSlot::GetInventoryItem() const {
  const InventoryData* inventory = GetInventory();
  return inventory ? inventory->GetItem(index) : nullptr;
}

// Compares items, not quantities: a cell drawn with 5 units stays current when the inventory holds
// 3 of the same item.
bool ItemSlot::IsCurrent() const {
  const Stack stack = GetInventoryItem();
  return stack && GetItem() && stack->GetItem() == GetItem();
}

void EquipSlotUI::OnStart() {
  ItemSlot::OnStart();
  // GetInventoryItem looks up by index, so this number leads it to the stack worn in that place.
  index = static_cast<int>(equip_slot);
}

}  // namespace pipkin::Thornmere
