#pragma once

#include <functional>
#include <vector>

#include "platform/math/vector.h"

namespace pipkin::Thornmere {

// A request for a path, and its answer.
struct NavMeshToolPath {
  Vec3 from;
  Vec3 to;
  int layerMask = 0;  // The navigation areas that it may cross, one bit each.
  bool completed = false;
  bool success = false;    // The path goes all the way.
  std::vector<Vec3> path;  // Corners, the start first; as far as it goes.
};

namespace NavMeshTool {

// The area that all walkable ground belongs to.
inline constexpr int kWalkable = 1;

// Calls back before it returns.
void CalculatePath(const Vec3& from, const Vec3& to, int layerMask,
                   const std::function<void(const NavMeshToolPath&)>& callback);

}  // namespace NavMeshTool
}  // namespace pipkin::Thornmere
