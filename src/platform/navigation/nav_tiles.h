#pragma once

#include <span>
#include <vector>

#include "platform/math/shapes.h"

namespace pipkin {

struct Walker;

// The walkable surface of some ground, cut into squares and in the form that NavMesh loads.
struct NavTiles {
  static constexpr int kMostTiles = 1 << 14;

  // Three corners make a triangle, clockwise from the front. The work is shared among the processors, and the
  // result does not depend on how. Throws std::length_error for ground that needs too many tiles.
  static NavTiles Build(std::span<const Vec3> corners, const Walker& walker, float cell_size);

  Vec3 origin;
  float tile_size = 0.0f;
  std::vector<std::vector<unsigned char>> tiles;  // Only those with somewhere to walk.
};

}  // namespace pipkin
