#pragma once

#include "world/objects/craftable.h"

namespace pipkin::Thornmere {

// An object that appears by itself, such as a rock. Its template names its `data`.
class Spawnable : public SObject {
 public:
  Ref<SpawnData> data;
  SERIALISED(data);

  // All of these give null, and write nothing, without a definition or a template.
  // From its record, if that is of this scene.
  static SceneObject* Spawn(const std::string& uid, SceneObject* parent = nullptr);
  static SceneObject* Create(SpawnData* data, const Vec3& pos);
  static SceneObject* Create(SpawnData* data, const Vec3& pos, const Quat& rot, float scale);

  static std::vector<Spawnable*> GetAll() { return spawnable_list.All(); }
  static std::vector<Spawnable*> GetAllOf(const SpawnData* data);
  static Spawnable* GetByUID(const std::string& uid);
  static int CountInRange(const SpawnData* data, const Vec3& pos, float range);

  IdData* GetData() const override { return data; }

  void OnCreate() override { spawnable_list.Join(this); }

 private:
  static inline Roster<Spawnable> spawnable_list;
};

}  // namespace pipkin::Thornmere
