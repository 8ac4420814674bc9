#pragma once

#include "platform/assets/assets.h"
#include "platform/math/random.h"
#include "platform/scene/scene_object.h"

namespace pipkin {
class Material;
}

namespace pipkin::Thornmere::WorldGen {

// One entry of a table, with a chance in proportion to `weight(entry)`. Null when none has any weight.
template <class Entry, class Weight>
const Entry* DrawByWeight(const std::vector<Entry>& table, Weight weight, RandomGenerator& random) {
  float total = 0.0f;
  for (const Entry& entry : table) total += weight(entry);
  float left = random.Float(0.0f, total);
  const Entry* drawn = nullptr;
  for (const Entry& entry : table) {
    if (weight(entry) > 0.0f) drawn = &entry;
    if (weight(entry) > left) break;
    left -= weight(entry);
  }
  return drawn;
}

enum class WorldGenObjectType {
  Default = 0,     // Keeps `size` from the border.
  AvoidEdge = 10,  // Keeps `edge_dist` from it.
  NearEdge = 12,   // Keeps `size` from it, but stays within `edge_dist`.
};

// On a template: how much room it wants when it is scattered. Without one, its collider decides.
class WorldGenObject : public Component {
 public:
  float size = 1.0f;        // Its radius against every other object.
  float size_group = 1.0f;  // And against those of its own group.
  WorldGenObjectType type = WorldGenObjectType::Default;
  float edge_dist = 0.0f;
  SERIALISED(size, size_group, type, edge_dist);
};

struct BiomeSpawn {
  Ref<SceneObject> template_object;
  float probability = 1.0f;  // A weight.
  SERIALISED(template_object, probability);
};

// One group of things that a biome is strewn with, such as its trees.
class BiomeSpawnData : public Asset {
 public:
  float density = 50.0f;
  float variance = 50.0f;  // More gives fewer objects, which may stand closer: clumps and clearings.
  bool random_rotation = false;
  float random_scale = 0.0f;  // Replaces the template's scale by 1, give or take this.
  std::vector<BiomeSpawn> spawns;
  SERIALISED(density, variance, random_rotation, random_scale, spawns);

  // Null when there is none to pick.
  SceneObject* PickRandomTemplate(RandomGenerator& random) const;
  // Scattering stops once an area holds more than this.
  int TargetCount(float area) const;
  float LeastSpacing() const;
};

class BiomeData : public Asset {
 public:
  std::string id;
  float probability = 0.0f;    // Its weight in the draw for each zone.
  bool starting_zone = false;  // The player may wake up here.
  Ref<Material> floor_material;
  float elevation = 0.0f;
  bool is_water = false;
  std::vector<Ref<BiomeSpawnData>> spawns;
  SERIALISED(id, probability, starting_zone, floor_material, elevation, is_water, spawns);
};

}  // namespace pipkin::Thornmere::WorldGen
