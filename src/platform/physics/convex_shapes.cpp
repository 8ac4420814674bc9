/*
 * Builds the box, capsule and hull shapes behind Shape's factory functions. Each keeps core points
 * and a radius, and gives them out as a Convex for gaps and sweeps. Rays take another path: boxes
 * and hulls are cut by planes, capsules are approached in steps. WrapPoints supplies the triangles
 * for Surface and, for hulls, the core and the planes too. The convexes only view their points, so
 * they must not be used after the shape is gone or, for a box's pieces, after the visit returns.
 */
#include <LinearMath/btConvexHullComputer.h>

#include "platform/physics/shape.h"

namespace pipkin {
namespace {

// Boxes collide with their edges rounded off by this much. Then two that touch still have a distance between
// their cores, which is far cheaper and steadier to find than a depth.
constexpr float kBoxRounding = 0.02f;
// A box is cut down to the region of interest and this much around it, so that a floor of any size is
// measured as precisely as a crate.
constexpr float kRoomAroundRegion = 3.0f;
constexpr int kCapsuleRayRounds = 32;
constexpr float kOnSurface = 0.0001f;

struct Plane {
  Vec3 normal;
  float offset;
};

std::array<Vec3, 8> Corners(const Bounds& box) {
  std::array<Vec3, 8> corners;
  // Each bit of i picks the low or high side of one axis: 5 is binary 101 and gives high x, low y,
  // high z.
  for (int i = 0; i < 8; ++i) corners[i] = glm::mix(box.min, box.max, glm::bvec3(i & 1, i & 2, i & 4));
  return corners;
}

std::vector<Plane> Sides(const Bounds& box) {
  return {{kRight, box.max.x}, {kLeft, -box.min.x},   {kUp, box.max.y},
          {kDown, -box.min.y}, {kForward, box.max.z}, {kBack, -box.min.z}};
}

// The ray is inside once it has passed the last plane it enters and before the first it leaves.
// For a box from -1 to 1 and a ray from x = -3 going right, entry is 2 and exit is 4, so it hits
// at 2. A ray that starts inside has only negative entries and hits nothing.
std::optional<SurfaceHit> EnterPlanes(std::span<const Plane> planes, const Ray& ray, float length) {
  SurfaceHit entry{.distance = -kInfinity};
  float exit = length;
  for (const Plane& plane : planes) {
    const float height = Dot(ray.origin, plane.normal) - plane.offset;
    const float approach = -Dot(ray.direction, plane.normal);
    // Parallel to the plane: the ray stays on one side of it for good, and outside one plane is
    // outside them all.
    if (approach == 0.0f) {
      if (height > 0.0f) return std::nullopt;
    } else if (approach < 0.0f) {
      exit = std::min(exit, height / approach);
    } else if (height / approach > entry.distance) {
      entry = {height / approach, plane.normal};
    }
  }
  // The slack lets a flat hull be hit, whose entry and exit fall together and may swap by
  // rounding.
  return entry.distance >= 0.0f && entry.distance <= exit + kOnSurface ? std::optional(entry) : std::nullopt;
}

struct Wrapping {
  std::vector<Vec3> vertices;
  std::vector<Vec3> corners;  // Of triangles that face outward.
};

// Needs at least one point, as it takes the address of the first.
Wrapping WrapPoints(std::span<const Vec3> points) {
  btConvexHullComputer hull;
  hull.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), 0.0f, 0.0f);
  Wrapping wrapping;
  // The hull's own vertices have been rounded to a grid.
  for (int i = 0; i < hull.vertices.size(); ++i) {
    wrapping.vertices.push_back(points[hull.original_vertex_index[i]]);
  }
  for (int face = 0; face < hull.faces.size(); ++face) {
    const auto* first = &hull.edges[hull.faces[face]];
    const int apex = first->getSourceVertex();
    // Cuts the face into a fan around its first corner, so a face A B C D gives A B C and A C D.
    // The loop ends at the edge that leads back to A.
    for (auto* edge = first->getNextEdgeOfFace(); edge != first && edge->getTargetVertex() != apex;
         edge = edge->getNextEdgeOfFace()) {
      for (const int corner : {apex, edge->getSourceVertex(), edge->getTargetVertex()}) {
        wrapping.corners.push_back(wrapping.vertices[corner]);
      }
    }
  }
  return wrapping;
}

class ConvexShape : public Shape {
 public:
  Bounds BoundsAt(const Frame& frame) const override { return Whole(frame)->WorldBounds(); }
  std::optional<Convex> Whole(const Frame& frame) const final { return Convex{core_, radius_, frame}; }
  void VisitPieces(const Frame& frame, const Bounds&, const VisitPiece& visit) const override {
    visit(*Whole(frame));
  }

 protected:
  std::vector<Vec3> core_;
  float radius_ = 0.0f;
};

class BoxShape final : public ConvexShape {
 public:
  explicit BoxShape(const Bounds& box) : box_(box), sides_(Sides(box)) {
    const Vec3 half = box.HalfSize();
    // A thin box gets a smaller rounding, or its core would turn inside out: 0.01 thick gives a
    // radius of 0.005 and a flat core.
    radius_ = std::min({kBoxRounding, half.x, half.y, half.z});
    // The core shrinks by what the radius adds, so the faces stay where the box has them and only
    // edges and corners are rounded.
    const auto corners = Corners(box.Widened(-radius_));
    core_.assign(corners.begin(), corners.end());
  }

  // Uses the sharp box, as rays do. The rounded core would give smaller bounds once the box is
  // turned.
  Bounds BoundsAt(const Frame& frame) const override {
    return box_.Transformed(PoseMatrix(frame.position, frame.rotation, kOne));
  }

  void VisitPieces(const Frame& frame, const Bounds& region, const VisitPiece& visit) const override {
    const Vec3 centre = frame.ToLocal(region.Centre());
    // Half the region's diagonal covers it however the box is turned. A region of 2 by 2 by 2
    // gives about 1.73 + 3 = 4.73, so even a floor 100 wide becomes a piece at most 9.5 across.
    const float reach = Length(region.HalfSize()) + kRoomAroundRegion;
    const Bounds core = box_.Widened(-radius_);
    // Clamping both corners to the core keeps the piece within the box, and a region far outside
    // leaves just the nearest part.
    const auto corners = Corners({core.ClosestPoint(centre - reach), core.ClosestPoint(centre + reach)});
    visit({corners, radius_, frame});
  }

  std::optional<SurfaceHit> CastRay(const Ray& ray, float length) const override {
    return EnterPlanes(sides_, ray, length);
  }
  std::vector<Vec3> Surface() const override { return WrapPoints(Corners(box_)).corners; }

 private:
  Bounds box_;
  std::vector<Plane> sides_;
};

class CapsuleShape final : public ConvexShape {
 public:
  CapsuleShape(const Vec3& end, const Vec3& other_end, float radius) {
    core_ = {end, other_end};
    radius_ = radius;
  }

  // Steps by the slope of the distance, as Sweep does.
  std::optional<SurfaceHit> CastRay(const Ray& ray, float length) const override {
    // A ray from inside hits nothing, the same as for boxes and hulls.
    if (Length(FromAxis(ray.origin)) < radius_) return std::nullopt;
    SurfaceHit hit;
    for (int round = 0; round < kCapsuleRayRounds; ++round) {
      const Vec3 outward = FromAxis(ray.At(hit.distance));
      const float room = Length(outward) - radius_;
      hit.normal = Normalised(outward);
      const float approach = -Dot(ray.direction, hit.normal);
      // Once the ray no longer nears the axis it cannot reach the surface any more, which also
      // keeps the division below from zero.
      if (approach <= 0.0f) return std::nullopt;
      if (room < kOnSurface) break;
      // From 5 off the axis, straight at a capsule of radius 1, the first step is 4 and the next
      // round ends on the surface. Slanted rays take more rounds.
      hit.distance += room / approach;
      if (hit.distance > length) return std::nullopt;
    }
    return hit;
  }

  std::vector<Vec3> Surface() const override {
    std::vector<Vec3> points;
    // Runs through -1, 0 and 1 on each axis, so i = 5 gives (1, 0, -1). The caps come out as
    // coarse facets, which only Surface uses.
    for (int i = 0; i < 27; ++i) {
      const Vec3 direction = Normalised(Vec3(i % 3, i / 3 % 3, i / 9) - 1.0f);
      for (const Vec3& end : core_) points.push_back(end + direction * radius_);
    }
    return WrapPoints(points).corners;
  }

 private:
  // The length of the result is the distance from the axis and its direction the outward normal.
  Vec3 FromAxis(const Vec3& point) const {
    const Vec3 axis = core_[1] - core_[0];
    const float along = Unlerp(0.0f, LengthSquared(axis), Dot(point - core_[0], axis));
    return point - core_[0] - axis * along;
  }
};

class HullShape final : public ConvexShape {
 public:
  explicit HullShape(const std::vector<Vec3>& points) {
    Wrapping wrapping = WrapPoints(points);
    // Must be filled before the planes are made, since both BoundsAt and the heights below read
    // it.
    core_ = std::move(wrapping.vertices);
    corners_ = std::move(wrapping.corners);
    // A flat hull has no sides of its own.
    planes_ = Sides(BoundsAt({}));
    for (size_t i = 0; i < corners_.size(); i += 3) {
      const Vec3 normal = Normalised(Cross(corners_[i + 1] - corners_[i], corners_[i + 2] - corners_[i]));
      const auto height = [&](const Vec3& point) { return Dot(point, normal); };
      // The offset comes from the farthest of all vertices, not from the triangle's own corner, so
      // rounding leaves no vertex outside its plane.
      planes_.push_back({normal, height(std::ranges::max(core_, {}, height))});
    }
  }

  std::optional<SurfaceHit> CastRay(const Ray& ray, float length) const override {
    return EnterPlanes(planes_, ray, length);
  }
  std::vector<Vec3> Surface() const override { return corners_; }

 private:
  std::vector<Vec3> corners_;
  std::vector<Plane> planes_;
};

}  // namespace

std::unique_ptr<Shape> Shape::Box(const Bounds& box) { return std::make_unique<BoxShape>(box); }

std::unique_ptr<Shape> Shape::Capsule(const Vec3& end, const Vec3& other_end, float radius) {
  return std::make_unique<CapsuleShape>(end, other_end, radius);
}

std::unique_ptr<Shape> Shape::Hull(const std::vector<Vec3>& points) {
  return std::make_unique<HullShape>(points);
}

}  // namespace pipkin
