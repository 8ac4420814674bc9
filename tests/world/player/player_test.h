#pragma once

#include <gmock/gmock.h>

#include "world/core/item_data.h"
#include "world/player/player_character_attribute.h"
#include "world/player/player_character_inventory.h"
#include "world/support/test_world.h"

namespace pipkin::Thornmere {

MATCHER_P2(IsNear, point, tolerance, "") {
  *result_listener << fmt::format("it is ({}, {}, {})", arg.x, arg.y, arg.z);
  return Distance(arg, Vec3(point)) <= tolerance;
}

// A test world with a few items, and short ways to the player's belongings.
class PlayerTest : public testing::Test, public TestWorld {
 protected:
  PlayerTest() {
    AddTemplates(R"(
lying: {Selectable: {}, UniqueID: {}, Item: {}}
shot: {Projectile: {gravity: 0}, Body: {kinematic: true}, SphereCollider: {radius: 0.3, trigger: true}}
held: {EquipItem: {}}
bar: {ActionProgress: {}}
)");
    Define("groups", "{material: {class: GroupData}, arrows: {class: GroupData}, axes: {class: GroupData}}");
    Define("Items", R"(
_item: {class: ItemData, item_template: test/lying, inventory_max: 10}
_worn: {extends: world/Items/_item, type: Equipment, equip_slot: Hand}
wood: {extends: world/Items/_item, id: wood, groups: [world/groups/material]}
stone: {extends: world/Items/_item, id: stone, groups: [world/groups/material]}
cup: {extends: world/Items/_item, id: cup}
tea: {extends: world/Items/_item, id: tea, type: Consumable, eat_hp: 7, container_data: world/Items/cup,
      eat_bonus: [{type: SpeedBoost, value: 0.5}], eat_bonus_duration: 1}
can: {extends: world/Items/_worn, id: can, container_data: world/Items/cup}
axe: {extends: world/Items/_worn, id: axe, groups: [world/groups/axes], weapon_type: WeaponMelee, damage: 10,
      range: 1.5, durability_type: UsageCount, durability: 20, equipped_template: test/held}
helmet: {extends: world/Items/_worn, id: helmet, equip_slot: Head, armor: 3, durability_type: UsageCount,
         durability: 20}
pouch: {extends: world/Items/_worn, id: pouch, equip_slot: Backpack, bag_size: 8, inventory_max: 1}
sack: {extends: world/Items/pouch, id: sack, bag_size: 12}
)");
  }

  static ItemData* Kind(const std::string& id) { return ItemData::Get(id); }
  PlayerCharacterInventory& Inventory() const { return *Player().Inventory(); }
  InventoryData& Main() const { return *Player().GetInventoryData(); }
  int Carries(const std::string& id) const { return Inventory().CountItem(Kind(id)); }
  void Give(const std::string& id, int quantity = 1) const { Inventory().GainItem(Kind(id), quantity); }
  void Wear(const std::string& id) const { Inventory().GainItem(Player().EquipData(), Kind(id)); }
  void FillWithStones() const {
    while (Main().HasEmptySlot()) Main().AddItemAt("stone", Main().GetFirstEmptySlot(), 10, 0.0f, "stones");
  }
  int OnTheGround(const std::string& id) const {
    int units = 0;
    for (const auto& [uid, record] : Saved().dropped_items)
      units += record.item_id == id ? record.quantity : 0;
    return units;
  }

  float Value(AttributeType type) const { return Player().Attributes()->GetAttributeValue(type); }
  float Health() const { return Value(AttributeType::Health); }
  Vec3 Here() const { return Player().Owner().Position(); }
};

}  // namespace pipkin::Thornmere
