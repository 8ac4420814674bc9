/*
 * Fits the shared scattering to a hand-made scene, with a collider as the zone that bounds and
 * measures it. In Runtime mode OnStart obtains a world seed, mixes it with the scene's own,
 * scatters the objects and stores the world seed in PlayerData.
 */
#include "world/gen/biome_generator.h"

#include "world/core/physics_tool.h"
#include "world/core/player_data.h"

namespace pipkin::Thornmere::WorldGen {

void BiomeGenerator::OnStart() {
  if (mode == WorldGeneratorMode::Runtime) BuildOutOfSight([this] { GeneratedOrLoadWorld(); });
  if (zone) zone->SetEnabled(false);
}

void BiomeGenerator::GenerateRandomWorld(int wseed) {
  world_seed = wseed;
  // Mixing starts from the seed kept in OnCreate, so that building again does not pile one world
  // seed on another.
  seed = AddSeeds(original_seed, wseed);
  GenerateBiomeObjects();
  GenerateBiomeUID();
  SaveWorld();
}

// A collider has no extent while it is switched off.
void BiomeGenerator::GenerateBiomeObjects() {
  if (!zone) return;
  const bool was_enabled = zone->Enabled();
  zone->SetEnabled(true);
  Scatterer::GenerateBiomeObjects();
  zone->SetEnabled(was_enabled);
}

void BiomeGenerator::SaveWorld() const { PlayerData::Get()->world_seed = world_seed; }

SceneObject* BiomeGenerator::Ground() const { return zone ? &zone->Owner() : nullptr; }

Scatterer::Extent BiomeGenerator::Measure() const {
  const Bounds box = zone->WorldBounds();
  return {box, box.Size().x * box.Size().z};
}

std::optional<Vec3> BiomeGenerator::Settle(const Vec3& spot) const {
  const auto ground = PhysicsTool::FindGroundPosition(spot, zone->WorldBounds().HalfSize().y, floor_layer);
  return ground ? std::optional(ground.position) : std::nullopt;
}

// A point inside the collider is its own closest point.
bool BiomeGenerator::IsInsideZone(const Vec3& pos) const { return AlmostEqual(zone->ClosestPoint(pos), pos); }

float BiomeGenerator::DistanceToEdge(const Vec3& pos) const {
  const Bounds box = zone->WorldBounds();
  const Vec3 margins = glm::min(pos - box.min, box.max - pos);
  // Height is ignored: 3 from a side in x and 5 in z gives 3. Outside the box the result is
  // negative.
  return std::min(margins.x, margins.z);
}

}  // namespace pipkin::Thornmere::WorldGen
