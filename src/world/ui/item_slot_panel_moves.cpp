// What becomes of two cells when one is brought to the other.

#include "world/core/action.h"
#include "world/core/item_data.h"
#include "world/core/unique_id.h"
#include "world/player/player_character_inventory.h"
#include "world/ui/item_slot_panel.h"

namespace pipkin::Thornmere {
namespace {

bool IsEquipment(const InventoryData& inventory) { return inventory.type == InventoryType::Equipment; }

}  // namespace

// A cell brought to itself puts its stack back down. Two cells with items are tried for combining,
// then for a merge action either way round, and what is left becomes a move of the whole stack or
// of one unit.
void ItemSlotPanel::MergeSlots(ItemSlot& picked, ItemSlot& clicked) {
  if (!current_player) return;
  const bool same_item = picked.GetItem() == clicked.GetItem();
  if (picked.GetItem() && clicked.GetItem()) {
    if (&picked == &clicked) return CancelSelection();
    if (same_item && !limit_one_item) return CombineItems(picked, clicked);
    if (TryMergeAction(picked, clicked) || TryMergeAction(clicked, picked)) return;
  }
  // Stops two cells without an item, and equal stacks that limit_one_item keeps apart.
  if (same_item) return;

  const bool single_units = picked.GetQuantity() <= 1 && clicked.GetQuantity() <= 1;
  // A stack of 5 brought from another inventory to an empty cell of a limiting panel gives one
  // unit. Within one inventory it moves whole, and 1 against 0 or 1 is swapped, as there is
  // nothing to split.
  if (single_units || !limit_one_item || picked.GetInventory() == clicked.GetInventory()) {
    SwapItems(picked, clicked);
  } else {
    SetOneItem(picked, clicked);
  }
}

bool ItemSlotPanel::TryMergeAction(ItemSlot& acting, ItemSlot& other) {
  // Needs an item in both cells and a player, which MergeSlots has checked.
  MAction* action = acting.GetItem()->FindMergeAction(other.GetItem());
  const bool possible = action && acting.IsCurrent() && other.IsCurrent() &&
                        action->CanDoAction(*current_player, acting, other);
  if (possible) DoMergeAction(*action, acting, other);
  return possible;
}

void ItemSlotPanel::DoMergeAction(MAction& action, ItemSlot& acting, ItemSlot& other) {
  if (!current_player || !acting.IsCurrent() || !other.IsCurrent()) return;
  action.DoAction(*current_player, acting, other);
  CancelPlayerSelection();
}

void ItemSlotPanel::CombineItems(ItemSlot& from, ItemSlot& to) {
  InventoryData* source = from.GetInventory();
  InventoryData* target = to.GetInventory();
  // Returns before CancelPlayerSelection, so a refused combination leaves the stack picked up.
  if (!source || !target || !current_player || IsEquipment(*source) || IsEquipment(*target)) return;
  current_player->Inventory()->CombineItems(source, from.index, target, to.index);
  CancelPlayerSelection();
}

void ItemSlotPanel::SwapItems(ItemSlot& from, ItemSlot& to) {
  InventoryData* source = from.GetInventory();
  InventoryData* target = to.GetInventory();
  if (!source || !target || !current_player) return;
  if (!TryEquipmentMove(from, to))
    current_player->Inventory()->SwapItems(source, from.index, target, to.index);
  CancelPlayerSelection();
}

void ItemSlotPanel::SetOneItem(ItemSlot& from, ItemSlot& to) {
  const Stack stack = from.GetInventoryItem();
  InventoryData* target = to.GetInventory();
  if (!stack || stack->quantity < 1 || !target || !current_player) return;
  // The cell may have been filled since it was drawn, and would then refuse a unit that is already gone.
  if (to.GetCraftable() || to.GetInventoryItem()) return;

  // Taken before the removal, since both the uid and the selection depend on the count as it was.
  const bool is_last = stack->quantity == 1;
  if (!TryEquipmentMove(from, to)) {
    // The last unit takes the uid of the stack along. A unit split from 3 gets a new one, because
    // the 2 that stay keep theirs.
    const std::string uid = is_last ? stack->uid : UniqueID::GenerateUniqueID();
    from.GetInventory()->RemoveItemAt(from.index, 1);
    target->AddItemAt(stack->item_id, to.index, 1, stack->durability, uid);
  }
  // The rest of a stack stays picked up, to be dealt out tap by tap.
  if (is_last) CancelPlayerSelection();
}

// An item goes to its own place on the body, whichever cell of the equipment it is brought to.
bool ItemSlotPanel::TryEquipmentMove(ItemSlot& from, ItemSlot& to) {
  // The player and both inventories are dereferenced here, so callers must check them first.
  PlayerCharacterInventory& carried = *current_player->Inventory();
  if (IsEquipment(*to.GetInventory())) {
    carried.EquipItem(from.GetInventory(), from.index);
    return true;
  }
  // Taking an item off needs its place on the body, which EquipSlotUI carries; from another kind
  // of cell the caller makes its ordinary move.
  const auto* worn = dynamic_cast<EquipSlotUI*>(&from);
  if (!worn || !IsEquipment(*from.GetInventory())) return false;
  carried.UnequipItemTo(to.GetInventory(), worn->equip_slot, to.index);
  return true;
}

void ItemSlotPanel::UseItem(ItemSlot& slot, int quantity) {
  InventoryData* inventory = slot.GetInventory();
  // The cell goes on showing the old count until it is next drawn.
  if (inventory && current_player) inventory->RemoveItemAt(slot.index, quantity);
}

}  // namespace pipkin::Thornmere
