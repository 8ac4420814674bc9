#pragma once

#include <optional>

#include "platform/scene/layers.h"
#include "world/core/world_layers.h"
#include "world/objects/saved_component.h"

namespace pipkin::Thornmere {

class IdData;
struct RegrowthData;

enum class RegrowthType { OnDeath = 0, OnCreate = 10 };

// Has another of its kind grow nearby some time later. It only leaves a record, one at a time; TheGame counts
// that down in whichever scene the player is.
class Regrowth : public SavedComponent {
 public:
  RegrowthType type = RegrowthType::OnDeath;
  Ref<IdData> spawn_data;  // Without it, the object's own definition.
  float range = 10.0f;
  int max = 5;  // Nothing regrows where this many are in range already.
  float probability = 0.5f;
  float duration = 48.0f;  // Game hours.
  LayerMask valid_floor = LayerMask::Only(kFloorLayer);
  bool random_rotation = false;
  bool random_scale = false;
  SERIALISED(type, spawn_data, range, max, probability, duration, valid_floor, random_rotation, random_scale);

  // For a record whose time is up. Null when it loses its draw or is of another scene.
  static SceneObject* SpawnRegrowth(const RegrowthData& record);
  static RegrowthData* CreateRegrowthData(const std::string& uid, const std::string& id,
                                          const std::string& scene, const Vec3& pos, const Quat& rot,
                                          float scale, float duration, float probability);

  void CreateRegrowth();

  void OnCreate() override;
  void OnStart() override;

 private:
  std::optional<Vec3> FindPosition() const;
};

// Marks an object for a scene's author. The countdown itself is TheGame's.
class WorldRegrowth : public Component {};

}  // namespace pipkin::Thornmere
