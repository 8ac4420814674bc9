#pragma once

#include <vector>

#include "platform/math/shapes.h"

namespace pipkin {
class Mesh;
}

namespace pipkin::TuftwickGroomingTool {

struct HairStrand;

// A point in a mesh's own space, with the triangle that it lies on.
struct PointOnMesh {
  // Otherwise it has no barycentric weights.
  bool hasArea() const;

  Vec3 pos;
  int triangleIndex1, triangleIndex2, triangleIndex3;
  Vec3 vertex1, vertex2, vertex3;
};

// The shares of a triangle's three corners in one of its points.
struct Barycentric {
  Vec2 interpolate(const Vec2& a, const Vec2& b, const Vec2& c) const { return a * u + b * v + c * w; }
  Vec2 interpolatedUv(const std::vector<Vec2>& uvs) const;
  static Vec3 interpolateV3(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& weights) {
    return a * weights.x + b * weights.y + c * weights.z;
  }

  float u, v, w;
  PointOnMesh pointOnMesh;
};

namespace BaryCentricExtensions {
Barycentric creatBaryCentricMeshCoordinates(const PointOnMesh& point);
}

// What placing strands needs of a mesh, copied so that another thread can read it.
struct SourceSurface {
  explicit SourceSurface(const Mesh& mesh);

  int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
  PointOnMesh pointOn(int triangle, const Vec3& pos) const;
  Vec3 rootOf(const HairStrand& strand) const;

  std::vector<uint32_t> triangles;
  std::vector<Vec3> vertices;
  std::vector<Vec2> uvs;
  Bounds bounds;
};

}  // namespace pipkin::TuftwickGroomingTool
