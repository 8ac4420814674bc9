#pragma once

#include "platform/scene/layers.h"
#include "world/core/world_layers.h"
#include "world/gen/generator_start.h"
#include "world/gen/scatterer.h"

namespace pipkin {
class Collider;
}

namespace pipkin::Thornmere::WorldGen {

// Scatters one biome over the ground inside a collider, in a scene that is otherwise made by hand. Give each
// its own `seed`: objects are remembered by their ids, whichever scene they are in.
class BiomeGenerator : public Scatterer {
 public:
  static constexpr HookOrder kHookOrder{.start = -20};

  WorldGeneratorMode mode = WorldGeneratorMode::Editor;
  // A trigger, so that it hides no ground. It is switched off once the scene has started.
  Ref<Collider> zone;
  LayerMask floor_layer = LayerMask::Only(kFloorLayer);
  SERIALISED_AFTER(Scatterer, mode, zone, floor_layer);

  void GeneratedOrLoadWorld() { GenerateRandomWorld(SavedOrNewSeed()); }
  void GenerateRandomWorld() { GenerateRandomWorld(DrawSeed(Random())); }
  void GenerateRandomWorld(int wseed);
  void GenerateBiomeObjects() override;
  void SaveWorld() const;

  bool IsInsideZone(const Vec3& pos) const override;

  void OnCreate() override { original_seed = seed; }
  void OnStart() override;

 private:
  SceneObject* Ground() const override;
  Extent Measure() const override;
  std::optional<Vec3> Settle(const Vec3& spot) const override;
  float DistanceToEdge(const Vec3& pos) const override;

  int original_seed = 0;
  int world_seed = 0;
};

}  // namespace pipkin::Thornmere::WorldGen
