/*
 * Makes structures from definitions or saved records and keeps those records in step. Finishing
 * the Buildable raises onBuild, which adds the record; the Selectable's onDestroy removes it.
 */
#include "world/objects/construction.h"

#include "world/objects/buildable.h"
#include "world/objects/object_tools.h"
#include "world/objects/selectable.h"

namespace pipkin::Thornmere {

Construction* Construction::Spawn(const std::string& uid, SceneObject* parent) {
  const BuiltConstructionData* record = PlayerData::Get()->GetConstructed(uid);
  ConstructionData* data = IsOfThisScene(record) ? ConstructionData::Get(record->construction_id) : nullptr;
  // The copy takes over the record's uid and FinishBuild is not called, so onBuild does not add a
  // second record.
  return data ? Instantiate(*data, data->construction_prefab, record->pos, record->rot, uid, parent)
              : nullptr;
}

Construction* Construction::CreateBuildMode(ConstructionData* data, const Vec3& pos) {
  return data ? Instantiate(*data, data->construction_prefab, pos) : nullptr;
}

Construction* Construction::Create(ConstructionData* data, const Vec3& pos) {
  Construction* made = CreateBuildMode(data, pos);
  if (made) made->FinishBuild();
  return made;
}

Construction* Construction::Create(ConstructionData* data, const Vec3& pos, const Quat& rot) {
  Construction* made = data ? Instantiate(*data, data->construction_prefab, pos, rot) : nullptr;
  // Must follow Instantiate, which sets `data`; OnBuild records nothing without it.
  if (made) made->FinishBuild();
  return made;
}

BuiltConstructionData* Construction::SaveData() const { return PlayerData::Get()->GetConstructed(GetUID()); }

void Construction::OnCreate() {
  CraftableOf::OnCreate();
  if (buildable) buildable->onBuild.Join(this, &Construction::OnBuild);
  if (selectable) selectable->onDestroy.Join(this, &Construction::OnDeath);
}

void Construction::OnStart() { VanishIfRemoved(); }

void Construction::OnBuild() {
  if (!data) return;
  const BuiltConstructionData* record = PlayerData::Get()->AddConstruction(
      data->id, SceneNav::GetCurrentScene(), Owner().Position(), Owner().Rotation(), data->durability);
  // The object takes the new record's id, by which SaveData and OnDeath find it again.
  SetUID(record->uid);
}

void Construction::OnDeath() {
  CountKill();
  PlayerData::Get()->RemoveConstruction(GetUID());
  // An authored structure would return with its scene, so its id is marked and OnStart destroys it
  // next time.
  MarkRemovedIfAuthored();
}

}  // namespace pipkin::Thornmere
