/*
 * Moves items between the ground, the saved inventories and the world. The ways to gain an item
 * end in one overload, which either stores the units or leaves them to SpillIfNoRoom to drop or
 * build. Using works through Carried in its fixed order and leaves containers by the same
 * store-or-spill route, except for worn pieces, whose container takes their place. The inventories
 * are fetched afresh rather than kept, so a change of bag counts at once. Used units are removed
 * before their containers are put in.
 */
#include "world/player/player_character_inventory.h"

#include "platform/audio/sound_clip.h"
#include "world/core/attribute_data.h"
#include "world/core/player_data.h"
#include "world/core/unique_id.h"
#include "world/creatures/character.h"
#include "world/objects/buildable.h"
#include "world/objects/construction.h"
#include "world/objects/equip_item.h"
#include "world/objects/item.h"
#include "world/objects/plant.h"
#include "world/player/player_character_attribute.h"
#include "world/player/player_character_craft.h"
#include "world/player/the_audio.h"
#include "world/ui/item_markers.h"
#include "world/ui/player_ui.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kTakeSeconds = 0.4f;

// Returns the slot.
int AddNew(InventoryData& inventory, const ItemData& item, int quantity) {
  return inventory.AddItem(item.id, quantity, item.durability, UniqueID::GenerateUniqueID());
}

// The definition of the stack in a slot; null when there is nothing to act on.
ItemData* ItemIn(const InventoryData* inventory, int slot) {
  return inventory && inventory->HasItemIn(slot) ? inventory->GetItemData(slot) : nullptr;
}

}  // namespace

void PlayerCharacterInventory::OnCreate() {
  PlayerCompanion::OnCreate();
  for (EquipAttach* point : Owner().FindAllInChildren<EquipAttach>()) equip_attachments.push_back(point);
}

void PlayerCharacterInventory::OnStart() {
  // Asked first, because the lines below already use the inventory of a new player, and it may
  // exist from then on. The sizes are set on every start, so a loaded game follows the current
  // setting.
  const bool is_new = !PlayerData::Get()->HasInventory(character->player_id);
  GetInventoryData()->size = inventory_size;
  EquipData()->size = InventoryData::kUsualSize;
  if (!is_new) return;
  for (const ItemData* item : starting_items) {
    if (item) AddNew(*GetInventoryData(), *item, 1);
  }
}

InventoryData* PlayerCharacterInventory::GetInventoryData() const {
  return InventoryData::Get(InventoryType::Inventory, character->player_id);
}

InventoryData* PlayerCharacterInventory::EquipData() const {
  return InventoryData::GetEquip(InventoryType::Equipment, character->player_id);
}

// Only the largest worn bag counts. With bags of 10 and 20 worn, what lies in the smaller is
// neither counted nor used up until that bag becomes the best.
InventoryData* PlayerCharacterInventory::BagData() const {
  const Stack bag = GetBestEquippedBag();
  return bag ? InventoryData::Get(InventoryType::Bag, bag->uid) : nullptr;
}

std::vector<InventoryData*> PlayerCharacterInventory::Carried() const {
  std::vector<InventoryData*> carried{GetInventoryData(), EquipData(), BagData()};
  std::erase(carried, nullptr);
  return carried;
}

InventoryData* PlayerCharacterInventory::GetValidInventory(const ItemData* item, int quantity) const {
  if (!item) return nullptr;
  for (InventoryData* inventory : {GetInventoryData(), BagData()}) {
    if (inventory && inventory->CanTakeItem(item->id, quantity)) return inventory;
  }
  return nullptr;
}

void PlayerCharacterInventory::TakeItem(Item* item) {
  if (item) TakeItem(GetValidInventory(item->data, item->quantity), item);
}

// Taking works in two steps. The check here only decides whether the character starts. The item
// moves when the action ends, and PickUp checks again because the room or the item may be gone by
// then.
void PlayerCharacterInventory::TakeItem(InventoryData* inventory, Item* item) {
  if (character->IsDoingAction() || !CanPickUp(inventory, item)) return;
  character->FaceTorward(item->Owner().Position());
  onTakeItem.Raise(item);
  // The inventory is remembered by uid and looked up again at the end, and the item is held by a
  // Ref, since a plain pointer to either could be stale by then.
  character->TriggerAction(kTakeSeconds, [this, key = inventory->uid, item = Ref(item)] {
    PickUp(PlayerData::Get()->inventories.Find(key), item);
  });
}

void PlayerCharacterInventory::AutoTakeItem(Item* item) {
  if (item) AutoTakeItem(GetValidInventory(item->data, item->quantity), item);
}

void PlayerCharacterInventory::AutoTakeItem(InventoryData* inventory, Item* item) {
  if (!character->IsDoingAction()) PickUp(inventory, item);
}

bool PlayerCharacterInventory::CanPickUp(const InventoryData* inventory, const Item* item) const {
  // One that was taken earlier in this frame is still there until the frame ends.
  return inventory && item && item->data && !item->Owner().Doomed() &&
         inventory->CanTakeItem(item->data->id, item->quantity);
}

void PlayerCharacterInventory::PickUp(InventoryData* inventory, Item* item) {
  if (!CanPickUp(inventory, item)) return;
  const DroppedItemData* record = item->SaveData();
  // Without a saved record the item counts as new, with the durability of its definition.
  const float durability = record ? record->durability : item->data->durability;
  const int slot = inventory->AddItem(item->data->id, item->quantity, durability, item->GetUID());
  ItemTakeFX::DoTakeFX(item->Owner().Position(), item->data, inventory->type, slot);
  item->TakeItem();
}

void PlayerCharacterInventory::GainItem(ItemData* item, int quantity) {
  GainItem(item, quantity, Owner().Position());
}

void PlayerCharacterInventory::GainItem(ItemData* item, int quantity, const Vec3& source) {
  GainItem(GetValidInventory(item, quantity), item, quantity, source);
}

void PlayerCharacterInventory::GainItem(InventoryData* inventory, ItemData* item, int quantity) {
  GainItem(inventory, item, quantity, Owner().Position());
}

void PlayerCharacterInventory::GainItem(InventoryData* inventory, ItemData* item, int quantity,
                                        const Vec3& source) {
  // Past this line the inventory isn't null, because SpillIfNoRoom treats null as no room.
  if (!item || SpillIfNoRoom(inventory, *item, quantity)) return;
  int slot = static_cast<int>(item->equip_slot);
  if (inventory->type == InventoryType::Equipment) {
    inventory->EquipItem(item->equip_slot, item->id, item->durability, UniqueID::GenerateUniqueID());
  } else {
    slot = AddNew(*inventory, *item, quantity);
  }
  ItemTakeFX::DoTakeFX(source, item, inventory->type, slot);
}

bool PlayerCharacterInventory::SpillIfNoRoom(const InventoryData* inventory, ItemData& item, int quantity) {
  if (inventory && inventory->CanTakeItem(item.id, quantity)) return false;
  // Droppable items land together in one call, while others are built unit by unit: 3 of them mean
  // three calls of SetUp.
  if (item.CanBeDropped()) {
    Item::Create(&item, character->GetPosition(), quantity);
  } else {
    for (int unit = 0; unit < quantity; ++unit) SetUp(item, item.durability);
  }
  return true;
}

void PlayerCharacterInventory::UseItem(ItemData* item, int quantity) {
  if (!item) return;
  // The quantity runs on from one inventory to the next. With 5 wanted, and 3 in the main one, 1
  // worn and 4 in the bag, the main one gives 3, the worn piece goes, and the bag gives 1.
  for (InventoryData* inventory : Carried()) {
    // One at a time, so that each container can go into the slot that its unit has just freed.
    for (; quantity > 0 && inventory->HasItem(item->id); --quantity) UseItem(inventory, item, 1);
  }
}

void PlayerCharacterInventory::UseItem(InventoryData* inventory, ItemData* item, int quantity) {
  if (!inventory || !item) return;
  if (inventory == EquipData()) {
    // Goes over the keys and not the stacks, as RemoveEquipItem takes entries out of the map and
    // may put containers in. The countdown is reached only for a matching slot, so other pieces
    // don't use it up.
    for (const int slot : inventory->items.Keys()) {
      if (inventory->IsItemIn(item->id, slot) && quantity-- > 0) RemoveEquipItem(EquipSlot{slot});
    }
    return;
  }
  // Capped at what is there, so that no container appears for a unit that wasn't: 5 asked of 3
  // leaves 3 containers.
  const int used = std::min(quantity, inventory->CountItem(item->id));
  inventory->RemoveItem(item->id, used);
  LeaveContainers(*inventory, *item, used);
}

void PlayerCharacterInventory::UseItemInGroup(const GroupData* group, int quantity) {
  if (!group) return;
  for (InventoryData* inventory : Carried()) {
    for (; quantity > 0 && inventory->HasItemInGroup(group); --quantity) UseItemInGroup(inventory, group, 1);
  }
}

void PlayerCharacterInventory::UseItemInGroup(InventoryData* inventory, const GroupData* group,
                                              int quantity) {
  if (!inventory || !group) return;
  // Chosen first and used afterwards, because UseItem changes the stacks that the loop walks over.
  // For 5 units and stacks of 3 and 4, it picks 3 and 2. Units of one item are added up, and
  // UseItem then takes them by id, not by slot.
  OrderedMap<ItemData*, int> chosen;
  for (const auto& [slot, stack] : inventory->items) {
    ItemData* item = stack->GetItem();
    const int units = std::min(quantity, stack->quantity);
    if (units <= 0 || !item || !item->HasGroup(group)) continue;
    chosen[item] += units;
    quantity -= units;
  }
  for (const auto& [item, units] : chosen) UseItem(inventory, item, units);
}

void PlayerCharacterInventory::LeaveContainers(InventoryData& inventory, const ItemData& item, int quantity) {
  ItemData* container = item.container_data;
  if (!container || quantity <= 0 || SpillIfNoRoom(&inventory, *container, quantity)) return;
  AddNew(inventory, *container, quantity);
}

void PlayerCharacterInventory::EatItem(InventoryData* inventory, int slot) {
  const ItemData* food = ItemIn(inventory, slot);
  if (!food || food->type != ItemType::Consumable) return;
  // Removed before the container is added, so that the last unit of a stack frees a slot for it
  // even when all the others are full.
  inventory->RemoveItemAt(slot, 1);
  LeaveContainers(*inventory, *food, 1);
  character->StopSleep();

  PlayerCharacterAttribute& attributes = *character->Attributes();
  attributes.AddAttribute(AttributeType::Health, static_cast<float>(food->eat_hp));
  attributes.AddAttribute(AttributeType::Hunger, static_cast<float>(food->eat_hunger));
  attributes.AddAttribute(AttributeType::Thirst, static_cast<float>(food->eat_thirst));
  attributes.AddAttribute(AttributeType::Happiness, static_cast<float>(food->eat_happiness));
  for (const BonusEffectData* bonus : food->eat_bonus) {
    if (bonus) character->Data()->AddTimedBonus(bonus->type, bonus->value, food->eat_bonus_duration);
  }
}

void PlayerCharacterInventory::DropItem(InventoryData* inventory, int slot) {
  ItemData* item = ItemIn(inventory, slot);
  if (!item) return;
  if (item->CanBeDropped()) {
    const Stack stack = inventory->GetItem(slot);
    Item* dropped =
        Item::Create(item, character->GetPosition(), stack->quantity, stack->durability, stack->uid);
    // The stack leaves the inventory only once the item exists in the world, so a failed drop
    // loses nothing.
    if (!dropped) return;
    inventory->RemoveItemAt(slot, stack->quantity);
    CancelSelection();
    onDropItem.Raise(dropped);
  } else if (item->CanBeBuilt()) {
    BuildItem(inventory, slot);
  }
}

void PlayerCharacterInventory::BuildItem(InventoryData* inventory, int slot) {
  const ItemData* item = ItemIn(inventory, slot);
  if (!item) return;
  // A unit is spent only when something was really built. The selection is cancelled either way.
  if (SetUp(*item, inventory->GetItem(slot)->durability)) inventory->RemoveItemAt(slot, 1);
  CancelSelection();
}

// The first definition present wins, in the order construction, plant, character. Only a
// construction takes over the durability, and only if it has a saved record and the item has
// durability at all.
bool PlayerCharacterInventory::SetUp(const ItemData& item, float durability) {
  PlayerCharacterCraft& craft = *character->Crafting();
  Craftable* built = nullptr;
  if (item.construction_data) {
    Construction* construction = craft.CraftConstruction(item.construction_data, false);
    BuiltConstructionData* record = construction ? construction->SaveData() : nullptr;
    if (record && item.HasDurability()) record->durability = durability;
    built = construction;
  } else if (item.plant_data) {
    built = craft.CraftPlant(item.plant_data, 0, false);
  } else if (item.character_data) {
    built = craft.CraftCharacter(item.character_data, false);
  }

  const Buildable* buildable = built ? built->GetBuildable() : nullptr;
  if (buildable) TheAudio::SFX("craft", buildable->build_audio, TheAudio::kEffectVolume);
  return built;
}

void PlayerCharacterInventory::CancelSelection() const {
  if (PlayerUI* hud = PlayerUI::Get(character->player_id)) hud->CancelSelection();
}

// Worn pieces count as well. UseItem goes through the same inventories, so what HasItem promises
// is what UseItem can take.
int PlayerCharacterInventory::CountItem(const ItemData* item) const {
  if (!item) return 0;
  int count = 0;
  for (const InventoryData* inventory : Carried()) count += inventory->CountItem(item->id);
  return count;
}

int PlayerCharacterInventory::CountItemInGroup(const GroupData* group) const {
  int count = 0;
  for (const InventoryData* inventory : Carried()) count += inventory->CountItemInGroup(group);
  return count;
}

Stack PlayerCharacterInventory::GetFirstItemInGroup(const GroupData* group) const {
  for (const InventoryData* inventory : Carried()) {
    if (Stack stack = inventory->GetFirstItemInGroup(group)) return stack;
  }
  return nullptr;
}

// The equipment is left out, since GetValidInventory never offers it for new items.
bool PlayerCharacterInventory::HasEmptySlot() const {
  const InventoryData* bag = BagData();
  return GetInventoryData()->HasEmptySlot() || (bag && bag->HasEmptySlot());
}

}  // namespace pipkin::Thornmere
