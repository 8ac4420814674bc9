/*
 * Lets a test body read and change the first player's state with one short call. The player is
 * looked up afresh on each call and dereferenced unchecked, so a scene with a player must be
 * loaded first.
 */
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "world/core/item_data.h"
#include "world/core/player_data.h"
#include "world/player/player_character_attribute.h"
#include "world/player/player_character_inventory.h"

// Short ways to the first player and their belongings. Items go by their ids.
namespace pipkin::Thornmere {

MATCHER_P2(IsNear, point, tolerance, "") {
  *result_listener << fmt::format("it is ({}, {}, {})", arg.x, arg.y, arg.z);
  return Distance(arg, Vec3(point)) <= tolerance;
}

inline PlayerCharacter& Player() { return *PlayerCharacter::GetFirst(); }
inline Vec3 Here() { return Player().Owner().Position(); }
inline float Value(AttributeType type) { return Player().Attributes()->GetAttributeValue(type); }
inline float Health() { return Value(AttributeType::Health); }

inline ItemData* ItemNamed(const std::string& id) { return ItemData::Get(id); }
inline PlayerCharacterInventory& Inventory() { return *Player().Inventory(); }
inline InventoryData& Main() { return *Player().GetInventoryData(); }
inline int Carries(const std::string& id) { return Inventory().CountItem(ItemNamed(id)); }
// Reads through the slot's entry without a check, so something must be worn there.
inline float UsesLeft(EquipSlot slot) { return Player().EquipData()->GetEquippedItem(slot)->durability; }
inline void Give(const std::string& id, int quantity = 1) { Inventory().GainItem(ItemNamed(id), quantity); }
inline void Wear(const std::string& id) { Inventory().GainItem(Player().EquipData(), ItemNamed(id)); }

// Each pass fills the first empty slot, which is what ends the loop. The definitions must include
// a "stone" item, whose inventory_max sets the size of each stack.
inline void FillWithStones() {
  while (Main().HasEmptySlot()) {
    Main().AddItemAt("stone", Main().GetFirstEmptySlot(), ItemNamed("stone")->inventory_max, 0.0f, "stones");
  }
}

inline int OnTheGround(const std::string& id) {
  int units = 0;
  // Counts the saved records of dropped items, not the objects in the scene. Records of 3 and 2
  // units give 5.
  for (const auto& [uid, record] : PlayerData::Get()->dropped_items) {
    if (record.item_id == id) units += record.quantity;
  }
  return units;
}

}  // namespace pipkin::Thornmere
