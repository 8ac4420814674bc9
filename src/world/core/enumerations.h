#pragma once

// Saved games and definitions hold these as numbers, so no member's value may ever change.
namespace pipkin::Thornmere {

enum class AttributeType {
  None = 0,
  Health = 2,
  Energy = 3,
  Happiness = 4,
  Hunger = 6,
  Thirst = 8,
  Heat = 10,
  Attribute5 = 50,
  Attribute6 = 60,
  Attribute7 = 70,
  Attribute8 = 80,
  Attribute9 = 90,
};

enum class BonusType {
  None = 0,
  SpeedBoost = 5,
  AttackBoost = 7,
  ArmorBoost = 8,
  HealthUp = 10,
  HungerUp = 11,
  ThirstUp = 12,
  HappyUp = 13,
  EnergyUp = 14,
  Invulnerable = 20,
  ColdResist = 30,
};

enum class ItemType { Basic = 0, Consumable = 10, Equipment = 20 };

enum class WeaponType { None = 0, WeaponMelee = 10, WeaponRanged = 20 };

enum class DurabilityType {
  None = 0,
  UsageCount = 5,  // Loses one for each use.
  UsageTime = 8,   // Loses game hours while it is worn or, for a construction, while it stands.
  Spoilage = 10,   // Loses game hours wherever it is.
};

enum class EquipSlot {
  None = 0,
  Hand = 10,
  Head = 20,
  Body = 30,
  Feet = 40,
  Backpack = 50,
  Accessory = 60,
  Shield = 70,
  Slot8 = 80,
  Slot9 = 90,
  Slot10 = 100,
};

enum class EquipSide { Default = 0, Right = 2, Left = 4 };

enum class InventoryType { None = 0, Inventory = 5, Equipment = 10, Storage = 15, Bag = 20 };

enum class WeatherEffect { None = 0, Rain = 10 };

}  // namespace pipkin::Thornmere
