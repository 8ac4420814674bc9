#pragma once

#include "world/core/inventory_data.h"
#include "world/core/player_character_data.h"

namespace pipkin::Thornmere {

// The whole state of an open-world game. One is live at a time and outlasts scenes. Objects read it when they
// start and write each change to it as it happens, so saving is nothing but writing it to a file.
//
// A pointer to a record is good until that record is removed or the live game is replaced: ask again each
// time.
class PlayerData {
 public:
  static constexpr float kHoursInDay = 24.0f;

  // Null before a game is loaded; TheGame sees to that when it is created.
  static PlayerData* Get();
  static bool IsLoaded();

  // The name of the last save, or "player".
  static std::string GetLastSave();
  static bool HasLastSave();
  static bool HasSave(const std::string& filename);

  // These return the live game. A new one has no file until it is saved.
  static PlayerData* NewGame(const std::string& filename);
  static PlayerData* NewGame();
  // Keeps a live game of that name. When the file cannot be read, no game is live.
  static PlayerData* Load(const std::string& filename);
  // Keeps a live game of any name. When the file cannot be read, a new game is live.
  static PlayerData* AutoLoad(const std::string& filename);
  static PlayerData* LoadLast();
  static void Unload();
  // When that game is live, a new one takes its place.
  static void Delete(const std::string& filename);

  // Makes `data` the live game, by copy if need be. False when no file was written; the last save then
  // stands.
  static bool Save(const std::string& filename, PlayerData* data);
  bool Save();

  // All zero, to be filled from a file.
  PlayerData() = default;
  // The first morning of a new game.
  explicit PlayerData(std::string name);

  std::string filename;
  std::string version;
  DateTime last_save;
  int world_seed = 0;  // 0 until the island has been generated.
  std::string current_scene;
  // The exit to arrive at; 0 for where the scene says, -1 for where it was saved.
  int current_entry_index = 0;
  int day = 0;
  float day_time = 0.0f;   // Hours.
  float play_time = 0.0f;  // Real seconds, without pauses.
  float master_volume = 0.0f;
  float music_volume = 0.0f;
  float sfx_volume = 0.0f;
  OrderedMap<int, PlayerCharacterData> player_characters;
  OrderedMap<std::string, InventoryData> inventories;
  OrderedMap<std::string, int> unique_ids;
  OrderedMap<std::string, float> unique_floats;
  OrderedMap<std::string, std::string> unique_strings;
  OrderedMap<std::string, int> removed_objects;
  OrderedMap<std::string, int> hidden_objects;
  OrderedMap<std::string, DroppedItemData> dropped_items;
  OrderedMap<std::string, BuiltConstructionData> built_constructions;
  OrderedMap<std::string, SowedPlantData> sowed_plants;
  OrderedMap<std::string, TrainedCharacterData> trained_characters;
  OrderedMap<std::string, SpawnedData> spawned_objects;
  OrderedMap<std::string, SceneObjectData> scene_objects;
  OrderedMap<std::string, RegrowthData> world_regrowth;
  SAVED(PlayerData, filename, version, last_save, world_seed, current_scene, current_entry_index, day,
        day_time, play_time, master_volume, music_volume, sfx_volume, player_characters, inventories,
        unique_ids, unique_floats, unique_strings, removed_objects, hidden_objects, dropped_items,
        built_constructions, sowed_plants, trained_characters, spawned_objects, scene_objects,
        world_regrowth);

  // After loading: mends what a file may hold and the rules do not expect.
  void FixData();

  bool IsWorldGenerated() const { return world_seed != 0; }
  bool IsNewGame() const;
  bool IsVersionValid() const;
  // Game hours since the first day's midnight.
  float GetTotalTime() const;

  // Records of objects. Adding draws a new id unless one is given; getting gives null for an unknown one.
  DroppedItemData* AddDroppedItem(const std::string& item_id, const std::string& scene, const Vec3& pos,
                                  int quantity, float durability);
  DroppedItemData* AddDroppedItem(const std::string& item_id, const std::string& scene, const Vec3& pos,
                                  int quantity, float durability, const std::string& uid);
  DroppedItemData* GetDroppedItem(const std::string& uid);
  void RemoveDroppedItem(const std::string& uid);

  BuiltConstructionData* AddConstruction(const std::string& construct_id, const std::string& scene,
                                         const Vec3& pos, const Quat& rot, float durability);
  BuiltConstructionData* GetConstructed(const std::string& uid);
  void RemoveConstruction(const std::string& uid);

  SowedPlantData* AddPlant(const std::string& plant_id, const std::string& scene, const Vec3& pos,
                           const Quat& rot, int stage);
  SowedPlantData* GetSowedPlant(const std::string& uid);
  void GrowPlant(const std::string& plant_uid, int stage);
  void RemovePlant(const std::string& uid);

  TrainedCharacterData* AddCharacter(const std::string& character_id, const std::string& scene,
                                     const Vec3& pos, const Quat& rot);
  TrainedCharacterData* GetCharacter(const std::string& uid);
  void RemoveCharacter(const std::string& uid);
  // In its trained-character record or, without one, in its scene-object record.
  void SetCharacterPosition(const std::string& uid, const std::string& scene, const Vec3& pos,
                            const Quat& rot);

  // A record of another scene is replaced. Null for an empty id.
  SceneObjectData* GetOrCreateSceneObject(const std::string& uid, const std::string& scene);
  SceneObjectData* GetSceneObject(const std::string& uid);

  SpawnedData* AddSpawnedObject(const std::string& id, const std::string& scene, const Vec3& pos,
                                const Quat& rot, float scale);
  SpawnedData* GetSpawnedObject(const std::string& uid);
  void RemoveSpawnedObject(const std::string& uid);

  void AddWorldRegrowth(const std::string& uid, RegrowthData data);
  RegrowthData* GetWorldRegrowth(const std::string& uid);
  bool HasWorldRegrowth(const std::string& uid) const;
  void RemoveWorldRegrowth(const std::string& uid);

  // Marks on objects that a scene's author or the generator placed. They hold in every scene.
  void RemoveObject(const std::string& uid);
  void ClearRemovedObject(const std::string& uid);
  bool IsObjectRemoved(const std::string& uid) const;
  void HideObject(const std::string& uid);
  // Leaves no mark on an object that was never hidden.
  void ShowObject(const std::string& uid);
  bool IsObjectHidden(const std::string& uid) const;
  bool HasHiddenState(const std::string& uid) const;

  // Single values, under an object's id and a suffix such as "_hp". Nothing is stored under an empty key, and
  // what is absent reads as zero or as no text.
  void SetCustomInt(const std::string& key, int value);
  int GetCustomInt(const std::string& key) const;
  bool HasCustomInt(const std::string& key) const;
  void RemoveCustomInt(const std::string& key);
  void SetCustomFloat(const std::string& key, float value);
  float GetCustomFloat(const std::string& key) const;
  bool HasCustomFloat(const std::string& key) const;
  void RemoveCustomFloat(const std::string& key);
  void SetCustomString(const std::string& key, const std::string& value);
  std::string GetCustomString(const std::string& key) const;
  bool HasCustomString(const std::string& key) const;
  void RemoveCustomString(const std::string& key);

  // Asking for a player or an inventory adds it to the game. An empty key gives null.
  PlayerCharacterData* GetPlayerCharacter(int player_id);
  InventoryData* GetInventory(InventoryType type, const std::string& key);
  InventoryData* GetInventory(InventoryType type, int player_id);
  InventoryData* GetEquipInventory(InventoryType type, int player_id);
  bool HasInventory(const std::string& key) const;
  bool HasInventory(int player_id) const;
  bool HasEquipInventory(int player_id) const;
  // The keys of a player's inventories.
  static std::string GetPlayerUID(int player_id);
  static std::string GetPlayerEquipUID(int player_id);

  static void SwapInventoryItems(InventoryData* from, int from_slot, InventoryData* to, int to_slot);
  // Moves the whole first stack onto the second, when they are of one item.
  static void CombineInventoryItems(InventoryData* from, int from_slot, InventoryData* to, int to_slot);
};

}  // namespace pipkin::Thornmere
