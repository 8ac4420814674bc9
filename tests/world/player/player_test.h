/*
 * Supplies the world the player tests share: object templates, item groups and items, set up in
 * the constructor and so made anew for each test. Derived fixtures extend these items by full
 * name, such as world/Items/axe, so a number changed here shifts the results they expect.
 */
#pragma once

#include "world/support/player_at_hand.h"
#include "world/support/test_world.h"

namespace pipkin::Thornmere {

// A test world with a few items.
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
    // An entry takes over what it extends and replaces only the fields it names: a sack is a pouch
    // with 12 places instead of 8, still worn on the back. The entries with a leading underscore
    // serve as bases for the rest.
    Define("Items", R"(
_item: {class: ItemData, item_prefab: test/lying, inventory_max: 10}
_worn: {extends: world/Items/_item, type: Equipment, equip_slot: Hand}
wood: {extends: world/Items/_item, id: wood, groups: [world/groups/material]}
stone: {extends: world/Items/_item, id: stone, groups: [world/groups/material]}
cup: {extends: world/Items/_item, id: cup}
tea: {extends: world/Items/_item, id: tea, type: Consumable, eat_hp: 7, container_data: world/Items/cup,
      eat_bonus: [{type: SpeedBoost, value: 0.5}], eat_bonus_duration: 1}
can: {extends: world/Items/_worn, id: can, container_data: world/Items/cup}
axe: {extends: world/Items/_worn, id: axe, groups: [world/groups/axes], weapon_type: WeaponMelee, damage: 10,
      range: 1.5, durability_type: UsageCount, durability: 20, equipped_prefab: test/held}
helmet: {extends: world/Items/_worn, id: helmet, equip_slot: Head, armor: 3, durability_type: UsageCount,
         durability: 20}
pouch: {extends: world/Items/_worn, id: pouch, equip_slot: Backpack, bag_size: 8, inventory_max: 1}
sack: {extends: world/Items/pouch, id: sack, bag_size: 12}
)");
  }
};

}  // namespace pipkin::Thornmere
