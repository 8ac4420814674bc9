#pragma once

#include <vector>

#include "bake/models/model.h"

namespace pipkin::bake {

// Calls `visit(x, y, shares)` for each pixel of a `size` image whose middle the triangle covers, with the
// shares of its three corners there. Corners are in pixels; z is ignored.
template <class Visit>
void Rasterise(const std::array<Vec3, 3>& corners, Int2 size, const Visit& visit) {
  const Vec2 a(corners[0]), b(corners[1]), c(corners[2]);
  const auto wedge = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
  const float area = wedge(b - a, c - a);
  if (area == 0.0f) return;
  const Int2 low(glm::clamp(glm::min(a, glm::min(b, c)), Vec2(0.0f), Vec2(size)));
  const Int2 high(glm::clamp(glm::max(a, glm::max(b, c)), Vec2(-1.0f), Vec2(size - 1)));
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      const Vec2 p(x + 0.5f, y + 0.5f);
      const Vec3 shares = Vec3(wedge(b - p, c - p), wedge(c - p, a - p), wedge(a - p, b - p)) / area;
      if (shares.x >= 0.0f && shares.y >= 0.0f && shares.z >= 0.0f) visit(x, y, shares);
    }
  }
}

// What a distant light sees of a mesh's solid triangles.
class DepthMap {
 public:
  DepthMap(const Mesh& mesh, const Vec3& toward_light, int size);

  // 0 in shadow to 1 in the light, for a point of the surface, blurred over `blur` cells to each side.
  float Light(const Vec3& point, const Vec3& normal, int blur) const;

 private:
  // In cells, with z toward the light.
  Vec3 Project(const Vec3& point) const { return to_light_ * (point - centre_) / cell_ + size_ / 2.0f; }

  int size_;
  Mat3 to_light_;
  Vec3 centre_;
  float cell_;
  std::vector<float> heights_;
};

}  // namespace pipkin::bake
