#pragma once

#include <optional>

#include "platform/math/shapes.h"
#include "world/gen/biome_data.h"

namespace pipkin::Thornmere::WorldGen {

// Strews a piece of ground with the objects of a biome, as its own children. The same seed gives the same
// objects with the same ids, which is how a saved game finds them again. Each group draws from a generator of
// its own, so neither another group nor the rest of the game can disturb it, or be disturbed.
class Scatterer : public Component {
 public:
  Ref<BiomeData> data;
  int seed = 0;
  int iterations = 1000;  // Attempts for each group.
  // Hand-placed objects that never move, such as an exit. Nothing is scattered within their `size`.
  std::vector<Ref<WorldGenObject>> keep_clear;
  SERIALISED(data, seed, iterations, keep_clear);

  virtual void GenerateBiomeObjects();
  void ClearBiomeObjects();
  void SpawnBiomeGroup(const BiomeSpawnData& group, int index);
  void GenerateBiomeUID();
  bool AreObjectsGenerated() const { return Owner().Children().size() > 1; }

  virtual bool IsInsideZone(const Vec3& pos) const = 0;
  // Something of that radius would touch an object of any group.
  bool IsNearOther(const Vec3& pos, float size) const;
  // It would be clear of every object of the group that is being placed.
  bool IsFitDensity(const Vec3& pos, float density_dist, float size) const;
  // Never for a size of next to nothing.
  bool IsNearEdge(const Vec3& pos, float size) const;

 protected:
  struct Extent {
    Bounds bounds;
    float area;
  };

  // The object that stands for the ground and is spared by a clearing. Without one nothing is scattered.
  virtual SceneObject* Ground() const = 0;
  virtual Extent Measure() const = 0;
  // The place on the ground at the x and z of `spot`, whose height is the middle of the bounds.
  virtual std::optional<Vec3> Settle(const Vec3& spot) const = 0;
  virtual float DistanceToEdge(const Vec3& pos) const = 0;

 private:
  struct Placed {
    Vec3 position;
    float collider_size;
    float group_size;
  };

  bool Fits(const Vec3& pos, const WorldGenObject* wishes, float spacing) const;
  void Place(const SceneObject& original, const Vec3& pos, const BiomeSpawnData& group, SceneObject& parent,
             RandomGenerator& random);

  std::vector<Placed> spawned_items;
  std::vector<Placed> spawned_items_group;
};

// Seeds wrap round.
inline int AddSeeds(int a, int b) {
  return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

inline int DrawSeed(RandomGenerator& random) {
  return random.Int(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// At once, the last first.
void DestroyChildren(SceneObject& parent, const SceneObject* spared = nullptr);

}  // namespace pipkin::Thornmere::WorldGen
