#pragma once

#include <optional>

#include "platform/math/vector.h"

namespace pipkin {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Centre() const { return Min() + Size() * 0.5f; }
  // The low edges belong to it and the high edges do not.
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  // Rectangles that only touch do not.
  bool Overlaps(const Rect& o) const {
    return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
  }

  bool operator==(const Rect&) const = default;
};

// An axis-aligned box.
struct Bounds {
  Vec3 min;
  Vec3 max;

  static Bounds Around(const Vec3& centre, const Vec3& size) {
    return {centre - size * 0.5f, centre + size * 0.5f};
  }
  // Holds nothing, and becomes whatever it first includes.
  static Bounds Nothing() { return {Vec3(kInfinity), Vec3(-kInfinity)}; }

  Vec3 Centre() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  Vec3 HalfSize() const { return Size() * 0.5f; }
  Vec3 ClosestPoint(const Vec3& point) const { return glm::clamp(point, min, max); }
  bool Contains(const Vec3& point) const { return Overlaps({point, point}); }
  bool Overlaps(const Bounds& o) const {
    return glm::all(glm::lessThanEqual(min, o.max)) && glm::all(glm::lessThanEqual(o.min, max));
  }

  void Include(const Vec3& point) { Include(Bounds{point, point}); }
  void Include(const Bounds& o) { *this = {glm::min(min, o.min), glm::max(max, o.max)}; }
  Bounds Widened(float margin) const { return {min - margin, max + margin}; }
  // The box around this one after `matrix` has moved it.
  Bounds Transformed(const Mat4& matrix) const {
    const Mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return Around(ApplyToPoint(matrix, Centre()), reach * Size());
  }

  bool operator==(const Bounds&) const = default;
};

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;  // Of length 1.

  Vec3 At(float distance) const { return origin + direction * distance; }

  // How far along it meets the plane through `point`; nothing when it runs beside or away from it.
  std::optional<float> DistanceToPlane(const Vec3& point, const Vec3& normal) const {
    const float approach = Dot(direction, normal);
    if (approach == 0.0f) return std::nullopt;
    const float distance = Dot(point - origin, normal) / approach;
    return distance > 0.0f ? std::optional(distance) : std::nullopt;
  }
};

}  // namespace pipkin
