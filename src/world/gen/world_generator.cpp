/*
 * Turns a seed into a finished map: zones cut from a Voronoi partition, then their terrain, the
 * walls, the scattered objects, the ids and the navigation surface. Later steps rest on what
 * earlier ones leave in the list of zones. A single generator draws the partition, the biomes and
 * the zones' own seeds in a fixed order, so one more draw early on changes everything after it.
 * Clearing and building can be repeated, as each build first removes what it replaces.
 */
#include "world/gen/world_generator.h"

#include "platform/base/log.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scenes.h"
#include "world/core/player_data.h"
#include "world/gen/voronoi.h"
#include "world/player/player_character.h"

namespace pipkin::Thornmere::WorldGen {
namespace {

constexpr float kWallSize = 20.0f;  // Both its height, half of which is underground, and its thickness.
constexpr float kFarthestStartingZone = 999.0f;

// An empty entry weighs nothing, so the list of biomes may have gaps.
float WeightOf(const BiomeData* biome) { return biome ? biome->probability : 0.0f; }

void SetBiome(BiomeZone& zone, BiomeData& biome) {
  zone.data = &biome;
  zone.Owner().name = biome.id;
}

}  // namespace

WorldGenerator* WorldGenerator::Get() {
  if (!_instance) _instance = Scenes::Find<WorldGenerator>();
  return _instance;
}

void WorldGenerator::OnStart() {
  // Read before the build, because FixStartingZone looks for the zone nearest to this point.
  // Without a player the point keeps its earlier value.
  if (const PlayerCharacter* player = PlayerCharacter::GetFirst())
    starting_point = player->Owner().Position();
  if (mode == WorldGeneratorMode::Runtime) BuildOutOfSight([this] { GeneratedOrLoadWorld(); });
}

void WorldGenerator::GenerateRandomWorld(int new_seed) {
  seed = new_seed;
  GenerateZones();
  // If no biome could be drawn, the seed isn't stored and no listener hears of a new world.
  if (!AreZonesGenerated()) return;
  GenerateAllTerrain();
  GenerateWalls();
  // Comes after the terrain, as a zone without ground scatters nothing, and before the ids, which
  // go to the objects that exist by then.
  GenerateAllBiomesObjects();
  GenerateAllUID();
  GenerateNavmesh();
  SaveWorld();
  afterWorldGen.Raise();
}

void WorldGenerator::GenerateZones() {
  ClearWorld();
  // Checked up front because the loop below dereferences each drawn biome. The old world is
  // already gone when this fails.
  if (std::ranges::none_of(biomes, [](const BiomeData* biome) { return WeightOf(biome) > 0.0f; })) {
    return Log::Error("{} has no biome with a probability above 0", Owner().name);
  }
  RandomGenerator random(seed);
  const Voronoi partition = Voronoi::Generate(map_size, nb_zones, random);
  world = SceneObject::Create("World");
  for (const VoronoiCell& cell : partition.cells) {
    // Too few corners to enclose any ground, as with the cells of the far sites outside the map.
    if (cell.borderCoordinates.size() < 3) continue;
    BiomeZone& zone = *zones.emplace_back(AddZone(world, cell.sitePos));
    SetBiome(zone, *GetRandomBiome(random));
    zone.iterations = iterations;
    // With a seed of its own, a zone can be scattered again without replaying the others.
    zone.seed = DrawSeed(random);
    for (const Vec3& corner : cell.borderCoordinates) zone.points.push_back(AddEdgePoint(&Owner(), corner));
  }
  // Runs last, since it compares all the zones, and its draw then can't shift theirs.
  FixStartingZone(random);
}

BiomeZone* WorldGenerator::AddZone(SceneObject* parent, const Vec3& center) const {
  SceneObject& object = *SceneObject::Create("zone", parent);
  object.SetPosition(center);
  return object.Add<BiomeZone>();
}

SceneObject* WorldGenerator::AddEdgePoint(SceneObject* parent, const Vec3& pos) {
  // Zones that meet at a corner get the same object. The reference points into the map, so filling
  // it in below also records the new point for the next zone.
  Ref<SceneObject>& point = points_link[{pos.x, pos.z}];
  if (!point) {
    point = points.emplace_back(SceneObject::Create("edge", parent));
    point->SetPosition(pos);
  }
  return point;
}

BiomeData* WorldGenerator::GetRandomBiome(RandomGenerator& random) const {
  const Ref<BiomeData>* drawn = DrawByWeight(biomes, WeightOf, random);
  return drawn ? *drawn : nullptr;
}

void WorldGenerator::FixStartingZone(RandomGenerator& random) {
  // Works on a copy, which leaves the biomes for the ordinary draw untouched. A biome with
  // probability 0 stays in if it is marked as a starting zone.
  std::vector<Ref<BiomeData>> gentle = biomes;
  std::erase_if(gentle, [](const BiomeData* biome) { return !biome || !biome->starting_zone; });
  if (gentle.empty()) return;

  Roster<BiomeZone> candidates;
  for (BiomeZone* zone : zones) candidates.Join(zone);
  BiomeZone* start = candidates.Nearest(starting_point, kFarthestStartingZone);
  // A zone that already suits keeps its biome.
  if (start && !start->data->starting_zone) SetBiome(*start, *random.Pick(gentle));
}

void WorldGenerator::GenerateAllTerrain() {
  if (!AreZonesGenerated()) return;
  for (BiomeZone* zone : zones) zone->GenerateTerrain();
}

void WorldGenerator::GenerateWalls() {
  if (!AreZonesGenerated()) return;
  // Lets the walls be built again without doubling them.
  ClearWalls();
  // These two are longer by a thickness at each end, to fill the corners. With a map_size of 50
  // they measure 140, the other two 100.
  const Vec3 across_x{kWallSize, kWallSize, 2.0f * (map_size + kWallSize)};
  const Vec3 across_z{2.0f * map_size, kWallSize, kWallSize};
  walls = {GenerateWall(kRight * map_size, across_x), GenerateWall(kLeft * map_size, across_x),
           GenerateWall(kForward * map_size, across_z), GenerateWall(kBack * map_size, across_z)};
}

SceneObject* WorldGenerator::GenerateWall(const Vec3& edge_pos, const Vec3& size) const {
  SceneObject* wall = SceneObject::Create("wall", world);
  wall->is_static = true;
  // Moves the middle outward by half the thickness, so the inner face lies on the border: for a
  // map_size of 50 the middle is at 60.
  wall->SetLocalPose(edge_pos + Normalised(edge_pos) * size * 0.5f, kNoRotation, size);
  wall->Add<MeshRenderer>([this](MeshRenderer& renderer) {
    renderer.mesh = Assets::Load<Mesh>("box");
    renderer.materials = {walls_mat};
  });
  wall->Add<BoxCollider>();
  return wall;
}

void WorldGenerator::GenerateAllBiomesObjects() {
  if (!AreZonesGenerated()) return;
  ClearAllBiomes();
  for (BiomeZone* zone : zones) {
    // Passed on again, so that a changed setting counts without new zones.
    zone->iterations = iterations;
    zone->keep_clear = keep_clear;
    zone->GenerateBiomeObjects();
  }
}

void WorldGenerator::GenerateAllUID() {
  if (!AreZonesGenerated()) return;
  for (BiomeZone* zone : zones) zone->GenerateBiomeUID();
}

void WorldGenerator::GenerateNavmesh() {
  NavSurface* surface = NavSurface::Current();
  if (!surface) {
    surface = SceneObject::Create("NavMesh", world)->Add<NavSurface>([](NavSurface& made) {
      // Leaves the building to the call below, which serves a found surface and a new one alike.
      made.build_on_create = false;
    });
  }
  surface->Build();
}

// The seed is all that is stored here.
void WorldGenerator::SaveWorld() const { PlayerData::Get()->world_seed = seed; }

void WorldGenerator::ClearAllBiomes() {
  if (!AreZonesGenerated()) return;
  for (BiomeZone* zone : zones) zone->ClearBiomeObjects();
}

void WorldGenerator::ClearTerrain() {
  if (!AreZonesGenerated()) return;
  for (BiomeZone* zone : zones) zone->ClearTerrain();
  ClearWalls();
}

void WorldGenerator::ClearWalls() {
  // The list is emptied before the first wall goes, so it never holds destroyed ones.
  for (SceneObject* wall : std::exchange(walls, {})) {
    if (wall) wall->DestroyNow();
  }
}

void WorldGenerator::ClearWorld() {
  zones.clear();
  points.clear();
  points_link.clear();
  walls.clear();
  DestroyChildren(Owner());
  // The world was created without a parent, so clearing the owner's children doesn't reach it.
  if (world) world->DestroyNow();
}

}  // namespace pipkin::Thornmere::WorldGen
