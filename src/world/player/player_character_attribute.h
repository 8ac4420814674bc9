#pragma once

#include "world/core/enumerations.h"
#include "world/player/player_character.h"

namespace pipkin::Thornmere {

class AttributeData;

// Runs a player's health, hunger and the like down or up by the game hour, and makes the character pay for
// those that are used up. The values themselves are in the saved game.
class PlayerCharacterAttribute : public PlayerCompanion {
 public:
  // Health must be among them: without any the character dies at once.
  std::vector<Ref<AttributeData>> attributes;
  SERIALISED(attributes);

  PlayerCharacterData* CharacterData() const { return character->Data(); }

  // An attribute that the player does not have has no definition, reads 0 and can go up to 100.
  AttributeData* GetAttribute(AttributeType type) const;
  float GetAttributeValue(AttributeType type) const;
  float GetAttributeMax(AttributeType type) const;
  void AddAttribute(AttributeType type, float value);
  void SetAttribute(AttributeType type, float value);
  // This frame's share of a change that is given for a game hour.
  void AddHourly(AttributeType type, float value_per_hour);
  void GainXP(int xp);

  // From what is worn, auras in range and what was eaten.
  float GetBonusEffectTotal(BonusType type) const;
  // The penalties of what is used up. Never quite 0.
  float GetSpeedMult() const;
  float GetAttackMult() const;
  bool IsDepletingHP() const { return depleting; }

  void OnStart() override;
  void OnFrame() override;

 private:
  bool IsEmpty(AttributeType type) const;
  void ApplyPenalties();
  void ApplySleep();

  float move_speed_mult = 1.0f;
  float attack_mult = 1.0f;
  bool depleting = false;
};

// Draws the Heat attribute toward the weighted mean of the air and the heat sources in range, and takes
// health from a character who is freezing.
class PlayerCharacterHeat : public PlayerCompanion {
 public:
  static PlayerCharacterHeat* Get(int player_id = 0);
  static std::vector<PlayerCharacterHeat*> GetAll() { return character_list.All(); }
  static void SetGlobalHeat(float value);

  float global_heat = 25.0f;
  float global_heat_weight = 1.0f;
  float heat_change_speed = 25.0f;  // In a game hour.
  float cold_resist = 0.0f;         // 1 halves the speed of cooling.
  float cold_threshold = 10.0f;
  float damage_threshold = 5.0f;
  float damage_hp_loss = -20.0f;  // In a game hour.
  SERIALISED(global_heat, global_heat_weight, heat_change_speed, cold_resist, cold_threshold,
             damage_threshold, damage_hp_loss);

  bool IsCold() const { return IsDownTo(cold_threshold); }
  bool IsColdDamage() const { return IsDownTo(damage_threshold); }

  void OnCreate() override;
  void OnFrame() override;

 private:
  bool IsDownTo(float threshold) const;
  float ChangePerHour() const;

  static inline Roster<PlayerCharacterHeat> character_list;
};

}  // namespace pipkin::Thornmere
