/*
 * Turns a definition of unknown kind into calls on the matching class, and holds what all
 * craftables share: their sibling components, their removal and its trace in the saved game. The
 * definition's type is tried kind by kind and the first match handles the call.
 */
#include "world/objects/craftable.h"

#include "world/creatures/character.h"
#include "world/objects/buildable.h"
#include "world/objects/construction.h"
#include "world/objects/destructible.h"
#include "world/objects/item.h"
#include "world/objects/loot.h"
#include "world/objects/object_tools.h"
#include "world/objects/plant.h"
#include "world/objects/selectable.h"
#include "world/objects/spawnable.h"
#include "world/player/player_character.h"

namespace pipkin::Thornmere {
namespace {

SceneObject* ObjectOf(const Component* component) { return component ? &component->Owner() : nullptr; }

template <class T>
std::vector<SceneObject*> ObjectsOf(const std::vector<T*>& components) {
  std::vector<SceneObject*> objects(components.size());
  std::ranges::transform(components, objects.begin(), ObjectOf);
  return objects;
}

}  // namespace

int SObject::CountSceneObjects(IdData* data, const Vec3& pos, float range) {
  if (const auto* spawn = dynamic_cast<SpawnData*>(data)) return Spawnable::CountInRange(spawn, pos, range);
  // Data that is no CraftData becomes null in the cast, and null counts as 0.
  return Craftable::CountSceneObjects(dynamic_cast<CraftData*>(data), pos, range);
}

SceneObject* SObject::Create(SData* data, const Vec3& pos) {
  if (auto* craft = dynamic_cast<CraftData*>(data)) return Craftable::Create(craft, pos);
  if (auto* spawn = dynamic_cast<SpawnData*>(data)) return Spawnable::Create(spawn, pos);
  // Whatever is neither craftable nor spawnable is treated as loot, and the draw settles item and
  // quantity.
  const ItemDrop drop = DrawItem(data);
  return ObjectOf(Item::Create(drop.item, pos, drop.quantity));
}

int Craftable::CountSceneObjects(CraftData* data, const Vec3& pos, float range) {
  if (!data) return 0;
  if (const auto* item = data->GetItem()) return Item::CountInRange(item, pos, range);
  if (const auto* plant = data->GetPlant()) return Plant::CountInRange(plant, pos, range);
  if (const auto* construction = data->GetConstruction())
    return Construction::CountInRange(construction, pos, range);
  if (const auto* character = data->GetCharacter()) return Character::CountInRange(character, pos, range);
  return 0;
}

// Constructions listed here include ghosts and dead ones, which CountSceneObjects leaves out
// through IsCounted.
std::vector<SceneObject*> Craftable::GetAllObjectsOf(CraftData* data) {
  if (!data) return {};
  if (const auto* item = data->GetItem()) return ObjectsOf(Item::GetAllOf(item));
  if (const auto* plant = data->GetPlant()) return ObjectsOf(Plant::GetAllOf(plant));
  if (const auto* construction = data->GetConstruction())
    return ObjectsOf(Construction::GetAllOf(construction));
  if (const auto* character = data->GetCharacter()) return ObjectsOf(Character::GetAllOf(character));
  return {};
}

SceneObject* Craftable::Create(CraftData* data, const Vec3& pos) {
  if (!data) return nullptr;
  if (auto* item = data->GetItem()) return ObjectOf(Item::Create(item, pos, 1));
  if (auto* plant = data->GetPlant()) return ObjectOf(Plant::Create(plant, pos, Plant::kFullyGrown));
  // This Create also finishes the build, so the structure is recorded at once and is no ghost.
  if (auto* construction = data->GetConstruction()) return ObjectOf(Construction::Create(construction, pos));
  return ObjectOf(Character::Create(data->GetCharacter(), pos));
}

void Craftable::OnCreate() {
  craftable_list.Join(this);
  selectable = Sibling<Selectable>();
  destruct = Sibling<Destructible>();
  buildable = Sibling<Buildable>();
}

bool Craftable::HasGroup(const GroupData* group) const {
  const CraftData* data = GetData();
  return (data && data->HasGroup(group)) || (selectable && selectable->HasGroup(group));
}

bool Craftable::IsDead() const { return destruct && destruct->IsDead(); }
bool Craftable::IsBuilding() const { return buildable && buildable->IsBuilding(); }

void Craftable::Kill() {
  if (destruct) return destruct->Kill();
  // The Selectable is preferred because Construction hears of its end through that component's
  // onDestroy; destroying the bare object is the last resort.
  selectable ? selectable->Destroy() : Owner().Destroy();
}

void Craftable::Destroy() {
  auto* item = dynamic_cast<Item*>(this);
  // An item with a Destructible still goes through Kill, like the other kinds.
  item && !destruct ? item->DestroyItem() : Kill();
}

bool Craftable::VanishIfRemoved() {
  // Objects made in play are never marked as removed; their record is deleted instead. Instantiate
  // sets was_spawned only after copying, so this must not run before then.
  if (was_spawned || !PlayerData::Get()->IsObjectRemoved(GetUID())) return false;
  Owner().Destroy();
  return true;
}

void Craftable::MarkRemovedIfAuthored() {
  // The mark is what VanishIfRemoved looks for when the scene brings the object back.
  if (!was_spawned) PlayerData::Get()->RemoveObject(GetUID());
}

void Craftable::CountKill() const {
  const CraftData* data = GetData();
  if (!data) return;
  for (const PlayerCharacter* player : PlayerCharacter::GetAll()) {
    player->Data()->AddKillCount(data->id);
  }
}

void Craftable::FinishBuild() {
  // Without a Buildable this does nothing, so onBuild is not raised and a Construction gets no
  // record.
  if (buildable) buildable->FinishBuild();
}

}  // namespace pipkin::Thornmere
