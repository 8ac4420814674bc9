/*
 * Draws one recipe with its result, its costs and a craft button, and starts the crafting.
 * ShowData sets the recipe, and a timer redraws it while the panel is visible, so that the red
 * marks and the button follow what the player gains, loses or walks up to. Hide clears the recipe,
 * without which a refresh or a click does nothing.
 */
#include "world/ui/craft_info_panel.h"

#include "platform/base/log.h"
#include "platform/scene/clock.h"
#include "platform/ui/controls.h"
#include "world/core/item_data.h"
#include "world/player/player_character_craft.h"
#include "world/player/player_character_inventory.h"
#include "world/ui/item_slot.h"
#include "world/ui/parts.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kRefreshSeconds = 0.5f;

// Fills the cost slots in order, for as long as there are any.
class CostLines {
 public:
  explicit CostLines(const std::vector<Ref<ItemSlot>>& slots) : slots_(slots) {
    for (ItemSlot* slot : slots_) {
      // All are hidden first, so that no line is left over from a recipe with more costs.
      if (slot) slot->Hide();
    }
  }

  void Add(CraftData* thing, int count, bool met) {
    if (ItemSlot* slot = Next()) {
      slot->SetSlot(thing, count);
      Mark(*slot, met);
    }
  }

  void Add(const GroupData* group, int count, bool met) {
    if (ItemSlot* slot = Next()) {
      slot->SetSlotCustom(group->icon, group->title, count);
      Mark(*slot, met);
    }
  }

 private:
  // A null entry still uses up its place: the cost that falls on it goes unshown, and the next one
  // takes the next slot.
  ItemSlot* Next() { return used_ < slots_.size() ? slots_[used_++].Get() : nullptr; }

  static void Mark(ItemSlot& slot, bool met) {
    slot.SetFilter(met ? ItemSlot::kNoFilter : ItemSlot::kRedFilter);
    slot.ShowTitle();
  }

  // Only a reference, so the panel's list must outlive this object.
  const std::vector<Ref<ItemSlot>>& slots_;
  size_t used_ = 0;
};

}  // namespace

void CraftInfoPanel::OnCreate() {
  UIPanel::OnCreate();
  panel_list.Join(this);
  FindDisplay(Owner());
  if (!GetParentUI()) Log::Error("Warning: Missing PlayerUI script as parent of {}", Owner().name);
}

void CraftInfoPanel::OnFrame() {
  UIPanel::OnFrame();
  update_timer += Clock::FrameTime();
  if (update_timer <= kRefreshSeconds) return;
  // The excess is dropped, not carried over: frames of 0.2 s redraw at 0.6 s and then count from
  // zero again.
  update_timer = 0.0f;
  if (IsVisible()) RefreshPanel();
}

void CraftInfoPanel::ShowData(CraftData* item) {
  data = item;
  RefreshPanel();
  if (slot) slot->AnimateGain();
  Show();
}

void CraftInfoPanel::Hide(bool instant) {
  UIPanel::Hide(instant);
  // The recipe list compares a clicked recipe with GetData. If the old one stayed here, clicking
  // it again would hide the closed panel instead of opening it.
  data = nullptr;
}

void CraftInfoPanel::RefreshPanel() {
  if (!data) return;
  if (slot) slot->SetSlot(data, data->craft_quantity, true);
  Parts::Write(title, data->title);
  Parts::Write(desc, data->desc);
  PlayerCharacter* player = DisplayPlayer();
  if (!player) return;
  DrawCosts(*player);
  if (craft_btn) craft_btn->interactable = player->Crafting()->CanCraft(data);
}

// Each line is judged alone, so a filler looks met by the very items that the line before it claims.
void CraftInfoPanel::DrawCosts(PlayerCharacter& player) {
  const PlayerCharacterInventory& carried = *player.Inventory();
  const CraftCostData cost = data->GetCraftCost();
  CostLines lines(craft_slots);
  for (const auto& [item, count] : cost.craft_items) lines.Add(item, count, carried.HasItem(item, count));
  for (const auto& [group, count] : cost.craft_fillers) {
    lines.Add(group, count, carried.HasItemInGroup(group, count));
  }
  for (const auto& [thing, count] : cost.craft_requirements) {
    lines.Add(thing, count, player.Crafting()->CountRequirements(thing) >= count);
  }
  if (const GroupData* near = cost.craft_near) {
    // Equipment that belongs to the group counts as being near it.
    lines.Add(near, 1, player.IsNearGroup(near) || player.EquipData()->HasItemInGroup(near));
  }
}

void CraftInfoPanel::OnClickCraft() {
  const PlayerCharacter* player = DisplayPlayer();
  // Asked again because the button's state can be half a second old, and because the gamepad's
  // accept comes here without looking at the button.
  if (!player || !data || !player->Crafting()->CanCraft(data)) return;
  // Must come before Hide, which clears the recipe.
  player->Crafting()->StartCraftingOrBuilding(data);
  if (craft_btn) craft_btn->interactable = false;
  Hide();
}

}  // namespace pipkin::Thornmere
