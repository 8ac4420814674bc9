/*
 * Changes the saved attribute values by the game hour and works out what used-up ones cost. Each
 * live frame first looks for a death, then applies the hourly change with its bonuses, then the
 * penalties, looks for a death again and only then adds the effects of sleep. The multipliers
 * found on the way are kept for whoever asks until the next frame. Heat is worked out by a
 * component of its own, which changes the same values through AddHourly.
 */
#include "world/player/player_character_attribute.h"

#include "platform/base/log.h"
#include "world/core/attribute_data.h"
#include "world/core/item_data.h"
#include "world/core/object_actions.h"
#include "world/core/player_data.h"
#include "world/core/the_game.h"
#include "world/objects/bonus_aura.h"
#include "world/objects/heat_source.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kUsualMax = 100.0f;
constexpr float kTrace = 0.01f;  // Less than this of an attribute is none.
constexpr float kLeastMult = 0.01f;
constexpr float kHeatTolerance = 0.1f;

float ValueIf(const BonusEffectData* effect, BonusType type) {
  return effect && effect->type == type ? effect->value : 0.0f;
}

}  // namespace

void PlayerCharacterAttribute::OnStart() {
  // The loops over the attributes in OnStart, OnFrame and ApplyPenalties rely on this and use the
  // entries unchecked.
  std::erase(attributes, nullptr);
  for (const AttributeData* attribute : attributes) {
    const bool known = CharacterData()->HasAttribute(attribute->type);
    const float value = CharacterData()->GetAttributeValue(attribute->type);
    // A value of exactly 0 or the maximum is kept. One above the maximum is not cut down to it but
    // replaced by the start value, as is one that was never saved.
    if (known && value >= 0.0f && value <= attribute->max_value) continue;
    // Play never stores such a value. Taken at its word, one below zero would end the game at once.
    if (known) Log::Warning("The saved {} of {} was out of range and starts afresh", attribute->title, value);
    CharacterData()->SetAttributeValue(attribute->type, attribute->start_value, attribute->max_value);
  }
}

void PlayerCharacterAttribute::OnFrame() {
  if (!character->IsLive()) return;
  // Before any healing, which would otherwise undo every deadly blow.
  if (IsEmpty(AttributeType::Health)) return character->Kill();

  const float hours = TheGame::Get()->HoursThisFrame();
  for (const AttributeData* attribute : attributes) {
    const float bonus = GetBonusEffectTotal(BonusEffectData::GetAttributeBonusType(attribute->type));
    CharacterData()->AddAttributeValue(attribute->type, (attribute->value_per_hour + bonus) * hours,
                                       attribute->max_value);
  }
  ApplyPenalties();
  // The hourly change or the penalties may have used up the last of the health. This has to come
  // before sleep, whose healing could hide it.
  if (IsEmpty(AttributeType::Health)) return character->Kill();
  ApplySleep();
}

void PlayerCharacterAttribute::ApplyPenalties() {
  // Built up anew in each frame, so a penalty ends as soon as its attribute is refilled. Penalties
  // multiply: two empty attributes at 0.5 each leave 0.25 of the speed.
  move_speed_mult = attack_mult = 1.0f;
  depleting = false;
  for (const AttributeData* attribute : attributes) {
    if (!IsEmpty(attribute->type)) continue;
    move_speed_mult *= attribute->deplete_move_mult;
    attack_mult *= attribute->deplete_attack_mult;
    // Added as it stands, so a loss is a negative number.
    AddHourly(AttributeType::Health, attribute->deplete_hp_loss);
    depleting = depleting || attribute->deplete_hp_loss < 0.0f;
  }
}

void PlayerCharacterAttribute::ApplySleep() {
  const ActionSleep* bed = character->GetSleepTarget();
  if (!bed) return;
  AddHourly(AttributeType::Health, bed->sleep_hp_hour);
  AddHourly(AttributeType::Hunger, bed->sleep_hunger_hour);
  AddHourly(AttributeType::Thirst, bed->sleep_thirst_hour);
  AddHourly(AttributeType::Happiness, bed->sleep_hapiness_hour);
}

AttributeData* PlayerCharacterAttribute::GetAttribute(AttributeType type) const {
  for (AttributeData* attribute : attributes) {
    if (attribute && attribute->type == type) return attribute;
  }
  return nullptr;
}

float PlayerCharacterAttribute::GetAttributeValue(AttributeType type) const {
  return CharacterData()->GetAttributeValue(type);
}

float PlayerCharacterAttribute::GetAttributeMax(AttributeType type) const {
  const AttributeData* attribute = GetAttribute(type);
  return attribute ? attribute->max_value : kUsualMax;
}

bool PlayerCharacterAttribute::IsEmpty(AttributeType type) const { return GetAttributeValue(type) < kTrace; }

void PlayerCharacterAttribute::AddAttribute(AttributeType type, float value) {
  CharacterData()->AddAttributeValue(type, value, GetAttributeMax(type));
}

void PlayerCharacterAttribute::SetAttribute(AttributeType type, float value) {
  CharacterData()->SetAttributeValue(type, value, GetAttributeMax(type));
}

void PlayerCharacterAttribute::AddHourly(AttributeType type, float value_per_hour) {
  AddAttribute(type, value_per_hour * TheGame::Get()->HoursThisFrame());
}

void PlayerCharacterAttribute::GainXP(int xp) { CharacterData()->GainXP(xp); }

// Bonuses add up, and a null effect or one of another type counts as 0. OnFrame calls this for
// each attribute, so all that is worn and every aura is gone through several times a frame.
float PlayerCharacterAttribute::GetBonusEffectTotal(BonusType type) const {
  float total = 0.0f;
  for (const auto& [slot, worn] : character->EquipData()->items) {
    const ItemData* item = worn->GetItem();
    if (!item) continue;
    for (const BonusEffectData* effect : item->equip_bonus) total += ValueIf(effect, type);
  }
  for (const BonusAura* aura : BonusAura::GetAll()) {
    if (Distance(aura->Owner().Position(), Owner().Position()) < aura->range) {
      total += ValueIf(aura->effect, type);
    }
  }
  return total + CharacterData()->GetTotalTimedBonus(type);
}

// A penalty of 0 still leaves a hundredth of the speed.
float PlayerCharacterAttribute::GetSpeedMult() const { return std::max(move_speed_mult, kLeastMult); }
float PlayerCharacterAttribute::GetAttackMult() const { return std::max(attack_mult, kLeastMult); }

PlayerCharacterHeat* PlayerCharacterHeat::Get(int player_id) {
  return character_list.First(
      [&](PlayerCharacterHeat& heat) { return heat.character->player_id == player_id; });
}

void PlayerCharacterHeat::SetGlobalHeat(float value) {
  // Replaces the value in those that exist now; one created later starts with its own.
  for (PlayerCharacterHeat* heat : GetAll()) heat->global_heat = value;
}

void PlayerCharacterHeat::OnCreate() {
  PlayerCompanion::OnCreate();
  character_list.Join(this);
}

void PlayerCharacterHeat::OnFrame() {
  if (TheGame::Get()->IsPaused()) return;
  PlayerCharacterAttribute& attributes = *character->Attributes();
  if (const float change = ChangePerHour(); change != 0.0f) attributes.AddHourly(AttributeType::Heat, change);
  // Looked at after the change above, so it goes by this frame's heat.
  if (IsColdDamage()) attributes.AddHourly(AttributeType::Health, damage_hp_loss);
}

// The sign tells the direction, and the speed does not depend on how far there is to go. Air at 25
// with weight 1 and a fire at 50 with weight 4 give (25 + 200) / 5 = 45, so a character at 30
// warms by the full `heat_change_speed`.
float PlayerCharacterHeat::ChangePerHour() const {
  float sum = global_heat * global_heat_weight;
  float weight = global_heat_weight;
  for (const HeatSource* source : HeatSource::GetAll()) {
    if (source->Enabled() && Distance(source->Owner().Position(), Owner().Position()) < source->heat_range) {
      sum += source->heat * source->heat_weight;
      weight += source->heat_weight;
    }
  }
  // Without any weight there is no mean, and the division below would fail.
  if (weight == 0.0f) return 0.0f;

  const PlayerCharacterAttribute& attributes = *character->Attributes();
  const float difference = sum / weight - attributes.GetAttributeValue(AttributeType::Heat);
  // Close enough counts as there, so tiny differences do not keep the value moving.
  if (std::abs(difference) <= kHeatTolerance) return 0.0f;
  if (difference > 0.0f) return heat_change_speed;
  // Resistance slows cooling only, never warming. With `cold_resist` at 1 and a bonus of 2 the
  // divisor is 4, so 25 an hour becomes 6.25.
  const float resistance = 1.0f + cold_resist + attributes.GetBonusEffectTotal(BonusType::ColdResist);
  return resistance == 0.0f ? 0.0f : -heat_change_speed / resistance;
}

// The trace makes the threshold itself count: with a threshold of 5, a heat of exactly 5 is down
// to it.
bool PlayerCharacterHeat::IsDownTo(float threshold) const {
  return character->Attributes()->GetAttributeValue(AttributeType::Heat) < threshold + kTrace;
}

}  // namespace pipkin::Thornmere
