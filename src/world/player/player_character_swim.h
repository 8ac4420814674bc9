#pragma once

#include "world/core/world_layers.h"
#include "world/player/player_character.h"

namespace pipkin {
class SoundClip;
}

namespace pipkin::Thornmere {

// Lets the character into water. That is a floor of its own layer, on which the body walks while the model
// sinks, behind walls that stop everyone else.
class PlayerCharacterSwim : public PlayerCompanion {
 public:
  float swim_speed = 1.0f;
  LayerMask water_layer = LayerMask::Only(kWaterLayer);
  // The character's whole layer passes through these, so it should have one to itself.
  LayerMask water_obstacle_layer = LayerMask::Only(kWaterWallLayer);
  Ref<SceneObject> swim_mesh_offset;  // The part that sinks.
  float swim_offset_y = -1.0f;
  Ref<SceneObject> swim_start_fx;
  Ref<SceneObject> swim_ongoing_fx;
  Ref<SoundClip> swim_start_audio;
  SERIALISED(swim_speed, water_layer, water_obstacle_layer, swim_mesh_offset, swim_offset_y, swim_start_fx,
             swim_ongoing_fx, swim_start_audio);

  void StartSwim();
  void StopSwimming();
  bool IsSwimming() const { return is_swimming; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

 private:
  void SetSwimming(bool swimming);
  void LetThroughWalls(bool through) const;

  static inline Roster<PlayerCharacterSwim> swimmers;

  bool is_swimming = false;
  Vec3 swim_mesh_tpos;
  std::vector<int> cground_layers;
  Ref<SceneObject> swimming_fx;
};

}  // namespace pipkin::Thornmere
