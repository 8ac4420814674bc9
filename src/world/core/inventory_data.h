#pragma once

#include <memory>

#include "world/core/enumerations.h"
#include "world/core/ordered_map.h"
#include "world/core/records.h"

namespace pipkin::Thornmere {

class GroupData;
class ItemData;

// Some units of one item.
struct InventoryItemData {
  // Null for an id without a definition.
  ItemData* GetItem() const;

  std::string item_id;
  int quantity = 0;
  float durability = 0.0f;  // Uses or game hours left; of merged stacks, the mean over their units.
  std::string uid;          // A bag's contents are the inventory of this key.
  SAVED(InventoryItemData, item_id, quantity, durability, uid);
};

// Only wear changes a stack in place. Adding and removing put a new one in its slot, so a stack that was read
// before stays readable, with its old quantity.
using Stack = std::shared_ptr<InventoryItemData>;

// The slots of a player, their equipment, a bag or a chest. It is part of the saved game and ends with it:
// remember its `uid`, not the pointer. "First" means first in the order of `items`, not the lowest slot.
class InventoryData {
 public:
  static constexpr int kNoSlot = -1;
  static constexpr int kUsualSize = 99;

  // From the live game, where it is made when it is missing. Null for an empty key.
  static InventoryData* Get(InventoryType type, const std::string& key);
  static InventoryData* Get(InventoryType type, int player_id);
  static InventoryData* GetEquip(InventoryType type, int player_id);
  static bool Exists(const std::string& key);

  InventoryData() = default;
  InventoryData(InventoryType type, std::string key) : type(type), uid(std::move(key)), size(kUsualSize) {}

  OrderedMap<int, Stack> items;  // An empty slot is absent. Equipment is kept by the number of its EquipSlot.
  InventoryType type = InventoryType::None;
  std::string uid;
  int size = 0;
  SAVED(InventoryData, items, type, uid, size);

  // After loading: drops the slots that a file lists without a stack.
  void FixData();

  // The whole amount goes to one slot, which is returned; kNoSlot when nothing was added.
  int AddItem(const std::string& item_id, int quantity, float durability, const std::string& uid);
  bool CanTakeItem(const std::string& item_id, int quantity) const;
  // Heeds neither the stack limit nor `size`. A merged stack takes the new `uid`. Nothing happens when the
  // slot holds another item.
  void AddItemAt(const std::string& item_id, int slot, int quantity, float durability,
                 const std::string& uid);
  // Both take what there is when there is too little.
  void RemoveItemAt(int slot, int quantity);
  void RemoveItem(const std::string& item_id, int quantity);
  void SwapItemSlots(int slot, int other_slot) { SwapWith(slot, *this, other_slot); }
  void SwapWith(int slot, InventoryData& other, int other_slot);

  // Negative to wear.
  void AddItemDurability(int slot, float value);
  // One frame's wear at `game_speed` game hours a second. What is spent turns into its container, if it has
  // one.
  void UpdateAllDurability(float game_speed);

  // One unit, in place of whatever was there.
  void EquipItem(EquipSlot equip_slot, const std::string& item_id, float durability, const std::string& uid);
  void UnequipItem(EquipSlot equip_slot) { items.Remove(static_cast<int>(equip_slot)); }

  // Stacks and definitions are null when there is none.
  Stack GetItem(int slot) const { return items.ValueOf(slot); }
  ItemData* GetItemData(int slot) const;
  bool HasItemIn(int slot) const;
  bool IsItemIn(const std::string& item_id, int slot) const;
  int CountItem(const std::string& item_id) const;
  bool HasItem(const std::string& item_id, int quantity = 1) const { return CountItem(item_id) >= quantity; }
  int CountItemInGroup(const GroupData* group) const;
  bool HasItemInGroup(const GroupData* group, int quantity = 1) const {
    return CountItemInGroup(group) >= quantity;
  }
  Stack GetFirstItemInGroup(const GroupData* group) const;

  // The lowest, or kNoSlot.
  int GetFirstEmptySlot() const;
  bool HasEmptySlot() const { return GetFirstEmptySlot() != kNoSlot; }
  // That of the first stack of the item with at most `slot_max` units, or else the first empty slot.
  int GetFirstItemSlot(const std::string& item_id, int slot_max) const;

  Stack GetEquippedItem(EquipSlot equip_slot) const { return GetItem(static_cast<int>(equip_slot)); }
  bool HasEquippedItem(EquipSlot equip_slot) const { return items.Has(static_cast<int>(equip_slot)); }
  ItemData* GetEquippedItemData(EquipSlot equip_slot) const {
    return GetItemData(static_cast<int>(equip_slot));
  }
  Stack GetEquippedWeapon() const;
  // None without a weapon.
  EquipSlot GetEquippedWeaponSlot() const;
  ItemData* GetEquippedWeaponData() const;

 private:
  int SlotFor(const std::string& item_id, int quantity) const;
};

}  // namespace pipkin::Thornmere
