/*
 * Reads and changes one player's attributes, timed bonuses, counts, unlocks and pets, which lie in
 * the OrderedMaps of the saved record. Reading goes through Has, Find or ValueOf, so asking about
 * something absent adds no entry, whereas setting goes through operator[], which creates it. Get
 * reaches the record through the live PlayerData.
 */
#include "world/core/player_character_data.h"

#include "world/core/player_data.h"

namespace pipkin::Thornmere {
namespace {

void AddCount(OrderedMap<std::string, int>& counts, const std::string& id, int value) {
  // Indexing starts an absent id at zero, and a sum of zero or less takes the entry out again, so
  // a count stored here is at least 1: 3 plus -5 gives -2, and the id then reads as 0.
  if (!id.empty() && (counts[id] += value) <= 0) counts.Remove(id);
}

}  // namespace

PlayerCharacterData* PlayerCharacterData::Get(int player_id) {
  return PlayerData::Get()->GetPlayerCharacter(player_id);
}

bool PlayerCharacterData::HasAttribute(AttributeType type) const { return attributes.Has(type); }
float PlayerCharacterData::GetAttributeValue(AttributeType type) const { return attributes.ValueOf(type); }

void PlayerCharacterData::SetAttributeValue(AttributeType type, float value, float max) {
  attributes[type] = Clamp(value, 0.0f, max);
}

void PlayerCharacterData::AddAttributeValue(AttributeType type, float value, float max) {
  // An absent attribute starts from 0; 90 plus 20 with a `max` of 100 ends at 100.
  SetAttributeValue(type, GetAttributeValue(type) + value, max);
}

void PlayerCharacterData::AddTimedBonus(BonusType type, float value, float duration) {
  const TimedBonusData* running = timed_bonus_effects.Find(type);
  // With 5 hours left, a bonus of 3 hours is dropped even if stronger, and one of 8 hours replaces
  // both time and value; nothing adds up.
  if (!running || duration > running->time) timed_bonus_effects[type] = {type, duration, value};
}

void PlayerCharacterData::RemoveTimedBonus(BonusType type) { timed_bonus_effects.Remove(type); }

float PlayerCharacterData::GetTotalTimedBonus(BonusType type) const {
  const TimedBonusData* running = timed_bonus_effects.Find(type);
  // A bonus whose time has run out counts for nothing even while its entry is still stored.
  return running && running->time > 0.0f ? running->value : 0.0f;
}

void PlayerCharacterData::UnlockID(const std::string& id) {
  if (!id.empty()) unlocked_ids[id] = true;
}
void PlayerCharacterData::RemoveUnlockedID(const std::string& id) { unlocked_ids.Remove(id); }
bool PlayerCharacterData::IsIDUnlocked(const std::string& id) const { return unlocked_ids.ValueOf(id); }

void PlayerCharacterData::AddCraftCount(const std::string& craft_id, int value) {
  AddCount(crafted_count, craft_id, value);
}
int PlayerCharacterData::GetCraftCount(const std::string& craft_id) const {
  return crafted_count.ValueOf(craft_id);
}
void PlayerCharacterData::ResetCraftCount(const std::string& craft_id) { crafted_count.Remove(craft_id); }
void PlayerCharacterData::ResetCraftCount() { crafted_count.Clear(); }

void PlayerCharacterData::AddKillCount(const std::string& id, int value) { AddCount(kill_count, id, value); }
int PlayerCharacterData::GetKillCount(const std::string& id) const { return kill_count.ValueOf(id); }
void PlayerCharacterData::ResetKillCount(const std::string& id) { kill_count.Remove(id); }
void PlayerCharacterData::ResetKillCount() { kill_count.Clear(); }

void PlayerCharacterData::AddPet(const std::string& uid, const std::string& pet_id) {
  pets[uid] = {pet_id, uid};
}
void PlayerCharacterData::RemovePet(const std::string& uid) { pets.Remove(uid); }

}  // namespace pipkin::Thornmere
