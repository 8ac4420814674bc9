/*
 * Copies templates into the scene from saved records and looks up the copies that are present.
 * Spawn starts from a record that already exists, while Create writes a record first; both then go
 * through Instantiate. An object thus takes its position, rotation, scale and id from its record
 * however it came about.
 */
#include "world/objects/spawnable.h"

#include "world/core/unique_id.h"
#include "world/objects/object_tools.h"

namespace pipkin::Thornmere {
namespace {

SceneObject* Instantiate(const SceneObject& original, const SpawnedData& record, SceneObject* parent) {
  SceneObject* made = original.Copy(record.pos, record.rot, parent);
  // The record's scale multiplies the template's own: a template at 2 with a record of 1.5 comes
  // out at 3.
  made->SetLocalScale(made->LocalScale() * record.scale);
  if (auto* identity = made->Find<UniqueID>()) identity->SetUID(record.uid);
  return made;
}

}  // namespace

SceneObject* Spawnable::Spawn(const std::string& uid, SceneObject* parent) {
  const SpawnedData* record = PlayerData::Get()->GetSpawnedObject(uid);
  const SpawnData* data = IsOfThisScene(record) ? SpawnData::Get(record->id) : nullptr;
  return data && data->prefab ? Instantiate(*data->prefab, *record, parent) : nullptr;
}

SceneObject* Spawnable::Create(SpawnData* data, const Vec3& pos) {
  return Create(data, pos, FacingBack(), 1.0f);
}

SceneObject* Spawnable::Create(SpawnData* data, const Vec3& pos, const Quat& rot, float scale) {
  // Tested before the record is added, so that no record is left behind for an object that cannot
  // be made.
  if (!data || !data->prefab) return nullptr;
  const SpawnedData* record =
      PlayerData::Get()->AddSpawnedObject(data->id, SceneNav::GetCurrentScene(), pos, rot, scale);
  return Instantiate(*data->prefab, *record, nullptr);
}

std::vector<Spawnable*> Spawnable::GetAllOf(const SpawnData* data) {
  return spawnable_list.Where([&](const Spawnable& each) { return each.data == data; });
}

Spawnable* Spawnable::GetByUID(const std::string& uid) { return FindByUID(spawnable_list, uid); }

int Spawnable::CountInRange(const SpawnData* data, const Vec3& pos, float range) {
  return spawnable_list.CountWithin(pos, range, [&](const Spawnable& each) { return each.data == data; });
}

}  // namespace pipkin::Thornmere
