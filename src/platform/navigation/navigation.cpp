/*
 * Passes queries on to the mesh of the current NavSurface. The mesh is looked up again on each
 * call, because Build replaces it and a kept pointer would dangle.
 */
#include "platform/navigation/navigation.h"

#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_surface.h"

namespace pipkin::Navigation {
namespace {

const NavMesh* CurrentMesh() {
  const NavSurface* surface = NavSurface::Current();
  return surface ? surface->Built() : nullptr;
}

}  // namespace

NavPath FindPath(const Vec3& from, const Vec3& to) {
  const NavMesh* mesh = CurrentMesh();
  return mesh ? mesh->FindPath(from, to) : NavPath();
}

std::optional<Vec3> NearestPoint(const Vec3& point, float within) {
  const NavMesh* mesh = CurrentMesh();
  return mesh ? mesh->NearestPoint(point, within) : std::nullopt;
}

}  // namespace pipkin::Navigation
