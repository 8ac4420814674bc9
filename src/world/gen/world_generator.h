#pragma once

#include <map>

#include "platform/scene/event.h"
#include "world/gen/biome_zone.h"
#include "world/gen/generator_start.h"

namespace pipkin::Thornmere {
class GroupData;
class SAction;
}  // namespace pipkin::Thornmere

namespace pipkin::Thornmere::WorldGen {

// Builds an island from one seed: zones, their floors, four walls, scattered objects and a navigation mesh.
// Only the seed is saved, so whatever changes the outcome for a seed moves the ground under every saved game.
class WorldGenerator : public Component {
 public:
  // Before TheGame moves the player or brings anything back.
  static constexpr HookOrder kHookOrder{.start = -30};

  // Null in a scene without one.
  static WorldGenerator* Get();

  WorldGeneratorMode mode = WorldGeneratorMode::Editor;
  int seed = 0;
  float map_size = 200.0f;  // From the middle to each side.
  float nb_zones = 100.0f;
  std::vector<Ref<BiomeData>> biomes;
  int iterations = 1000;                        // Attempts for each group of objects in each zone.
  std::vector<Ref<WorldGenObject>> keep_clear;  // See Scatterer.
  Ref<Material> walls_mat;
  Ref<SAction> water_action;
  Ref<GroupData> water_group;
  SERIALISED(mode, seed, map_size, nb_zones, biomes, iterations, keep_clear, walls_mat, water_action,
             water_group);

  Ref<SceneObject> world;
  std::vector<Ref<BiomeZone>> zones;
  std::vector<Ref<SceneObject>> points;  // The zones' corners, each once. They are children of this object.
  std::vector<Ref<SceneObject>> walls;
  Event<> afterWorldGen;

  void GeneratedOrLoadWorld() { GenerateRandomWorld(SavedOrNewSeed()); }
  void GenerateRandomWorld() { GenerateRandomWorld(DrawSeed(Random())); }
  // Builds nothing, after an error line, when no biome has any weight.
  void GenerateRandomWorld(int new_seed);

  // Its steps, in order.
  void GenerateZones();
  void GenerateAllTerrain();
  void GenerateWalls();
  void GenerateAllBiomesObjects();
  void GenerateAllUID();
  void GenerateNavmesh();
  void SaveWorld() const;

  bool AreZonesGenerated() const { return !zones.empty() && world; }
  void ClearAllBiomes();
  void ClearTerrain();
  void ClearWorld();

  // What the steps are made of.
  BiomeZone* AddZone(SceneObject* parent, const Vec3& center) const;
  // Zones that meet at exactly one position share its object.
  SceneObject* AddEdgePoint(SceneObject* parent, const Vec3& pos);
  // Null when no biome has any weight.
  BiomeData* GetRandomBiome(RandomGenerator& random) const;
  void FixStartingZone(RandomGenerator& random);
  // Its inner face is at `edge_pos`.
  SceneObject* GenerateWall(const Vec3& edge_pos, const Vec3& size) const;

  void OnStart() override;

 private:
  void ClearWalls();

  static inline Ref<WorldGenerator> _instance;

  Vec3 starting_point;  // Where the scene puts the player, wherever they have got to since.
  std::map<std::pair<float, float>, Ref<SceneObject>> points_link;  // By x and z.
};

}  // namespace pipkin::Thornmere::WorldGen
