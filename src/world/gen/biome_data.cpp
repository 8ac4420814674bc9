/*
 * Picks templates for one group of a biome by weight, and turns its density and variance into a
 * number of objects and a distance between them.
 */
#include "world/gen/biome_data.h"

namespace pipkin::Thornmere::WorldGen {

SceneObject* BiomeSpawnData::PickRandomTemplate(RandomGenerator& random) const {
  const BiomeSpawn* drawn = DrawByWeight(
      spawns, [](const BiomeSpawn& spawn) { return spawn.probability; }, random);
  return drawn ? drawn->template_object : nullptr;
}

int BiomeSpawnData::TargetCount(float area) const {
  using Limits = std::numeric_limits<int>;
  constexpr float kAreaPerObject = 10.0f;
  // With density and variance at 50, an area of 1000 gives 50000 / 500 = 100.
  const double count = Round(area * density / (variance * kAreaPerObject));
  if (std::isnan(count)) return 0;
  // A group without variance is left out altogether.
  if (std::isinf(count)) return Limits::min();
  return static_cast<int>(Clamp<double>(count, Limits::min(), Limits::max()));
}

float BiomeSpawnData::LeastSpacing() const {
  constexpr float kVarianceWithoutSpacing = 150.0f;
  // Density 50 and variance 50 give 2; a variance of 150 gives 0.
  return (kVarianceWithoutSpacing - variance) / density;
}

}  // namespace pipkin::Thornmere::WorldGen
