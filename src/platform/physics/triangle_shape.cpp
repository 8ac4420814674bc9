/*
 * Answers box queries and ray casts on a triangle mesh, ray casts from the front side only. The
 * constructor files each triangle that has an area in a bounds tree, under the address of its
 * first corner; both queries get such addresses back and read the three corners from there. The
 * corner list must therefore stay where it is, at the same size, for as long as the shape lives.
 */
#include "platform/physics/bounds_tree.h"
#include "platform/physics/shape.h"

namespace pipkin {
namespace {

// Triangles overlap by this share of their size, so that no ray slips through a shared edge.
constexpr float kSeam = 0.00001f;

using Triangle = std::span<const Vec3, 3>;

// As long as twice the area.
Vec3 Front(Triangle triangle) { return Cross(triangle[1] - triangle[0], triangle[2] - triangle[0]); }

std::optional<float> DistanceToFront(Triangle triangle, const Ray& ray) {
  const Vec3 front = Front(triangle);
  // Positive only when the ray runs against the front. A ray from behind or along the plane, or a
  // triangle without area, ends here, before the divisions.
  const float approach = -Dot(ray.direction, front);
  if (approach <= 0.0f) return std::nullopt;
  const Vec3 start = ray.origin - triangle[0];
  const Vec3 across = Cross(start, ray.direction);
  // The weights of the second and third corners: inside, neither is below 0 and their sum is at
  // most 1.
  const float u = Dot(triangle[2] - triangle[0], across) / approach;
  const float v = -Dot(triangle[1] - triangle[0], across) / approach;
  const float distance = Dot(start, front) / approach;
  if (u < -kSeam || v < -kSeam || u + v > 1.0f + kSeam || distance < 0.0f) return std::nullopt;
  return distance;
}

class TriangleShape final : public Shape {
 public:
  explicit TriangleShape(std::vector<Vec3> corners) : corners_(std::move(corners)) {
    // The count of corners must be a multiple of three, or the last triangle would read past the
    // end.
    for (size_t first = 0; first < corners_.size(); first += 3) {
      const Triangle triangle(&corners_[first], 3);
      const Bounds bounds = Convex{triangle}.WorldBounds();
      bounds_.Include(bounds);
      // Without an area there is no normal to work out later. Such a triangle still counts toward
      // the bounds and keeps its number.
      if (LengthSquared(Front(triangle)) > 0.0f) tree_.Insert(&corners_[first], bounds);
    }
  }

  Bounds BoundsAt(const Frame& frame) const override {
    return bounds_.Transformed(PoseMatrix(frame.position, frame.rotation, kOne));
  }
  std::optional<Convex> Whole(const Frame&) const override { return std::nullopt; }

  void VisitPieces(const Frame& frame, const Bounds& region, const VisitPiece& visit) const override {
    const Mat4 to_local = PoseMatrix(frame.ToLocal(kZero), Inverse(frame.rotation), kOne);
    std::vector<const Vec3*> firsts;
    tree_.Within(region.Transformed(to_local),
                 [&](void* item) { firsts.push_back(static_cast<Vec3*>(item)); });
    // Pieces are then visited in the same order however the tree is built.
    std::ranges::sort(firsts);  // Into the mesh's order.
    for (const Vec3* first : firsts) {
      const Triangle triangle(first, 3);
      visit({triangle, 0.0f, frame, frame.rotation * glm::normalize(Front(triangle))});
    }
  }

  std::optional<SurfaceHit> CastRay(const Ray& ray, float length) const override {
    std::optional<SurfaceHit> nearest;
    tree_.Along(ray, length, [&](void* item) {
      const Triangle triangle(static_cast<const Vec3*>(item), 3);
      const std::optional<float> distance = DistanceToFront(triangle, ray);
      if (!distance || *distance > length) return;
      // Corner 12 starts triangle 4.
      const int index = static_cast<int>(triangle.data() - corners_.data()) / 3;
      // Of two triangles hit at the same distance, such as at a shared edge, the lower index wins,
      // whichever the tree offers first.
      if (nearest && std::pair(nearest->distance, nearest->triangle) < std::pair(*distance, index)) return;
      nearest = {*distance, glm::normalize(Front(triangle)), index};
    });
    return nearest;
  }

  std::vector<Vec3> Surface() const override { return corners_; }

 private:
  std::vector<Vec3> corners_;
  Bounds bounds_ = Bounds::Nothing();
  BoundsTree tree_;
};

}  // namespace

std::unique_ptr<Shape> Shape::Triangles(std::vector<Vec3> corners) {
  return std::make_unique<TriangleShape>(std::move(corners));
}

}  // namespace pipkin
