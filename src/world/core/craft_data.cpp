/*
 * Keeps the catalogue of everything that can be crafted and answers questions about it. Load fills
 * the catalogue from four folders, and the look-ups and group filters read from it, so they find
 * nothing until Load has run. Questions about objects in the scene are passed on to Craftable.
 * GetCraftCost turns a recipe's flat lists into counts.
 */
#include "world/core/craft_data.h"

#include "world/core/catalogue.h"
#include "world/core/object_data.h"
#include "world/core/player_character_data.h"
#include "world/objects/craftable.h"
#include "world/player/player_character.h"

namespace pipkin::Thornmere {
namespace {

PerRun<Catalogue<CraftData>> craft_data;

// Counts repeated entries: wood, wood, stone becomes wood 2, stone 1. Empty references are
// skipped, so a blank entry in a recipe costs nothing.
template <class Key>
void Tally(const std::vector<Ref<Key>>& entries, OrderedMap<Key*, int>& counts) {
  for (Key* entry : entries) {
    if (entry) ++counts[entry];
  }
}

}  // namespace

// The folder order is also the order of GetAll, and it decides which definition wins when two
// folders share an id.
void CraftData::Load() { craft_data->Load({kCharacters, kConstructions, kItems, kPlants}); }
const std::vector<CraftData*>& CraftData::GetAll() { return craft_data->All(); }
CraftData* CraftData::Get(const std::string& id) { return craft_data->Get(id); }

std::vector<CraftData*> CraftData::GetAllInGroup(const GroupData* group) {
  // A copy, because GetAll returns the catalogue's own list and the erasing below must not touch
  // it.
  std::vector<CraftData*> found = GetAll();
  std::erase_if(found, [&](const CraftData* data) { return !data->HasGroup(group); });
  return found;
}

std::vector<CraftData*> CraftData::GetAllCraftableInGroup(const PlayerCharacter& character,
                                                          const GroupData* group) {
  std::vector<CraftData*> found = GetAllInGroup(group);
  // Drops what yields nothing, even if learned, and then what is neither open to anyone nor
  // unlocked for this character by id.
  std::erase_if(found, [&](const CraftData* data) {
    return data->craft_quantity < 1 || !(data->craftable || character.Data()->IsIDUnlocked(data->id));
  });
  return found;
}

int CraftData::CountSceneObjects(CraftData* data) { return Craftable::CountSceneObjects(data); }

int CraftData::CountSceneObjects(CraftData* data, const Vec3& pos, float range) {
  return Craftable::CountSceneObjects(data, pos, range);
}

std::vector<SceneObject*> CraftData::GetAllObjectsOf(CraftData* data) {
  return Craftable::GetAllObjectsOf(data);
}

SceneObject* CraftData::Create(CraftData* data, const Vec3& pos) { return Craftable::Create(data, pos); }

bool CraftData::HasGroup(const GroupData* group) const {
  return std::ranges::any_of(groups, [&](const GroupData* own) { return own == group; });
}

// An empty list matches nothing.
bool CraftData::HasGroup(const std::vector<Ref<GroupData>>& any_of) const {
  return std::ranges::any_of(any_of, [&](const GroupData* group) { return HasGroup(group); });
}

CraftCostData CraftData::GetCraftCost() const {
  // The station is carried over as it is, and stays null for a recipe that needs none.
  CraftCostData cost{.craft_near = craft_near};
  Tally(craft_items, cost.craft_items);
  Tally(craft_fillers, cost.craft_fillers);
  Tally(craft_requirements, cost.craft_requirements);
  return cost;
}

// The cast gives null for a null definition too, so callers of the static form need no check
// first.
ItemData* CraftData::GetItem(CraftData* data) { return dynamic_cast<ItemData*>(data); }
ItemData* CraftData::GetItem() { return GetItem(this); }
ConstructionData* CraftData::GetConstruction() { return dynamic_cast<ConstructionData*>(this); }
PlantData* CraftData::GetPlant() { return dynamic_cast<PlantData*>(this); }
CharacterData* CraftData::GetCharacter() { return dynamic_cast<CharacterData*>(this); }

}  // namespace pipkin::Thornmere
