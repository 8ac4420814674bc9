/*
 * Holds one catalogue for each kind of definition and forwards the static calls of the data
 * classes to it. Load fills a catalogue from its place among the assets, and GetAll and Get read
 * from it, so Load has to come first.
 */
#include "world/core/object_data.h"

#include "platform/scene/scene_object.h"
#include "world/core/catalogue.h"

namespace pipkin::Thornmere {
namespace {

PerRun<Catalogue<ConstructionData>> construction_data;
PerRun<Catalogue<PlantData>> plant_data;
PerRun<Catalogue<CharacterData>> character_data;
PerRun<Catalogue<SpawnData>> spawn_data;

}  // namespace

void ConstructionData::Load() { construction_data->Load({kConstructions}); }
const std::vector<ConstructionData*>& ConstructionData::GetAll() { return construction_data->All(); }
ConstructionData* ConstructionData::Get(const std::string& id) { return construction_data->Get(id); }

void PlantData::Load() { plant_data->Load({kPlants}); }
const std::vector<PlantData*>& PlantData::GetAll() { return plant_data->All(); }
PlantData* PlantData::Get(const std::string& id) { return plant_data->Get(id); }

// With three growth prefabs, stages 0 to 2 give their own, while -1 and 3 fall back to
// `plant_prefab`. std::ssize is signed, which keeps the comparison with `stage` signed too.
SceneObject* PlantData::GetStagePrefab(int stage) const {
  return stage >= 0 && stage < std::ssize(growth_stage_prefabs) ? growth_stage_prefabs[stage] : plant_prefab;
}

void CharacterData::Load() { character_data->Load({kCharacters}); }
const std::vector<CharacterData*>& CharacterData::GetAll() { return character_data->All(); }
CharacterData* CharacterData::Get(const std::string& id) { return character_data->Get(id); }

// Loads from the same place as ConstructionData, but into a catalogue of its own.
void SpawnData::Load() { spawn_data->Load({kConstructions}); }
const std::vector<SpawnData*>& SpawnData::GetAll() { return spawn_data->All(); }
SpawnData* SpawnData::Get(const std::string& id) { return spawn_data->Get(id); }

}  // namespace pipkin::Thornmere
