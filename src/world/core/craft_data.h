#pragma once

#include "platform/assets/assets.h"
#include "platform/math/vector.h"
#include "world/core/ordered_map.h"

namespace pipkin {
class SoundClip;
class Texture;
}  // namespace pipkin

// Definitions are authored in definitions/world and never change during play. TheData lists those in the
// folders Characters, Constructions, Items and Plants, so that saved games can name them by id. A look-up
// gives null for an unknown id, and the first of two that share one.
namespace pipkin::Thornmere {

class CharacterData;
class ConstructionData;
class CraftData;
class ItemData;
class PlantData;
class PlayerCharacter;

// A tag such as "fire" or "blade". Groups are told apart by identity, never by their texts.
class GroupData : public Asset {
 public:
  std::string group_id;
  std::string title;
  Ref<Texture> icon;
  SERIALISED(group_id, title, icon);
};

// Whatever a loot table can list.
class SData : public Asset {};

class IdData : public SData {
 public:
  std::string id;
  SERIALISED(id);
};

// How many of each thing a recipe asks for, in the order the recipe first names them.
struct CraftCostData {
  OrderedMap<ItemData*, int> craft_items;
  OrderedMap<GroupData*, int> craft_fillers;
  OrderedMap<CraftData*, int> craft_requirements;
  GroupData* craft_near = nullptr;
};

// Anything that can be crafted, built or placed.
class CraftData : public IdData {
 public:
  std::string title;
  Ref<Texture> icon;
  std::string desc;
  std::vector<Ref<GroupData>> groups;

  bool craftable = false;       // Otherwise it has to be learned first.
  int craft_quantity = 1;       // What one craft yields; with none it is never offered.
  float craft_duration = 0.0f;  // Real seconds.
  int craft_sort_order = 0;
  Ref<GroupData> craft_near;  // The crafter stands near something of this group, or holds it.
  // Each entry is one unit. Items and fillers (any item of the group) are used up; requirements only exist.
  std::vector<Ref<ItemData>> craft_items;
  std::vector<Ref<GroupData>> craft_fillers;
  std::vector<Ref<CraftData>> craft_requirements;
  Ref<SoundClip> craft_sound;

  SERIALISED_AFTER(IdData, title, icon, desc, groups, craftable, craft_quantity, craft_duration,
                   craft_sort_order, craft_near, craft_items, craft_fillers, craft_requirements, craft_sound);

  // Characters, then constructions, items and plants.
  static void Load();
  static const std::vector<CraftData*>& GetAll();
  static CraftData* Get(const std::string& id);
  static std::vector<CraftData*> GetAllInGroup(const GroupData* group);
  // Those that anyone can craft and those that this player has learned.
  static std::vector<CraftData*> GetAllCraftableInGroup(const PlayerCharacter& character,
                                                        const GroupData* group);

  // The objects of a definition in the scene: see Craftable.
  static int CountSceneObjects(CraftData* data);
  static int CountSceneObjects(CraftData* data, const Vec3& pos, float range);
  static int CountObjectInRadius(CraftData* data, const Vec3& pos, float radius) {
    return CountSceneObjects(data, pos, radius);
  }
  static std::vector<SceneObject*> GetAllObjectsOf(CraftData* data);
  static SceneObject* Create(CraftData* data, const Vec3& pos);

  bool HasGroup(const GroupData* group) const;
  // Any of them.
  bool HasGroup(const std::vector<Ref<GroupData>>& any_of) const;
  CraftCostData GetCraftCost() const;

  // Itself as that kind, or null.
  static ItemData* GetItem(CraftData* data);
  ItemData* GetItem();
  ConstructionData* GetConstruction();
  PlantData* GetPlant();
  CharacterData* GetCharacter();
};

}  // namespace pipkin::Thornmere
