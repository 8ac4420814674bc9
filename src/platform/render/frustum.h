#pragma once

#include <array>

#include "platform/math/vector.h"

namespace pipkin {

// The space that a view takes in.
class Frustum {
 public:
  explicit Frustum(const Mat4& world_to_clip) {
    const Mat4 rows = glm::transpose(world_to_clip);
    for (int i = 0; i < 6; ++i) planes_[i] = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
  }

  // Whether a box does, anywhere on its way from `centre - half_way` to `centre + half_way`. May also be true
  // for one just beyond an edge.
  bool Touches(const Vec3& centre, const Vec3& half_size, const Vec3& half_way = kZero) const {
    for (const Vec4& plane : planes_) {
      const Vec3 inward(plane);
      const float reach = Dot(glm::abs(inward), half_size) + std::abs(Dot(inward, half_way));
      if (Dot(inward, centre) + reach + plane.w < 0.0f) return false;
    }
    return true;
  }

 private:
  std::array<Vec4, 6> planes_;
};

}  // namespace pipkin
