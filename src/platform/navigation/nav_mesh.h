#pragma once

#include <memory>

#include "platform/navigation/nav_tiles.h"
#include "platform/navigation/navigation.h"

namespace pipkin {

// Joins tiles into one surface and answers the questions of `Navigation`.
class NavMesh {
 public:
  // There is at least one tile. Throws std::length_error when they are too many or too intricate.
  explicit NavMesh(NavTiles tiles);
  ~NavMesh();

  NavPath FindPath(const Vec3& from, const Vec3& to) const;
  std::optional<Vec3> NearestPoint(const Vec3& point, float within) const;

 private:
  struct Search;

  NavTiles tiles_;
  std::unique_ptr<Search> search_;
};

}  // namespace pipkin
