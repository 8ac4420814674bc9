#pragma once

#include "platform/scene/layers.h"
#include "world/core/world_layers.h"
#include "world/objects/saved_component.h"

namespace pipkin::Thornmere {

class CraftData;

// Keeps the ground around it stocked. For creatures, `spawn_max_radius` must cover how far they wander, or it
// loses count of them and they multiply.
class Spawner : public SavedComponent {
 public:
  float spawn_interval = 8.0f;  // Game hours between attempts.
  float spawn_radius = 10.0f;
  int spawn_max = 1;
  float spawn_max_radius = 10.0f;
  LayerMask valid_floor_layer = LayerMask::Only(kFloorLayer);
  std::vector<Ref<CraftData>> spawn_data;  // Each attempt draws one of them.
  SERIALISED(spawn_interval, spawn_radius, spawn_max, spawn_max_radius, valid_floor_layer, spawn_data);

  void SpawnIfNotMax();
  bool IsFull() const;

  void OnStart() override;
  void OnFrame() override;

 private:
  std::string GetTimerUID() const { return GetSubUID("timer"); }

  float spawn_timer = 0.0f;
};

}  // namespace pipkin::Thornmere
