/*
 * Gathers the static, solid triangles of the scene and turns them into a NavMesh, by way of
 * NavTiles. The surface joins the roster before it builds, and Current picks from that roster.
 */
#include "platform/navigation/nav_surface.h"

#include <stdexcept>

#include "platform/base/log.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/collision_space.h"

namespace pipkin {
namespace {

std::vector<Vec3> StaticTriangles(LayerMask layers) {
  std::vector<Vec3> corners;
  for (const Placement* placed : CollisionSpace::Current().Within(kEverywhere)) {
    if (placed->trigger || !placed->collider.Owner().is_static || !layers.Has(placed->layer)) continue;
    for (const Vec3& corner : placed->shape->Surface()) corners.push_back(placed->frame.ToWorld(corner));
  }
  return corners;
}

}  // namespace

NavSurface::NavSurface() = default;
NavSurface::~NavSurface() = default;

NavSurface* NavSurface::Current() {
  return all_.First([](const NavSurface& surface) { return surface.InPlay(); });
}

void NavSurface::OnCreate() {
  all_.Join(this);
  if (build_on_create) Build();
}

void NavSurface::Build() {
  // Dropped first, so that a build that fails leaves no mesh instead of an outdated one.
  mesh_.reset();
  try {
    NavTiles tiles = NavTiles::Build(StaticTriangles(layers), walker, cell_size);
    // NavMesh needs at least one tile; ground with nowhere to walk leaves mesh_ null.
    if (!tiles.tiles.empty()) mesh_ = std::make_unique<NavMesh>(std::move(tiles));
  } catch (const std::length_error& error) {
    Log::Error("\"{}\" has no navigation mesh: {}", Owner().name, error.what());
  }
}

}  // namespace pipkin
