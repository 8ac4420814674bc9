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

  // With all from which going in `direction` could lead into it.
  Frustum WithUpstream(const Vec3& direction) const {
    Frustum open = *this;
    for (Vec4& plane : open.planes_) {
      if (Dot(Vec3(plane), direction) > 0.0f) plane = Vec4();
    }
    return open;
  }

  // May also be true for a box just beyond an edge.
  bool Touches(const Vec3& centre, const Vec3& half_size) const {
    for (const Vec4& plane : planes_) {
      const Vec3 inward(plane);
      if (Dot(inward, centre) + Dot(glm::abs(inward), half_size) + plane.w < 0.0f) return false;
    }
    return true;
  }

 private:
  std::array<Vec4, 6> planes_;
};

}  // namespace pipkin
