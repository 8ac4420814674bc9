#pragma once

#include "platform/scene/scene_object.h"

namespace pipkin {
class Mesh;
struct MeshData;
}  // namespace pipkin

namespace pipkin::Thornmere {

// Gives the MeshRenderer of its object a flat mesh around the origin, which is empty when a size is too
// small.
class GrassPatch : public Component {
 public:
  float spacing = 1.0f;  // Between vertices.
  SERIALISED(spacing);

  std::unique_ptr<Mesh> CreateMesh() const;
  // After a field was changed.
  void RefreshMesh();

  void OnCreate() override { RefreshMesh(); }

 private:
  virtual void Shape(MeshData& mesh) const = 0;
};

// A grid of whole cells, which starts at its low corner and so may end short of the other, or past it.
class GrassMesh : public GrassPatch {
 public:
  float width = 1.0f;
  float height = 1.0f;
  SERIALISED_AFTER(GrassPatch, width, height);

 private:
  void Shape(MeshData& mesh) const override;
};

class GrassCircle : public GrassPatch {
 public:
  float radius = 1.0f;
  int precision = 10;  // Sectors.
  SERIALISED_AFTER(GrassPatch, radius, precision);

 private:
  void Shape(MeshData& mesh) const override;
};

}  // namespace pipkin::Thornmere
