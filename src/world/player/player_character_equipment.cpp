// What the character wears: putting on and taking off, bags, and the models that show it.

#include "world/core/item_data.h"
#include "world/core/player_data.h"
#include "world/core/unique_id.h"
#include "world/objects/equip_item.h"
#include "world/player/player_character_inventory.h"

namespace pipkin::Thornmere {
namespace {

// A stack counts as a bag only when it has a uid, since its contents are looked up by that uid.
// Anything else has size 0.
int BagSize(const Stack& stack) {
  const ItemData* item = stack->GetItem();
  return item && !stack->uid.empty() ? item->bag_size : 0;
}

// Only a single piece of equipment can trade places with one that is worn.
bool IsOnePiece(const Stack& stack) {
  return stack && stack->quantity == 1 && stack->GetItem() && stack->GetItem()->type == ItemType::Equipment;
}

// A bag that was put into itself could never be opened again.
bool IsInside(const InventoryData& inventory, const InventoryItemData& bag) {
  return inventory.uid == bag.uid;
}

}  // namespace

void PlayerCharacterInventory::EquipItem(InventoryData* inventory, int slot) {
  const ItemData* item = inventory ? inventory->GetItemData(slot) : nullptr;
  if (item && item->type == ItemType::Equipment) EquipItemTo(inventory, slot, item->equip_slot);
}

// There are two ways to succeed. If the place is free, one unit moves over with its durability and
// uid, and the rest stays: of 3, 2 remain. If it is taken, the two trade places, which needs a
// single piece and an inventory that isn't the worn bag's own.
void PlayerCharacterInventory::EquipItemTo(InventoryData* inventory, int slot, EquipSlot eslot) {
  InventoryData* equipment = EquipData();
  if (!inventory || inventory == equipment || eslot == EquipSlot::None) return;
  if (!inventory->HasItemIn(slot) || !inventory->GetItemData(slot)) return;

  const Stack stack = inventory->GetItem(slot);
  if (!equipment->GetEquippedItemData(eslot)) {
    equipment->EquipItem(eslot, stack->item_id, stack->durability, stack->uid);
    inventory->RemoveItemAt(slot, 1);
  } else if (IsOnePiece(stack) && !IsInside(*inventory, *equipment->GetEquippedItem(eslot))) {
    Exchange(*inventory, slot, eslot);
  }
}

// Tries the main inventory, then the largest other bag. Leaving out the piece itself keeps a bag
// from landing in its own contents. Without room in either, the item stays worn.
void PlayerCharacterInventory::UnequipItem(EquipSlot eslot) {
  const Stack worn = EquipData()->GetEquippedItem(eslot);
  if (!worn) return;
  const Stack bag = BestBagBut(worn);
  InventoryData* other_bag = bag ? InventoryData::Get(InventoryType::Bag, bag->uid) : nullptr;
  for (InventoryData* inventory : {GetInventoryData(), other_bag}) {
    if (!inventory || !inventory->CanTakeItem(worn->item_id, 1)) continue;
    EquipData()->UnequipItem(eslot);
    inventory->AddItem(worn->item_id, 1, worn->durability, worn->uid);
    return;
  }
}

// The target slot decides. If it is empty, or holds the same item below its maximum, it receives
// the piece. If it holds another single piece for the same equip slot, the two trade. With a
// maximum of 1, two pieces of the same item therefore trade rather than stack.
void PlayerCharacterInventory::UnequipItemTo(InventoryData* inventory, EquipSlot eslot, int slot) {
  InventoryData* equipment = EquipData();
  const Stack worn = equipment->GetEquippedItem(eslot);
  const ItemData* item = equipment->GetEquippedItemData(eslot);
  if (!item || !inventory || inventory == equipment || slot < 0 || IsInside(*inventory, *worn)) return;

  const Stack there = inventory->GetItem(slot);
  if (!inventory->HasItemIn(slot) || (there->item_id == item->id && there->quantity < item->inventory_max)) {
    equipment->UnequipItem(eslot);
    inventory->AddItemAt(item->id, slot, 1, worn->durability, worn->uid);
  } else if (IsOnePiece(there) && there->GetItem()->equip_slot == item->equip_slot) {
    Exchange(*inventory, slot, eslot);
  }
}

// The equipment is an inventory whose slot numbers are the EquipSlot values, so a trade is an
// ordinary swap of two slots.
void PlayerCharacterInventory::Exchange(InventoryData& inventory, int slot, EquipSlot eslot) {
  inventory.SwapWith(slot, *EquipData(), static_cast<int>(eslot));
}

void PlayerCharacterInventory::RemoveEquipItem(EquipSlot eslot) {
  const ItemData* item = EquipData()->GetEquippedItemData(eslot);
  if (!item) return;
  EquipData()->UnequipItem(eslot);
  if (const ItemData* container = item->container_data) {
    EquipData()->EquipItem(eslot, container->id, container->durability, UniqueID::GenerateUniqueID());
  }
}

void PlayerCharacterInventory::SwapItems(InventoryData* first, int first_slot, InventoryData* second,
                                         int second_slot) {
  if (first && second) PlayerData::SwapInventoryItems(first, first_slot, second, second_slot);
}

void PlayerCharacterInventory::CombineItems(InventoryData* first, int first_slot, InventoryData* second,
                                            int second_slot) {
  if (!first || !second) return;
  const Stack moved = first->GetItem(first_slot);
  const Stack staying = second->GetItem(second_slot);
  const ItemData* item = first->GetItemData(first_slot);
  // A stack combined with itself would be counted twice, hence the test that the two differ. The
  // sum must stay below the maximum: with 20, 12 and 7 combine, 12 and 8 do not.
  if (item && staying && staying != moved && moved->quantity + staying->quantity < item->inventory_max) {
    PlayerData::CombineInventoryItems(first, first_slot, second, second_slot);
  }
}

void PlayerCharacterInventory::UpdateAllEquippedItemsDurability(bool weapon, float value) {
  for (const auto& [slot, worn] : EquipData()->items) {
    const ItemData* item = worn->GetItem();
    if (item && item->IsWeapon() == weapon && item->durability_type == DurabilityType::UsageCount) {
      worn->durability += value;
    }
  }
}

std::vector<Stack> PlayerCharacterInventory::GetAllEquippedBags() const {
  std::vector<Stack> bags;
  for (const auto& [slot, worn] : EquipData()->items) {
    if (BagSize(worn) > 0) bags.push_back(worn);
  }
  return bags;
}

Stack PlayerCharacterInventory::BestBagBut(const Stack& except) const {
  Stack best;
  for (const Stack& bag : GetAllEquippedBags()) {
    // The strict comparison keeps the earlier of two equal bags: of sizes 10, 20 and 20, the
    // second bag wins. With a null `except`, every bag competes.
    if (bag != except && (!best || BagSize(bag) > BagSize(best))) best = bag;
  }
  return best;
}

EquipAttach* PlayerCharacterInventory::GetEquipAttachment(EquipSlot slot, EquipSide side) const {
  if (slot == EquipSlot::None) return nullptr;
  for (EquipAttach* point : equip_attachments) {
    if (!point || point->slot != slot) continue;
    if (point->side == side || point->side == EquipSide::Default || side == EquipSide::Default) return point;
  }
  return nullptr;
}

EquipItem* PlayerCharacterInventory::GetEquippedWeaponMesh() const {
  return ModelOf(EquipData()->GetEquippedWeapon());
}

EquipItem* PlayerCharacterInventory::GetEquippedItemMesh(EquipSlot slot) const {
  return ModelOf(EquipData()->GetEquippedItem(slot));
}

// Models are kept by item id and not by slot, so two worn pieces of one id share a model. Null
// comes back for an empty slot, for an item OnFrame hasn't reached yet, and for one without a
// model.
EquipItem* PlayerCharacterInventory::ModelOf(const Stack& worn) const {
  const auto found = worn ? equipped_items.find(worn->item_id) : equipped_items.end();
  return found != equipped_items.end() && found->second ? found->second->Find<Thornmere::EquipItem>()
                                                        : nullptr;
}

// Compares the equipment with the models on each frame instead of being told of changes, so a
// piece appears or vanishes whichever way its stack came or went.
void PlayerCharacterInventory::OnFrame() {
  const InventoryData& equipment = *EquipData();
  for (const auto& [slot, worn] : equipment.items) {
    if (!equipped_items.contains(worn->item_id)) EquipAddedItem(worn->item_id);
  }
  for (auto next = equipped_items.begin(); next != equipped_items.end();) {
    // The iterator steps on before the call, because the call takes this entry out of the map and
    // would leave the iterator dangling.
    const std::string& item_id = (next++)->first;
    if (!equipment.HasItem(item_id)) UnequipRemovedItem(item_id);
  }
}

void PlayerCharacterInventory::EquipAddedItem(const std::string& item_id) {
  // The index makes the entry before the checks below, so an early return still leaves the id
  // known to OnFrame.
  Ref<SceneObject>& object = equipped_items[item_id];
  ItemData* item = ItemData::Get(item_id);
  if (!item || !item->equipped_prefab) return;
  object = item->equipped_prefab->Copy(Owner().Position(), kNoRotation);

  auto* model = object->Find<Thornmere::EquipItem>();
  if (!model) return;
  model->data = item;
  model->target = GetEquipAttachment(item->equip_slot, item->equip_side);
  if (model->child_left) model->target_left = GetEquipAttachment(item->equip_slot, EquipSide::Left);
  if (model->child_right) model->target_right = GetEquipAttachment(item->equip_slot, EquipSide::Right);
}

void PlayerCharacterInventory::UnequipRemovedItem(const std::string& item_id) {
  // The id may be a reference to the map's own key, which stays alive in the extracted node. It
  // must be in the map, as an empty node has no mapped value to read.
  const auto entry = equipped_items.extract(item_id);
  if (entry.mapped()) entry.mapped()->Destroy();
}

}  // namespace pipkin::Thornmere
