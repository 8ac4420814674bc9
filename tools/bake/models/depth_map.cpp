/*
 * Draws the mesh as a square image of heights toward the light, once in the constructor, from
 * which Light finds the share of cells around a point that hold nothing nearer the light.
 */
#include "bake/models/depth_map.h"

namespace pipkin::bake {

DepthMap::DepthMap(const Mesh& mesh, const Vec3& toward_light, int size)
    : size_(size), to_light_(Inverse(Facing(toward_light))), heights_(size * size, -kInfinity) {
  const Bounds bounds = BoundsOf(mesh);
  centre_ = bounds.Centre();
  // The diagonal of the bounds spans the image, so the mesh fits however it is turned: a diagonal
  // of 2 at size 100 gives cells of 0.02.
  cell_ = Length(bounds.Size()) / size;
  for (const Triangle& triangle : mesh) {
    if (triangle.finish == Finish::Blend || Dot(triangle.AreaVector(), toward_light) <= 0.0f) continue;
    std::array<Vec3, 3> at;
    for (int corner = 0; corner < 3; ++corner) at[corner] = Project(triangle.corners[corner].position);
    Rasterise(at, Int2(size), [&](int x, int y, const Vec3& shares) {
      float& height = heights_[y * size + x];
      height = std::max(height, Dot(shares, Vec3(at[0].z, at[1].z, at[2].z)));
    });
  }
}

float DepthMap::Light(const Vec3& point, const Vec3& normal, int blur) const {
  // Lifted clear of its own surface by as much as the blur reaches.
  const Vec3 at = Project(point + normal * (cell_ * (1.0f + 1.3f * blur)));
  float lit = 0.0f;
  for (int y = -blur; y <= blur; ++y) {
    for (int x = -blur; x <= blur; ++x) {
      const Int2 cell = glm::clamp(Int2(at) + Int2(x, y), 0, size_ - 1);
      // Half a cell of slack; cells that no triangle reached hold minus infinity and count as lit.
      lit += heights_[cell.y * size_ + cell.x] <= at.z + 0.5f;
    }
  }
  return lit / ((2 * blur + 1) * (2 * blur + 1));
}

}  // namespace pipkin::bake
