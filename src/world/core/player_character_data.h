#pragma once

#include "world/core/enumerations.h"
#include "world/core/ordered_map.h"
#include "world/core/records.h"

namespace pipkin::Thornmere {

struct TimedBonusData {
  BonusType bonus = BonusType::None;
  float time = 0.0f;  // Game hours left.
  float value = 0.0f;
  SAVED(TimedBonusData, bonus, time, value);
};

struct PlayerPetData {
  std::string pet_id;  // Of its CharacterData.
  std::string uid;
  SAVED(PlayerPetData, pet_id, uid);
};

// What the saved game holds of one player, apart from their inventories. What is absent reads as zero, and an
// empty id is never stored.
class PlayerCharacterData {
 public:
  // From the live game, where it is made when it is missing.
  static PlayerCharacterData* Get(int player_id);

  explicit PlayerCharacterData(int id = 0) : player_id(id) {}

  int player_id;
  Vector3Data position;
  int xp = 0;
  int gold = 0;
  OrderedMap<AttributeType, float> attributes;
  OrderedMap<BonusType, TimedBonusData> timed_bonus_effects;
  OrderedMap<std::string, int> crafted_count;
  OrderedMap<std::string, int> kill_count;
  OrderedMap<std::string, bool> unlocked_ids;
  OrderedMap<std::string, PlayerPetData> pets;
  SAVED(PlayerCharacterData, player_id, position, xp, gold, attributes, timed_bonus_effects, crafted_count,
        kill_count, unlocked_ids, pets);

  bool HasAttribute(AttributeType type) const;
  float GetAttributeValue(AttributeType type) const;
  // Both keep it between 0 and `max`.
  void SetAttributeValue(AttributeType type, float value, float max);
  void AddAttributeValue(AttributeType type, float value, float max);

  // Replaces a running bonus of the type only when the new one lasts longer, whatever their values.
  void AddTimedBonus(BonusType type, float value, float duration);
  void RemoveTimedBonus(BonusType type);
  float GetTotalTimedBonus(BonusType type) const;

  void GainXP(int amount) { xp += amount; }

  // Recipes that have to be learned.
  void UnlockID(const std::string& id);
  void RemoveUnlockedID(const std::string& id);
  bool IsIDUnlocked(const std::string& id) const;

  // Counts go by the id of a definition, and never below 0.
  void AddCraftCount(const std::string& craft_id, int value = 1);
  int GetCraftCount(const std::string& craft_id) const;
  void ResetCraftCount(const std::string& craft_id);
  void ResetCraftCount();
  void AddKillCount(const std::string& id, int value = 1);
  int GetKillCount(const std::string& id) const;
  void ResetKillCount(const std::string& id);
  void ResetKillCount();

  void AddPet(const std::string& uid, const std::string& pet_id);
  void RemovePet(const std::string& uid);
};

}  // namespace pipkin::Thornmere
