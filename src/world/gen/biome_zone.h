#pragma once

#include "world/gen/scatterer.h"

namespace pipkin {
class Mesh;
}

namespace pipkin::Thornmere::WorldGen {

// One cell of the generated island: a slab of floor and what grows on it.
class BiomeZone : public Scatterer {
 public:
  std::vector<Ref<SceneObject>> points;  // Its corners, clockwise from above.
  Ref<SceneObject> floor;
  SERIALISED_AFTER(Scatterer, points, floor);

  // Keeps a floor that already has objects on it.
  void GenerateTerrain();
  // The objects go with it.
  void ClearTerrain() { DestroyChildren(Owner()); }
  bool IsTerrainGenerated() const { return floor; }

  bool IsInsideZone(const Vec3& pos) const override;

  // For an author's tools: while the zone has no floor, shows its shape in this frame.
  void DrawPreview();

 private:
  SceneObject* Ground() const override { return floor; }
  Extent Measure() const override;
  std::optional<Vec3> Settle(const Vec3& spot) const override { return WithY(spot, data->elevation); }
  float DistanceToEdge(const Vec3& pos) const override;

  std::vector<Vec3> Ring() const;
  void GenerateWater();
  struct Slab;
  SceneObject& AddSlab(SceneObject& parent, const Slab& slab) const;

  Ref<Mesh> preview_mesh;
  Ref<Material> preview_material;
};

}  // namespace pipkin::Thornmere::WorldGen
