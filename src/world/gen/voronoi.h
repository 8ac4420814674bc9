#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/math/random.h"

namespace pipkin::Thornmere::WorldGen {

// A piece of the border of the cell around `sitePos`, which lies to its right.
struct VoronoiEdge {
  Vec3 v1;
  Vec3 v2;
  Vec3 sitePos;
};

// All the ground that is nearer to one site than to any other.
struct VoronoiCell {
  Vec3 sitePos;
  Color color;  // For display only.
  std::vector<VoronoiEdge> edges;
  std::vector<Vec3> borderCoordinates;  // Within the map, clockwise from above. Empty for a cell outside it.
};

// A line to clip at. What lies on the side of the normal is kept.
struct Plane {
  Vec3 pos;
  Vec3 normal;
};

// A square of ground, at height 0, cut into convex cells that cover it without gap or overlap.
struct Voronoi {
  // From -`map_size` to `map_size`, around `nb_points` (rounded up) sites drawn at random.
  static Voronoi Generate(float map_size, float nb_points, RandomGenerator& random);

  // Cells with edges but no rings. Those on the sites' hull stay open.
  static std::vector<VoronoiCell> GenerateVoronoiDiagram(const std::vector<Vec3>& sites);
  static void ClipDiagram(std::vector<VoronoiCell>& cells, float halfWidth);
  // A point exactly on a line is lost.
  static std::vector<Vec3> ClipPolygon(std::vector<Vec3> polygon, const std::vector<Plane>& clippingPlanes);

  std::vector<Vec3> sites;  // The last four lie far outside, to close the cells of the others.
  std::vector<VoronoiCell> cells;
};

}  // namespace pipkin::Thornmere::WorldGen
