#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/physics/convex.h"

namespace pipkin {

struct SurfaceHit {
  float distance = 0.0f;
  Vec3 normal;
  int triangle = -1;
};

// The geometry of a collider, with its scale worked in.
class Shape {
 public:
  using VisitPiece = std::function<void(const Convex&)>;

  static std::unique_ptr<Shape> Box(const Bounds& box);
  // A sphere, when the ends are the same.
  static std::unique_ptr<Shape> Capsule(const Vec3& end, const Vec3& other_end, float radius);
  // Neither list may be empty. Three corners make a triangle, clockwise from the front.
  static std::unique_ptr<Shape> Hull(const std::vector<Vec3>& points);
  static std::unique_ptr<Shape> Triangles(std::vector<Vec3> corners);

  virtual ~Shape() = default;

  virtual Bounds BoundsAt(const Frame& frame) const = 0;
  // Nothing for a shape of triangles.
  virtual std::optional<Convex> Whole(const Frame& frame) const = 0;
  // Pieces that make up at least the part of the shape within `region`. Each lasts for its visit.
  virtual void VisitPieces(const Frame& frame, const Bounds& region, const VisitPiece& visit) const = 0;
  // In the shape's own space. A ray that starts inside misses.
  virtual std::optional<SurfaceHit> CastRay(const Ray& ray, float length) const = 0;
  // Its outside as triangles in its own space, three corners each; roughly, where it is round.
  virtual std::vector<Vec3> Surface() const = 0;
};

}  // namespace pipkin
