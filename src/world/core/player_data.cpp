/*
 * Holds the records of a running game in maps and repairs them after loading. The adders that
 * return a pointer build a record under a drawn or given id and hand it to Store; the pointer
 * leads into the map, so changing the record through it changes the saved state. Getters look up
 * without adding, except for players, inventories and GetOrCreateSceneObject, which create what is
 * missing. FixData replaces bad single values, drops records that cannot be kept, and lets Mends
 * gather what it noted into one warning.
 */
#include "world/core/player_data.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/services/product.h"
#include "world/core/unique_id.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kFirstHour = 6.0f;
constexpr float kLeastPlayTime = 0.0001f;
constexpr int kMarked = 1;
// Past these a file was damaged or edited: no play gets there. The last day keeps the count from overflowing.
constexpr int kLastDay = 1'000'000;
constexpr float kLeastScale = 0.01f;
constexpr float kMostScale = 100.0f;
constexpr float kLeastTurnLength = 0.001f;  // A rotation shorter than this has no direction left to keep.

std::string NewId() { return UniqueID::GenerateUniqueID(); }

// `Record` is deduced from the map alone, so callers can pass a braced list, whose values must
// come in the order the record expects. The key is read from `record.uid` before the record is
// moved from, and a record already under that uid is overwritten whole, in place.
template <class Record>
Record* Store(OrderedMap<std::string, Record>& records, Record record) {
  Record& stored = records[record.uid];
  stored = std::move(record);
  return &stored;
}

// Keeps empty keys out of the marks and the custom values. A value of zero is stored like any
// other, which is how HasCustomInt can tell it from an absent one.
template <class Value>
void SetUnlessNameless(OrderedMap<std::string, Value>& values, const std::string& key, const Value& value) {
  if (!key.empty()) values[key] = value;
}

// The names of the values that were out of range and set right, each once.
class Mends {
 public:
  // Both bounds are allowed. The test asks whether the value is inside, so a NaN, which fails each
  // comparison, gets the fallback too. A bad value is not moved to the nearest bound: a day of
  // 2,000,000 becomes 1, not 1,000,000.
  template <class T>
  void InRange(std::string_view name, T& value, T low, T high, T fallback) {
    if (value >= low && value <= high) return;
    value = fallback;
    Note(name);
  }

  void Note(std::string_view name) {
    if (std::ranges::find(names_, name) == names_.end()) names_.push_back(name);
  }

  void Report() const {
    if (names_.empty()) return;
    std::string list;
    for (std::string_view name : names_) list += fmt::format("{}{}", list.empty() ? "" : ", ", name);
    Log::Warning("The saved game held values out of range, which were set right: {}", list);
  }

 private:
  std::vector<std::string_view> names_;
};

void KeepTurn(Quat& rot, Mends& mends) {
  // One limit serves twice: a length that close to 1 is left alone, and a length below it resets
  // the rotation. Anything else is scaled, so (0, 0, 0, 2) becomes (0, 0, 0, 1).
  const float length = Length(Vec4(rot.x, rot.y, rot.z, rot.w));
  if (std::abs(length - 1.0f) < kLeastTurnLength) return;
  rot = length < kLeastTurnLength ? Quat() : rot / length;
  mends.Note("rot");
}

// A record that nobody could reach is of no use, and the physics would lose precision over it.
template <class Record>
void MendRecords(OrderedMap<std::string, Record>& records, Mends& mends) {
  // Keys() hands out a copy, so removing on the way does not upset the walk, and Find cannot give
  // null because a key is removed only in its own turn.
  for (const std::string& uid : records.Keys()) {
    Record& record = *records.Find(uid);
    if (!IsWithinReach(record.pos)) {
      records.Remove(uid);
      mends.Note("pos");
      // `record` refers into the entry just removed, so nothing below may touch it.
      continue;
    }
    if constexpr (requires { record.quantity; }) {
      if (record.quantity < 1) {
        records.Remove(uid);
        mends.Note("quantity");
        continue;
      }
    }
    if constexpr (requires { record.rot; }) KeepTurn(record.rot, mends);
    if constexpr (requires { record.scale; })
      mends.InRange("scale", record.scale, kLeastScale, kMostScale, 1.0f);
  }
}

// Restores the rule that AddCount keeps for a player's counts during play: a stored count is at
// least 1.
void DropCountsBelowOne(OrderedMap<std::string, int>& counts, std::string_view name, Mends& mends) {
  for (const std::string& id : counts.Keys()) {
    if (counts.ValueOf(id) >= 1) continue;
    counts.Remove(id);
    mends.Note(name);
  }
}

}  // namespace

// `play_time` and `world_seed` are left at zero, which makes IsNewGame true and IsWorldGenerated
// false.
PlayerData::PlayerData(std::string name)
    : filename(std::move(name)),
      version(Product::Current().version),
      last_save(DateTime::Now()),
      day(1),
      day_time(kFirstHour),
      master_volume(1.0f),
      music_volume(1.0f),
      sfx_volume(1.0f) {}

void PlayerData::FixData() {
  // Runs before `mends` exists, so what an inventory repairs by itself is not noted in the warning
  // below.
  for (auto& [key, inventory] : inventories) inventory.FixData();

  Mends mends;
  mends.InRange("day", day, 1, kLastDay, 1);
  mends.InRange("day_time", day_time, 0.0f, kHoursInDay, kFirstHour);
  // Below zero it would stay a new game, whose start would come again on each visit.
  mends.InRange("play_time", play_time, 0.0f, std::numeric_limits<float>::max(), 0.0f);
  // The three share one name, and the warning lists it once, whichever of them was wrong.
  for (float* volume : {&master_volume, &music_volume, &sfx_volume})
    mends.InRange("volume", *volume, 0.0f, 1.0f, 1.0f);
  for (auto& [key, inventory] : inventories) {
    for (int slot : inventory.items.Keys()) {
      if (inventory.GetItem(slot)->quantity >= 1) continue;
      inventory.items.Remove(slot);
      mends.Note("quantity");
    }
  }
  for (auto& [id, player] : player_characters) {
    mends.InRange("xp", player.xp, 0, std::numeric_limits<int>::max(), 0);
    mends.InRange("gold", player.gold, 0, std::numeric_limits<int>::max(), 0);
    DropCountsBelowOne(player.crafted_count, "crafted_count", mends);
    DropCountsBelowOne(player.kill_count, "kill_count", mends);
  }
  MendRecords(dropped_items, mends);
  MendRecords(built_constructions, mends);
  MendRecords(sowed_plants, mends);
  MendRecords(trained_characters, mends);
  MendRecords(spawned_objects, mends);
  MendRecords(scene_objects, mends);
  MendRecords(world_regrowth, mends);
  mends.Report();
}

bool PlayerData::IsNewGame() const { return play_time < kLeastPlayTime; }
bool PlayerData::IsVersionValid() const { return version == Product::Current().version; }
// Days count from 1, so the first adds nothing: day 3 at 6.5 hours gives 6.5 + 2 * 24 = 54.5.
float PlayerData::GetTotalTime() const { return day_time + (day - 1.0f) * kHoursInDay; }

DroppedItemData* PlayerData::AddDroppedItem(const std::string& item_id, const std::string& scene,
                                            const Vec3& pos, int quantity, float durability) {
  return AddDroppedItem(item_id, scene, pos, quantity, durability, NewId());
}

DroppedItemData* PlayerData::AddDroppedItem(const std::string& item_id, const std::string& scene,
                                            const Vec3& pos, int quantity, float durability,
                                            const std::string& uid) {
  return Store(dropped_items, {uid, item_id, scene, pos, quantity, durability});
}

DroppedItemData* PlayerData::GetDroppedItem(const std::string& uid) { return dropped_items.Find(uid); }
void PlayerData::RemoveDroppedItem(const std::string& uid) { dropped_items.Remove(uid); }

BuiltConstructionData* PlayerData::AddConstruction(const std::string& construct_id, const std::string& scene,
                                                   const Vec3& pos, const Quat& rot, float durability) {
  return Store(built_constructions, {NewId(), construct_id, scene, pos, rot, durability});
}

BuiltConstructionData* PlayerData::GetConstructed(const std::string& uid) {
  return built_constructions.Find(uid);
}
void PlayerData::RemoveConstruction(const std::string& uid) { built_constructions.Remove(uid); }

SowedPlantData* PlayerData::AddPlant(const std::string& plant_id, const std::string& scene, const Vec3& pos,
                                     const Quat& rot, int stage) {
  return Store(sowed_plants, {NewId(), plant_id, scene, pos, rot, stage});
}

SowedPlantData* PlayerData::GetSowedPlant(const std::string& uid) { return sowed_plants.Find(uid); }
void PlayerData::RemovePlant(const std::string& uid) { sowed_plants.Remove(uid); }

void PlayerData::GrowPlant(const std::string& plant_uid, int stage) {
  // Sets the stage outright rather than adding to it, and does nothing for an unknown plant.
  if (SowedPlantData* plant = GetSowedPlant(plant_uid)) plant->growth_stage = stage;
}

TrainedCharacterData* PlayerData::AddCharacter(const std::string& character_id, const std::string& scene,
                                               const Vec3& pos, const Quat& rot) {
  return Store(trained_characters, {NewId(), character_id, scene, pos, rot});
}

TrainedCharacterData* PlayerData::GetCharacter(const std::string& uid) {
  return trained_characters.Find(uid);
}
void PlayerData::RemoveCharacter(const std::string& uid) { trained_characters.Remove(uid); }

void PlayerData::SetCharacterPosition(const std::string& uid, const std::string& scene, const Vec3& pos,
                                      const Quat& rot) {
  // The trained record wins when both exist, and takes the new scene along. Otherwise a
  // scene-object record is made if there is none for this scene, so even a character without any
  // record has its position kept.
  if (TrainedCharacterData* trained = GetCharacter(uid)) {
    trained->scene = scene;
    trained->pos = pos;
    trained->rot = rot;
  } else if (SceneObjectData* placed = GetOrCreateSceneObject(uid, scene)) {
    placed->pos = pos;
    placed->rot = rot;
  }
}

SceneObjectData* PlayerData::GetOrCreateSceneObject(const std::string& uid, const std::string& scene) {
  // A record from another scene is not adapted but falls through to Store, which puts a fresh one
  // in its place, so everything but uid and scene goes back to its defaults.
  if (SceneObjectData* known = GetSceneObject(uid); known && known->scene == scene) return known;
  return uid.empty() ? nullptr : Store(scene_objects, {uid, scene});
}

SceneObjectData* PlayerData::GetSceneObject(const std::string& uid) { return scene_objects.Find(uid); }

SpawnedData* PlayerData::AddSpawnedObject(const std::string& id, const std::string& scene, const Vec3& pos,
                                          const Quat& rot, float scale) {
  // Here `id` comes first and the drawn uid second, unlike in the other records; both are strings,
  // so a swap would still compile.
  return Store(spawned_objects, {id, NewId(), scene, pos, rot, scale});
}

SpawnedData* PlayerData::GetSpawnedObject(const std::string& uid) { return spawned_objects.Find(uid); }
void PlayerData::RemoveSpawnedObject(const std::string& uid) { spawned_objects.Remove(uid); }

void PlayerData::AddWorldRegrowth(const std::string& uid, RegrowthData data) {
  world_regrowth[uid] = std::move(data);
}
bool PlayerData::HasWorldRegrowth(const std::string& uid) const { return world_regrowth.Has(uid); }
RegrowthData* PlayerData::GetWorldRegrowth(const std::string& uid) { return world_regrowth.Find(uid); }
void PlayerData::RemoveWorldRegrowth(const std::string& uid) { world_regrowth.Remove(uid); }

// Sets a mark and deletes no record. ClearRemovedObject takes the entry out again, so unlike
// hiding it leaves no trace.
void PlayerData::RemoveObject(const std::string& uid) { SetUnlessNameless(removed_objects, uid, kMarked); }
void PlayerData::ClearRemovedObject(const std::string& uid) { removed_objects.Remove(uid); }
bool PlayerData::IsObjectRemoved(const std::string& uid) const { return removed_objects.ValueOf(uid) > 0; }

void PlayerData::HideObject(const std::string& uid) { SetUnlessNameless(hidden_objects, uid, kMarked); }
void PlayerData::ShowObject(const std::string& uid) {
  // The entry stays with 0 rather than being removed: after hiding and showing, IsObjectHidden is
  // false but HasHiddenState is still true, so a caller can tell a shown object from one that was
  // never hidden.
  if (int* mark = hidden_objects.Find(uid)) *mark = 0;
}
bool PlayerData::IsObjectHidden(const std::string& uid) const { return hidden_objects.ValueOf(uid) > 0; }
bool PlayerData::HasHiddenState(const std::string& uid) const { return hidden_objects.Has(uid); }

void PlayerData::SetCustomInt(const std::string& key, int value) {
  SetUnlessNameless(unique_ids, key, value);
}
int PlayerData::GetCustomInt(const std::string& key) const { return unique_ids.ValueOf(key); }
bool PlayerData::HasCustomInt(const std::string& key) const { return unique_ids.Has(key); }
void PlayerData::RemoveCustomInt(const std::string& key) { unique_ids.Remove(key); }

void PlayerData::SetCustomFloat(const std::string& key, float value) {
  SetUnlessNameless(unique_floats, key, value);
}
float PlayerData::GetCustomFloat(const std::string& key) const { return unique_floats.ValueOf(key); }
bool PlayerData::HasCustomFloat(const std::string& key) const { return unique_floats.Has(key); }
void PlayerData::RemoveCustomFloat(const std::string& key) { unique_floats.Remove(key); }

void PlayerData::SetCustomString(const std::string& key, const std::string& value) {
  SetUnlessNameless(unique_strings, key, value);
}
std::string PlayerData::GetCustomString(const std::string& key) const { return unique_strings.ValueOf(key); }
bool PlayerData::HasCustomString(const std::string& key) const { return unique_strings.Has(key); }
void PlayerData::RemoveCustomString(const std::string& key) { unique_strings.Remove(key); }

PlayerCharacterData* PlayerData::GetPlayerCharacter(int player_id) {
  if (PlayerCharacterData* known = player_characters.Find(player_id)) return known;
  // Assigning without the lookup above would wipe a known player on each request.
  return &(player_characters[player_id] = PlayerCharacterData(player_id));
}

InventoryData* PlayerData::GetInventory(InventoryType type, const std::string& key) {
  if (key.empty()) return nullptr;
  // `type` matters for a new inventory alone; one already under this key is returned as it is,
  // whatever its type.
  if (InventoryData* known = inventories.Find(key)) return known;
  return Store(inventories, InventoryData(type, key));
}

InventoryData* PlayerData::GetInventory(InventoryType type, int player_id) {
  return GetInventory(type, GetPlayerUID(player_id));
}

InventoryData* PlayerData::GetEquipInventory(InventoryType type, int player_id) {
  return GetInventory(type, GetPlayerEquipUID(player_id));
}

bool PlayerData::HasInventory(const std::string& key) const { return !key.empty() && inventories.Has(key); }
bool PlayerData::HasInventory(int player_id) const { return HasInventory(GetPlayerUID(player_id)); }
bool PlayerData::HasEquipInventory(int player_id) const { return HasInventory(GetPlayerEquipUID(player_id)); }

// Inventories are saved under these keys, so another spelling would leave those in existing saves
// unfound. The prefixes keep a player's two inventories apart, as in player_1 and player_equip_1.
std::string PlayerData::GetPlayerUID(int player_id) { return "player_" + std::to_string(player_id); }
std::string PlayerData::GetPlayerEquipUID(int player_id) {
  return "player_equip_" + std::to_string(player_id);
}

void PlayerData::SwapInventoryItems(InventoryData* from, int from_slot, InventoryData* to, int to_slot) {
  if (from && to) from->SwapWith(from_slot, *to, to_slot);
}

void PlayerData::CombineInventoryItems(InventoryData* from, int from_slot, InventoryData* to, int to_slot) {
  const Stack moved = from ? from->GetItem(from_slot) : nullptr;
  // These checks come before anything is taken out, so a refused move leaves both stacks as they
  // were.
  if (!moved || !to || !to->IsItemIn(moved->item_id, to_slot)) return;
  from->RemoveItemAt(from_slot, moved->quantity);
  to->AddItemAt(moved->item_id, to_slot, moved->quantity, moved->durability, moved->uid);
}

}  // namespace pipkin::Thornmere
