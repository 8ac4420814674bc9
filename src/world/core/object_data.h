#pragma once

#include "world/core/item_data.h"

// The definitions of what stands or walks in the world.
namespace pipkin::Thornmere {

class ConstructionData : public CraftData, public Durable {
 public:
  Ref<SceneObject> construction_prefab;
  Ref<ItemData> take_item_data;  // What taking it down gives; without one it stays.
  SERIALISED_AFTER(CraftData, construction_prefab, take_item_data, durability_type, durability);

  static void Load();
  static const std::vector<ConstructionData*>& GetAll();
  static ConstructionData* Get(const std::string& id);
};

class PlantData : public CraftData {
 public:
  Ref<SceneObject> plant_prefab;  // Fully grown.
  std::vector<Ref<SceneObject>> growth_stage_prefabs;
  SERIALISED_AFTER(CraftData, plant_prefab, growth_stage_prefabs);

  static void Load();
  static const std::vector<PlantData*>& GetAll();
  static PlantData* Get(const std::string& id);

  // The fully grown one for a stage that it does not have.
  SceneObject* GetStagePrefab(int stage) const;
};

class CharacterData : public CraftData {
 public:
  Ref<SceneObject> character_prefab;
  Ref<ItemData> take_item_data;  // What picking it up gives.
  SERIALISED_AFTER(CraftData, character_prefab, take_item_data);

  static void Load();
  static const std::vector<CharacterData*>& GetAll();
  static CharacterData* Get(const std::string& id);
};

// Something that appears by itself and cannot be crafted, such as a rock. Kept among the constructions.
class SpawnData : public IdData {
 public:
  Ref<SceneObject> prefab;
  SERIALISED_AFTER(IdData, prefab);

  static void Load();
  static const std::vector<SpawnData*>& GetAll();
  static SpawnData* Get(const std::string& id);
};

}  // namespace pipkin::Thornmere
