#pragma once

#include <map>

#include "world/core/inventory_data.h"
#include "world/player/player_character.h"

namespace pipkin::Thornmere {

class EquipAttach;
class EquipItem;
class Item;

// All that a player does with items. The stacks are in three inventories of the saved game: the main one, the
// equipment, and that of the best bag worn. Items are looked for in that order, and new ones go to the bag
// only when the main inventory cannot take them all.
//
// Whatever cannot be done, or is asked for with null, is quietly left undone. An operation that is given no
// inventory means the main one when it names a slot.
class PlayerCharacterInventory : public PlayerCompanion {
 public:
  int inventory_size = 15;
  std::vector<Ref<ItemData>> starting_items;  // One unit each, in a new game.
  SERIALISED(inventory_size, starting_items);

  Event<Item*> onTakeItem;  // As the character stoops for it.
  Event<Item*> onDropItem;

  InventoryData* GetInventoryData() const;
  InventoryData* EquipData() const;
  // Null without a bag. Its contents go wherever the bag goes.
  InventoryData* BagData() const;

  // From the ground, whole or not at all. Taking is a short action; the automatic pick-up is instant.
  void TakeItem(Item* item);
  void TakeItem(InventoryData* inventory, Item* item);
  void AutoTakeItem(Item* item);
  void AutoTakeItem(InventoryData* inventory, Item* item);
  // New items, whose icon flies in from `source`. Without room for them all they are dropped, or built
  // if they cannot lie on the ground. The equipment takes a single one, in place of what is worn there.
  void GainItem(ItemData* item, int quantity = 1);
  void GainItem(ItemData* item, int quantity, const Vec3& source);
  void GainItem(InventoryData* inventory, ItemData* item, int quantity = 1);
  void GainItem(InventoryData* inventory, ItemData* item, int quantity, const Vec3& source);

  // Each unit that is used up or eaten leaves its container, if it has one.
  void UseItem(ItemData* item, int quantity = 1);
  void UseItem(InventoryData* inventory, ItemData* item, int quantity = 1);
  void RemoveItem(ItemData* item, int quantity = 1) { UseItem(item, quantity); }
  void UseItemInGroup(const GroupData* group, int quantity = 1);
  void UseItemInGroup(InventoryData* inventory, const GroupData* group, int quantity = 1);
  void EatItem(int slot) { EatItem(GetInventoryData(), slot); }
  void EatItem(InventoryData* inventory, int slot);

  // The whole stack. What cannot lie on the ground is built instead.
  void DropItem(int slot) { DropItem(GetInventoryData(), slot); }
  void DropItem(InventoryData* inventory, int slot);
  // One unit becomes its construction, plant or creature, in front of the character and at no further cost.
  void BuildItem(int slot) { BuildItem(GetInventoryData(), slot); }
  void BuildItem(InventoryData* inventory, int slot);

  int CountItem(const ItemData* item) const;
  bool HasItem(const ItemData* item, int quantity = 1) const { return CountItem(item) >= quantity; }
  int CountItemInGroup(const GroupData* group) const;
  bool HasItemInGroup(const GroupData* group, int quantity = 1) const {
    return CountItemInGroup(group) >= quantity;
  }
  Stack GetFirstItemInGroup(const GroupData* group) const;
  bool HasEmptySlot() const;
  bool CanTakeItem(const ItemData* item, int quantity = 1) const { return GetValidInventory(item, quantity); }
  // The one that has room for them all, or null.
  InventoryData* GetValidInventory(const ItemData* item, int quantity) const;

  // One unit is put on. What was worn there takes its slot, so that needs a stack of one.
  void EquipItem(int slot) { EquipItem(GetInventoryData(), slot); }
  void EquipItem(InventoryData* inventory, int slot);
  void EquipItemTo(int slot, EquipSlot eslot) { EquipItemTo(GetInventoryData(), slot, eslot); }
  void EquipItemTo(InventoryData* inventory, int slot, EquipSlot eslot);
  void UnequipItem(EquipSlot eslot);
  void UnequipItemTo(EquipSlot eslot, int slot) { UnequipItemTo(GetInventoryData(), eslot, slot); }
  void UnequipItemTo(InventoryData* inventory, EquipSlot eslot, int slot);
  // Uses it up; its container is worn in its place.
  void RemoveEquipItem(EquipSlot eslot);
  void SwapItems(InventoryData* first, int first_slot, InventoryData* second, int second_slot);
  // The first stack goes onto the second, when that leaves the stack short of full.
  void CombineItems(InventoryData* first, int first_slot, InventoryData* second, int second_slot);
  // Of the worn weapons, or of all else that is worn, as far as they wear by use. Negative to wear.
  void UpdateAllEquippedItemsDurability(bool weapon, float value);

  // The largest; of equals, the first.
  Stack GetBestEquippedBag() const { return BestBagBut(nullptr); }
  std::vector<Stack> GetAllEquippedBags() const;

  // The place on the body, and the models shown there. All may be null.
  EquipAttach* GetEquipAttachment(EquipSlot slot, EquipSide side) const;
  Thornmere::EquipItem* GetEquippedWeaponMesh() const;
  Thornmere::EquipItem* GetEquippedItemMesh(EquipSlot slot) const;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  std::vector<InventoryData*> Carried() const;
  // True when they were put down in the world instead.
  bool SpillIfNoRoom(const InventoryData* inventory, ItemData& item, int quantity);
  // Makes the construction, plant or creature of one unit. False when there is none.
  bool SetUp(const ItemData& item, float durability);
  bool CanPickUp(const InventoryData* inventory, const Item* item) const;
  void PickUp(InventoryData* inventory, Item* item);
  void LeaveContainers(InventoryData& inventory, const ItemData& item, int quantity);
  void CancelSelection() const;

  Stack BestBagBut(const Stack& except) const;
  void Exchange(InventoryData& inventory, int slot, EquipSlot eslot);
  Thornmere::EquipItem* ModelOf(const Stack& worn) const;
  void EquipAddedItem(const std::string& item_id);
  void UnequipRemovedItem(const std::string& item_id);

  std::vector<Ref<EquipAttach>> equip_attachments;
  // By item id. One without a model has an empty entry, so that it is not tried again.
  std::map<std::string, Ref<SceneObject>> equipped_items;
};

}  // namespace pipkin::Thornmere
