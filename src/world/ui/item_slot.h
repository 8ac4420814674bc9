#pragma once

#include "world/core/inventory_data.h"
#include "world/ui/ui_slot.h"

namespace pipkin {
class Animator;
class Texture;
class UiImage;
class UiText;
}  // namespace pipkin

namespace pipkin::Thornmere {

class CraftData;
class ItemData;

// A cell that shows a stack, a recipe or a cost. It holds what was last drawn, which can lag behind the saved
// game by one refresh of its panel.
class ItemSlot : public UISlot {
 public:
  // The levels of SetFilter.
  static constexpr int kNoFilter = 0;
  static constexpr int kYellowFilter = 1;
  static constexpr int kRedFilter = 2;

  Ref<UiImage> icon;
  Ref<UiText> value;  // The quantity, when above 1.
  // The others are optional.
  Ref<UiText> title;  // While selected.
  Ref<UiText> dura;
  Ref<UiImage> default_icon;  // While empty.
  Ref<UiImage> highlight;
  Ref<UiImage> filter;
  SERIALISED_AFTER(UISlot, icon, value, title, dura, default_icon, highlight, filter);

  // Both switch the slot on, and clear its durability and filter. Null shows an empty cell.
  void SetSlot(CraftData* shown, int count, bool is_selected = false);
  void SetSlotCustom(Texture* sicon, const std::string& caption, int count, bool is_selected = false);
  void SetDurability(int percent, bool show_value);
  void SetFilter(int filter_level);
  void ShowTitle();
  void Select();
  void Unselect();
  void AnimateGain();

  CraftData* GetCraftable() const { return item; }
  // Null also when what it shows is not an item.
  ItemData* GetItem() const;
  int GetQuantity() const { return quantity; }
  float GetDurability() const { return durability; }  // Percent.

  // From the saved game, through its panel; empty or null when that is bound to no inventory.
  std::string GetInventoryUID() const;
  InventoryData* GetInventory() const;
  Stack GetInventoryItem() const;
  // It shows an item, and the inventory still has that item here.
  bool IsCurrent() const;

  void OnStart() override;
  void OnFrame() override;

 private:
  void Draw(Texture* picture, const std::string& caption, bool is_empty);

  Ref<Animator> animator;
  Ref<CraftData> item;
  int quantity = 0;
  float durability = 0.0f;
  float highlight_opacity = 1.0f;
};

// A cell of the equipment panel. Its `index` is the number of its place on the body.
class EquipSlotUI : public ItemSlot {
 public:
  EquipSlot equip_slot = EquipSlot::None;
  SERIALISED_AFTER(ItemSlot, equip_slot);

  void OnStart() override;
};

}  // namespace pipkin::Thornmere
