#pragma once

#include <optional>
#include <vector>

#include "platform/math/vector.h"

namespace pipkin {

struct NavPath {
  // A partial path ends as near the goal as can be walked. An invalid one has no corners.
  enum class Status { Complete, Partial, Invalid };

  Status status = Status::Invalid;
  std::vector<Vec3> corners;  // The start first.
};

// Asks the scene's NavSurface. Without one, paths are invalid and no point is near.
namespace Navigation {

// How far from the mesh the ends of a path may lie.
inline constexpr float kSnapDistance = 2.5f;

// Both ends are moved to the nearest place on the mesh.
NavPath FindPath(const Vec3& from, const Vec3& to);
std::optional<Vec3> NearestPoint(const Vec3& point, float within = kSnapDistance);

}  // namespace Navigation
}  // namespace pipkin
