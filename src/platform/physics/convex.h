#pragma once

#include <optional>
#include <span>

#include "platform/math/shapes.h"

namespace pipkin {

// A position and a rotation, without scale.
struct Frame {
  Vec3 ToWorld(const Vec3& local) const { return position + rotation * local; }
  Vec3 ToLocal(const Vec3& world) const { return Inverse(rotation) * (world - position); }

  Vec3 position;
  Quat rotation;
};

// Everything within `radius` of the hull of some points. Every collider is made of these: a sphere has one
// point, a capsule two, each triangle of a mesh three.
struct Convex {
  static Convex Ball(const Vec3& centre, float radius) { return {{&kZero, 1}, radius, {centre}}; }

  Convex Moved(const Vec3& offset) const {
    return {points, radius, {frame.position + offset, frame.rotation}, front};
  }
  Bounds WorldBounds() const;
  Bounds SweptBounds(const Vec3& motion) const;

  std::span<const Vec3> points;
  float radius = 0.0f;
  Frame frame;
  // Of a triangle: whatever it cuts through leaves on this side.
  std::optional<Vec3> front;
};

// How one convex lies to another.
struct Gap {
  float distance = 0.0f;  // Negative when they overlap.
  Vec3 normal;            // Out of the other.
  Vec3 point;             // On the other.
};
Gap MeasureGap(const Convex& one, const Convex& other);

struct Impact {
  float fraction = 0.0f;  // Of the motion.
  Gap gap;
};
// When `moving` comes within `clearance` of `other`. Grazing it, or leaving it, is no impact.
std::optional<Impact> Sweep(const Convex& moving, const Vec3& motion, const Convex& other, float clearance);

// How far past its clearance a sweep may end and still only have grazed.
inline constexpr float kGraze = 0.001f;

}  // namespace pipkin
