/*
 * Stores stacks by slot number and handles adding, removing, swapping, wear and equipment. AddItem
 * picks a slot through SlotFor and hands over to AddItemAt, while RemoveItem walks the stacks and
 * hands over to RemoveItemAt, so the rules for merging and for emptying a slot each live in one
 * place. The walks over `items` use each stack without a null check, so an empty slot must be
 * removed from the map and never left holding null.
 */
#include "world/core/inventory_data.h"

#include "platform/scene/clock.h"
#include "world/core/item_data.h"
#include "world/core/player_data.h"
#include "world/core/unique_id.h"

namespace pipkin::Thornmere {
namespace {

constexpr int kStackLimitWithoutDefinition = 999;
constexpr int kMostUnits = std::numeric_limits<int>::max();

Stack NewStack(InventoryItemData values) { return std::make_shared<InventoryItemData>(std::move(values)); }

bool IsInGroup(const InventoryItemData& stack, const GroupData* group) {
  const ItemData* item = stack.GetItem();
  return item && item->HasGroup(group);
}

}  // namespace

ItemData* InventoryItemData::GetItem() const { return ItemData::Get(item_id); }

InventoryData* InventoryData::Get(InventoryType type, const std::string& key) {
  return PlayerData::Get()->GetInventory(type, key);
}

InventoryData* InventoryData::Get(InventoryType type, int player_id) {
  return PlayerData::Get()->GetInventory(type, player_id);
}

InventoryData* InventoryData::GetEquip(InventoryType type, int player_id) {
  return PlayerData::Get()->GetEquipInventory(type, player_id);
}

bool InventoryData::Exists(const std::string& key) { return PlayerData::Get()->HasInventory(key); }

// Has to run before anything walks `items`, since the counts and searches would follow a null
// stack.
void InventoryData::FixData() {
  for (int slot : items.Keys()) {
    if (!GetItem(slot)) items.Remove(slot);
  }
}

int InventoryData::SlotFor(const std::string& item_id, int quantity) const {
  const ItemData* item = ItemData::Get(item_id);
  // Asks for a stack that still has room for the whole amount. With a limit of 20 and 5 to add, a
  // stack of 15 qualifies and one of 16 is passed over.
  return GetFirstItemSlot(item_id, (item ? item->inventory_max : kStackLimitWithoutDefinition) - quantity);
}

int InventoryData::AddItem(const std::string& item_id, int quantity, float durability,
                           const std::string& uid) {
  if (quantity <= 0 || item_id.empty()) return kNoSlot;
  const int slot = SlotFor(item_id, quantity);
  // When there is no room the slot is kNoSlot, which AddItemAt turns away because it is negative,
  // so the caller gets kNoSlot and nothing has changed.
  AddItemAt(item_id, slot, quantity, durability, uid);
  return slot;
}

bool InventoryData::CanTakeItem(const std::string& item_id, int quantity) const {
  return SlotFor(item_id, quantity) != kNoSlot;
}

void InventoryData::AddItemAt(const std::string& item_id, int slot, int quantity, float durability,
                              const std::string& uid) {
  if (quantity <= 0 || slot < 0 || item_id.empty()) return;
  // Merging weighs durability by units: 2 units at 10 joined by 1 unit at 4 give (20 + 4) / 3 = 8
  // for all three.
  if (const Stack old = GetItem(slot); old && old->quantity > 0) {
    if (old->item_id != item_id) return;
    // A saved stack may hold anything, and the sum must not wrap round.
    durability = (old->durability * old->quantity + durability * quantity) /
                 (static_cast<float>(old->quantity) + static_cast<float>(quantity));
    // Added in 64 bits and capped at the largest int.
    quantity = static_cast<int>(std::min<int64_t>(int64_t{quantity} + old->quantity, kMostUnits));
  }
  items[slot] = NewStack({item_id, quantity, durability, uid});
}

void InventoryData::RemoveItemAt(int slot, int quantity) {
  if (slot < 0 || quantity < 0 || !HasItemIn(slot)) return;
  const Stack old = GetItem(slot);
  // Taking 5 from a stack of 3 empties the slot; taking 2 leaves 1 unit, with the same durability
  // and uid.
  if (old->quantity <= quantity) return items.Remove(slot);
  items[slot] = NewStack({old->item_id, old->quantity - quantity, old->durability, old->uid});
}

void InventoryData::RemoveItem(const std::string& item_id, int quantity) {
  if (item_id.empty()) return;
  // The id may be that of a stack which is about to go.
  const std::string wanted = item_id;
  for (int slot : items.Keys()) {
    if (quantity <= 0) return;
    if (!IsItemIn(wanted, slot)) continue;
    // One request can span several stacks: removing 5 from stacks of 3 and 4 takes 3, then 2, and
    // leaves 2 in the second.
    const int taken = std::min(quantity, GetItem(slot)->quantity);
    RemoveItemAt(slot, taken);
    quantity -= taken;
  }
}

void InventoryData::SwapWith(int slot, InventoryData& other, int other_slot) {
  // Both stacks are read before either slot is written, which also makes this work within one
  // inventory. Stacks move whole, without merging, and keep their uid.
  const Stack mine = GetItem(slot);
  const Stack theirs = other.GetItem(other_slot);
  items[slot] = theirs;
  other.items[other_slot] = mine;
  // The assignment above has put null in the slot if the other side was empty, so the entry is
  // removed.
  if (!theirs) items.Remove(slot);
  if (!mine) other.items.Remove(other_slot);
}

void InventoryData::AddItemDurability(int slot, float value) {
  // Removes nothing at zero; UpdateAllDurability collects spent stacks on its next pass.
  if (const Stack stack = GetItem(slot)) stack->durability += value;
}

void InventoryData::UpdateAllDurability(float game_speed) {
  // Seconds times game hours a second: a frame of 0.02 s at a speed of 0.5 wears 0.01 hours.
  const float hours = Clock::FrameTime() * game_speed;
  // Spent slots are only noted during the walk, because removing or adding entries would disturb
  // the map being iterated.
  std::vector<int> spent;
  for (const auto& [slot, stack] : items) {
    const ItemData* item = stack->GetItem();
    if (!item) continue;
    // UsageTime wears only in an Equipment inventory, so the same item keeps its durability in a
    // bag or a chest. Spoilage wears in all of them.
    const bool in_use =
        item->durability_type == DurabilityType::UsageTime && type == InventoryType::Equipment;
    if (in_use || item->durability_type == DurabilityType::Spoilage) stack->durability -= hours;
    // Tested for items that lost nothing this frame too, so one worn down by use is also collected
    // here.
    if (item->HasDurability() && stack->durability <= 0.0f) spent.push_back(slot);
  }
  for (int slot : spent) {
    // Holding the stack keeps its item and quantity readable after its slot is gone.
    const Stack stack = GetItem(slot);
    RemoveItemAt(slot, stack->quantity);
    // The container takes the freed slot in equal number, so 3 spent units leave 3 containers,
    // with the container's own starting durability and a new uid. The definition can't be null, as
    // stacks without one were skipped above.
    if (const ItemData* container = stack->GetItem()->container_data) {
      AddItemAt(container->id, slot, stack->quantity, container->durability, UniqueID::GenerateUniqueID());
    }
  }
}

void InventoryData::EquipItem(EquipSlot equip_slot, const std::string& item_id, float durability,
                              const std::string& uid) {
  items[static_cast<int>(equip_slot)] = NewStack({item_id, 1, durability, uid});
}

ItemData* InventoryData::GetItemData(int slot) const {
  const Stack stack = GetItem(slot);
  return stack ? stack->GetItem() : nullptr;
}

bool InventoryData::HasItemIn(int slot) const {
  const Stack stack = GetItem(slot);
  return stack && stack->quantity > 0;
}

bool InventoryData::IsItemIn(const std::string& item_id, int slot) const {
  return HasItemIn(slot) && GetItem(slot)->item_id == item_id;
}

int InventoryData::CountItem(const std::string& item_id) const {
  int count = 0;
  for (const auto& [slot, stack] : items) {
    // Sums over all stacks, so 3 and 4 units in two slots count as 7.
    if (stack->item_id == item_id) count += stack->quantity;
  }
  return count;
}

int InventoryData::CountItemInGroup(const GroupData* group) const {
  int count = 0;
  for (const auto& [slot, stack] : items) {
    if (IsInGroup(*stack, group)) count += stack->quantity;
  }
  return count;
}

Stack InventoryData::GetFirstItemInGroup(const GroupData* group) const {
  for (const auto& [slot, stack] : items) {
    if (stack->quantity > 0 && IsInGroup(*stack, group)) return stack;
  }
  return nullptr;
}

int InventoryData::GetFirstEmptySlot() const {
  // Looks only at slots 0 to size - 1. A slot whose stack has no units counts as empty.
  for (int slot = 0; slot < size; ++slot) {
    if (!HasItemIn(slot)) return slot;
  }
  return kNoSlot;
}

int InventoryData::GetFirstItemSlot(const std::string& item_id, int slot_max) const {
  for (const auto& [slot, stack] : items) {
    if (stack->item_id == item_id && stack->quantity <= slot_max) return slot;
  }
  // Reached when no stack of the item has room; with every slot taken it gives kNoSlot.
  return GetFirstEmptySlot();
}

Stack InventoryData::GetEquippedWeapon() const {
  return GetEquippedWeaponData() ? GetEquippedItem(GetEquippedWeaponSlot()) : nullptr;
}

EquipSlot InventoryData::GetEquippedWeaponSlot() const {
  for (const auto& [slot, stack] : items) {
    // The map key is the number of the EquipSlot, so it converts straight back.
    if (const ItemData* item = stack->GetItem(); item && item->IsWeapon())
      return static_cast<EquipSlot>(slot);
  }
  return EquipSlot::None;
}

ItemData* InventoryData::GetEquippedWeaponData() const {
  ItemData* item = GetEquippedItemData(GetEquippedWeaponSlot());
  // Checked again because without a weapon the slot is None, which is key 0, and whatever lies
  // there must not pass for one.
  return item && item->IsWeapon() ? item : nullptr;
}

}  // namespace pipkin::Thornmere
