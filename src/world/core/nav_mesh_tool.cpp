/*
 * Answers a path request at once through the platform's navigation and passes the result to the
 * callback.
 */
#include "world/core/nav_mesh_tool.h"

#include "platform/navigation/navigation.h"

namespace pipkin::Thornmere::NavMeshTool {

void CalculatePath(const Vec3& from, const Vec3& to, int layerMask,
                   const std::function<void(const NavMeshToolPath&)>& callback) {
  // Without the walkable bit no search is made, yet the callback still runs.
  NavPath found = layerMask & kWalkable ? Navigation::FindPath(from, to) : NavPath{};
  callback({.from = from,
            .to = to,
            .layerMask = layerMask,
            .completed = true,
            .success = found.status == NavPath::Status::Complete,
            .path = std::move(found.corners)});
}

}  // namespace pipkin::Thornmere::NavMeshTool
