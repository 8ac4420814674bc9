#pragma once

#include "world/objects/craftable.h"

namespace pipkin::Thornmere {

struct BuiltConstructionData;

// A structure. It gets its record when its Buildable is finished, so an abandoned placement leaves no trace.
class Construction : public CraftableOf<Construction, ConstructionData> {
 public:
  // All of these give null without a definition or a template.
  // From its record, if that is of this scene.
  static Construction* Spawn(const std::string& uid, SceneObject* parent = nullptr);
  static Construction* CreateBuildMode(ConstructionData* data, const Vec3& pos);
  static Construction* Create(ConstructionData* data, const Vec3& pos);
  static Construction* Create(ConstructionData* data, const Vec3& pos, const Quat& rot);

  BuiltConstructionData* SaveData() const;

  bool IsFindable() const { return IsBuilt(); }
  bool IsCounted() const { return IsBuilt(); }

  void OnCreate() override;
  void OnStart() override;

 private:
  void OnBuild();
  void OnDeath();
};

}  // namespace pipkin::Thornmere
