/*
 * Builds the ground of one island cell from its corner points and answers the scatterer's
 * questions about its shape. GenerateTerrain clears the children, makes the floor slab and, for a
 * water biome, hangs two further slabs below it in the hierarchy. Each slab is a prism over the
 * same ring, differing in layer, heights, visibility and whether it blocks. Measuring and border
 * distances use the ring in world coordinates, while slab meshes are relative to the zone.
 */
#include "world/gen/biome_zone.h"

#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/rendering.h"
#include "world/core/action.h"
#include "world/core/craft_data.h"
#include "world/core/material_tool.h"
#include "world/core/world_layers.h"
#include "world/gen/floor_mesh.h"
#include "world/gen/world_gen_tool.h"
#include "world/gen/world_generator.h"
#include "world/objects/selectable.h"

namespace pipkin::Thornmere::WorldGen {

// A convex collider over the whole zone.
struct BiomeZone::Slab {
  const char* name;
  int layer;
  // Counted from the biome's elevation, whereas `bottom` is used as it stands. At elevation 2 the
  // water barrier reaches from -10 up to 7.
  float above_ground;
  float bottom;
  bool solid = true;
  bool visible = false;
};

namespace {

constexpr float kBedrock = -10.0f;

}  // namespace

void BiomeZone::GenerateTerrain() {
  if (AreObjectsGenerated() || !data) return;
  ClearTerrain();
  Owner().name = data->id;
  // Must be set before GenerateWater, which uses the floor as the parent of its slabs.
  floor =
      &AddSlab(Owner(), {"floor", data->is_water ? kWaterLayer : kFloorLayer, 0.0f, kBedrock, true, true});
  if (data->is_water) GenerateWater();
}

// One block keeps those who cannot swim out of the water, and another is what a thirsty player taps.
void BiomeZone::GenerateWater() {
  constexpr float kBarrierHeight = 5.0f;
  constexpr float kSurfaceReach = 1.0f;
  AddSlab(*floor, {"water-collider", kWaterWallLayer, kBarrierHeight, kBedrock});
  SceneObject& surface = AddSlab(*floor, {"water-drink", kWaterLayer, kSurfaceReach, -kSurfaceReach, false});
  surface.Add<Selectable>([](Selectable& water) {
    water.type = SelectableType::InteractSurface;
    // Its shore can be at the player's feet while its middle is out of range.
    water.dont_optimize = true;
    if (const WorldGenerator* generator = WorldGenerator::Get()) {
      water.actions = {generator->water_action};
      water.groups = {generator->water_group};
    }
  });
}

SceneObject& BiomeZone::AddSlab(SceneObject& parent, const Slab& slab) const {
  SceneObject& object = *SceneObject::Create(slab.name, &parent);
  object.is_static = slab.solid;
  object.SetLayer(slab.layer);

  std::vector<Vec3> ring = Ring();
  // The corners are world positions, but the mesh hangs on a child of the zone, so the zone's
  // horizontal position is taken off.
  for (Vec3& corner : ring) corner -= Flat(Owner().Position());
  Mesh* mesh = Assets::Keep(
      std::make_unique<Mesh>(CreateFloorMesh(ring, data->elevation + slab.above_ground, slab.bottom)),
      &object);

  object
      .Add<MeshRenderer>([&](MeshRenderer& renderer) {
        renderer.mesh = mesh;
        renderer.materials = {data->floor_material};
        // Level ground has nothing to throw a shadow on.
        renderer.casts_shadows = data->elevation > 0.0f;
      })
      ->SetEnabled(slab.visible);
  object.Add<MeshCollider>([&](MeshCollider& collider) {
    collider.mesh = mesh;
    collider.convex = true;
    // A slab that is not solid can still be detected, but it does not stop anyone.
    collider.trigger = !slab.solid;
  });
  return object;
}

void BiomeZone::DrawPreview() {
  if (IsTerrainGenerated() || points.empty()) return;
  // Mesh and material are made once and reused, so a randomly drawn colour stays the same from
  // frame to frame.
  if (!preview_mesh) {
    preview_mesh = Assets::Keep(std::make_unique<Mesh>(), this);
    preview_material = Assets::Keep(std::make_unique<Material>(), this);
    const Material* ground = data ? data->floor_material : nullptr;
    preview_material->SetColor("_Color", MaterialTool::HasColor(ground)
                                             ? ground->GetColor("_Color")
                                             : Color{Random().Float(), Random().Float(), Random().Float()});
  }
  // Rebuilt on every call, so that the preview follows corners that are being moved. Top and
  // bottom coincide, which leaves a flat sheet.
  preview_mesh->Set(CreateFloorMesh(Ring(), 0.0f, 0.0f));
  Rendering::DrawThisFrame({preview_mesh, preview_material}, preview_mesh->LocalBounds());
}

std::vector<Vec3> BiomeZone::Ring() const {
  std::vector<Vec3> ring;
  ring.reserve(points.size());
  for (const SceneObject* point : points) {
    // Empty references are skipped, so the ring may have fewer corners than `points`.
    if (point) ring.push_back(point->Position());
  }
  return ring;
}

Scatterer::Extent BiomeZone::Measure() const {
  const std::vector<Vec3> ring = Ring();
  return {{WorldGenTool::GetPolygonMin(ring), WorldGenTool::GetPolygonMax(ring)},
          WorldGenTool::AreaSizePolygon(ring)};
}

bool BiomeZone::IsInsideZone(const Vec3& pos) const { return WorldGenTool::IsPointInPolygon(pos, Ring()); }

float BiomeZone::DistanceToEdge(const Vec3& pos) const {
  const std::vector<Vec3> ring = Ring();
  float nearest = kInfinity;
  for (size_t i = 0; i < ring.size(); ++i) {
    // The remainder closes the ring: with four corners, the last edge runs from corner 3 back to
    // corner 0. An empty ring leaves the distance infinite.
    nearest = std::min(nearest, WorldGenTool::GetEdgeDist(pos, ring[i], ring[(i + 1) % ring.size()]));
  }
  return nearest;
}

}  // namespace pipkin::Thornmere::WorldGen
