#pragma once

#include "world/core/craft_data.h"
#include "world/core/enumerations.h"

namespace pipkin::Thornmere {

class AAction;
class BonusEffectData;
class ItemSlot;
class MAction;
class SAction;
class Selectable;

// What items and constructions share: they can wear out.
struct Durable {
  DurabilityType durability_type = DurabilityType::None;
  float durability = 0.0f;  // When new: uses or game hours.

  bool HasDurability() const {
    constexpr float kLeastDurability = 0.1f;
    return durability_type != DurabilityType::None && durability >= kLeastDurability;
  }
};

// Something that lies on the ground or in an inventory.
class ItemData : public CraftData, public Durable {
 public:
  ItemType type = ItemType::Basic;
  int inventory_max = 20;  // Units in one stack.

  EquipSlot equip_slot = EquipSlot::None;
  EquipSide equip_side = EquipSide::Default;
  int armor = 0;
  int bag_size = 0;
  std::vector<Ref<BonusEffectData>> equip_bonus;

  WeaponType weapon_type = WeaponType::None;
  int damage = 0;
  float range = 1.0f;
  float attack_anim_speed = 1.0f;
  float attack_cooldown = 1.0f;  // Seconds.
  int strike_per_attack = 0;
  float strike_interval = 0.0f;  // Seconds.

  int eat_hp = 0;
  int eat_hunger = 0;
  int eat_thirst = 0;
  int eat_happiness = 0;
  std::vector<Ref<BonusEffectData>> eat_bonus;
  float eat_bonus_duration = 0.0f;  // Game hours.

  std::vector<Ref<SAction>> actions;
  int buy_cost = 0;
  int sell_cost = 0;

  Ref<ItemData> container_data;  // What each unit leaves behind when it is eaten, used up or spoiled.
  // What it sows, builds or lets out.
  Ref<PlantData> plant_data;
  Ref<ConstructionData> construction_data;
  Ref<CharacterData> character_data;
  Ref<GroupData> projectile_group;  // A ranged weapon's ammunition.

  Ref<SceneObject> item_prefab;        // On the ground.
  Ref<SceneObject> equipped_prefab;    // On the character.
  Ref<SceneObject> projectile_prefab;  // Of ammunition, in flight.

  SERIALISED_AFTER(CraftData, type, inventory_max, durability_type, durability, equip_slot, equip_side, armor,
                   bag_size, equip_bonus, weapon_type, damage, range, attack_anim_speed, attack_cooldown,
                   strike_per_attack, strike_interval, eat_hp, eat_hunger, eat_thirst, eat_happiness,
                   eat_bonus, eat_bonus_duration, actions, buy_cost, sell_cost, container_data, plant_data,
                   construction_data, character_data, projectile_group, item_prefab, equipped_prefab,
                   projectile_prefab);

  // An item whose id is missing or taken is logged and cannot be looked up.
  static void Load();
  static const std::vector<ItemData*>& GetAll();
  static ItemData* Get(const std::string& id);

  // The first of its actions that is meant for a group of `other`, or null.
  MAction* FindMergeAction(const ItemData* other) const;
  MAction* FindMergeAction(const Selectable* other) const;
  // The first automatic one that can be done now, or null.
  AAction* FindAutoAction(PlayerCharacter& character, ItemSlot& slot) const;

  bool CanBeDropped() const { return item_prefab; }
  bool CanBeBuilt() const { return construction_data || character_data || plant_data; }
  bool IsWeapon() const { return type == ItemType::Equipment && weapon_type != WeaponType::None; }
  bool IsMeleeWeapon() const { return IsWeapon() && weapon_type == WeaponType::WeaponMelee; }
  bool IsRangedWeapon() const { return IsWeapon() && weapon_type == WeaponType::WeaponRanged; }
  // 0 to 100.
  int GetDurabilityPercent(float current) const;
};

// One entry of a loot table.
class LootData : public SData {
 public:
  Ref<ItemData> item;
  int quantity = 1;
  float probability = 1.0f;
  SERIALISED(item, quantity, probability);
};

}  // namespace pipkin::Thornmere
