#include "world/gen/voronoi.h"

#include "world/gen/triangulation.h"
#include "world/gen/world_gen_tool.h"

namespace pipkin::Thornmere::WorldGen {
namespace {

constexpr float kFarSites = 3.0f;  // In map sizes from the middle.
constexpr float kShortestEdge = 0.1f;
constexpr float kAreaTolerance = 0.00001f;  // Of the map's.

bool SameCorner(const Vec3& a, const Vec3& b) { return LengthSquared(b - a) < kShortestEdge * kShortestEdge; }

// The corners of the cells, one for each triangle. The ends of an edge that is too short become one point,
// for all four cells that meet there: dropping it from only two would open a crack in the floor.
std::vector<Vec3> FindCorners(const std::vector<Vec3>& sites, const std::vector<HalfEdge>& edges) {
  std::vector<Vec3> corners;
  for (size_t i = 0; i < edges.size(); i += 3) {
    corners.push_back(CalculateCircleCenter(sites[edges[i].v], sites[edges[i + 1].v], sites[edges[i + 2].v]));
  }
  for (size_t i = 0; i < edges.size(); ++i) {
    if (edges[i].oppositeEdge == HalfEdge::kOuterBorder) continue;
    const Vec3 kept = corners[i / 3];
    const Vec3 other = corners[edges[i].oppositeEdge / 3];
    if (SameCorner(kept, other)) std::ranges::replace(corners, other, kept);
  }
  return corners;
}

std::vector<Vec3> LinkRing(const std::vector<VoronoiEdge>& edges) {
  if (edges.empty()) return {};
  std::vector<Vec3> ring{edges.front().v2};
  while (ring.size() < edges.size()) {
    const auto next = std::ranges::find(edges.begin() + 1, edges.end(), ring.back(), &VoronoiEdge::v1);
    if (next == edges.end()) break;
    ring.push_back(next->v2);
  }
  return ring;
}

float DistanceFromPointToPlane(const Plane& plane, const Vec3& point) {
  return Dot(plane.normal, point - plane.pos);
}

Vec3 GetRayPlaneIntersectionCoordinate(const Plane& plane, const Vec3& start, const Vec3& direction) {
  return start - direction * (DistanceFromPointToPlane(plane, start) / Dot(plane.normal, direction));
}

enum class OnTheLine { Kept, Dropped };

std::vector<Vec3> Clip(std::vector<Vec3> polygon, const std::vector<Plane>& planes, OnTheLine on_the_line) {
  for (const Plane& plane : planes) {
    std::vector<Vec3> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
      const Vec3& from = polygon[i];
      const Vec3& to = polygon[(i + 1) % polygon.size()];
      const float before = DistanceFromPointToPlane(plane, from);
      const float after = DistanceFromPointToPlane(plane, to);
      // Worked out from the inner end, so that the two cells along an edge agree on it to the last bit.
      if (before > 0.0f && after < 0.0f)
        kept.push_back(GetRayPlaneIntersectionCoordinate(plane, from, to - from));
      if (before < 0.0f && after > 0.0f)
        kept.push_back(GetRayPlaneIntersectionCoordinate(plane, to, from - to));
      if (on_the_line == OnTheLine::Kept ? after >= 0.0f : after > 0.0f && before != 0.0f) kept.push_back(to);
    }
    polygon = std::move(kept);
  }
  return polygon;
}

bool CoversTheMap(const std::vector<VoronoiCell>& cells, float m) {
  double area = 0.0;
  for (const VoronoiCell& cell : cells) area += WorldGenTool::AreaSizePolygon(cell.borderCoordinates);
  return std::abs(area / (4.0 * m * m) - 1.0) <= kAreaTolerance;
}

// Slower than walking the triangles, and neighbours share no corners exactly, but it also closes open cells.
std::vector<Vec3> CutCellFromMap(const Vec3& site, const std::vector<Vec3>& sites, float m) {
  std::vector<Plane> bisectors;
  for (const Vec3& other : sites) {
    if (other != site) bisectors.push_back({(site + other) * 0.5f, Normalised(site - other)});
  }
  // The lines between the far sites run exactly through the corners.
  return Clip({{-m, 0.0f, m}, {m, 0.0f, m}, {m, 0.0f, -m}, {-m, 0.0f, -m}}, bisectors, OnTheLine::Kept);
}

}  // namespace

Voronoi Voronoi::Generate(float map_size, float nb_points, RandomGenerator& random) {
  Voronoi made;
  while (made.sites.size() < nb_points) {
    made.sites.push_back({random.Float(-map_size, map_size), 0.0f, random.Float(-map_size, map_size)});
  }
  for (const Vec3& side : {kForward, kBack, kRight, kLeft}) made.sites.push_back(side * kFarSites * map_size);

  made.cells = GenerateVoronoiDiagram(made.sites);
  ClipDiagram(made.cells, map_size);
  // With few sites, the open cell of a far one reaches into the map.
  if (!CoversTheMap(made.cells, map_size)) {
    for (VoronoiCell& cell : made.cells)
      cell.borderCoordinates = CutCellFromMap(cell.sitePos, made.sites, map_size);
  }
  for (VoronoiCell& cell : made.cells) cell.color = {random.Float(), random.Float(), random.Float()};
  return made;
}

std::vector<VoronoiCell> Voronoi::GenerateVoronoiDiagram(const std::vector<Vec3>& sites) {
  const std::vector<HalfEdge> edges = TriangulateByFlippingEdges(sites);
  const std::vector<Vec3> corners = FindCorners(sites, edges);

  constexpr int kNotMetYet = -1;
  std::vector<int> cell_of_site(sites.size(), kNotMetYet);
  std::vector<VoronoiCell> cells;
  for (int edge = 0; edge < std::ssize(edges); ++edge) {
    const int opposite = edges[edge].oppositeEdge;
    if (opposite == HalfEdge::kOuterBorder) continue;
    const int site = edges[opposite].v;
    if (cell_of_site[site] == kNotMetYet) {
      cell_of_site[site] = static_cast<int>(cells.size());
      cells.push_back({sites[site]});
    }
    // Seen from its start, a half-edge has its own triangle on the right, which is further clockwise.
    cells[cell_of_site[site]].edges.push_back({corners[opposite / 3], corners[edge / 3], sites[site]});
  }
  return cells;
}

void Voronoi::ClipDiagram(std::vector<VoronoiCell>& cells, float halfWidth) {
  std::vector<Plane> sides;
  for (const Vec3& inward : {kRight, kForward, kLeft, kBack}) sides.push_back({-inward * halfWidth, inward});
  for (VoronoiCell& cell : cells) {
    std::erase_if(cell.edges, [](const VoronoiEdge& edge) { return edge.v1 == edge.v2; });
    cell.borderCoordinates = ClipPolygon(LinkRing(cell.edges), sides);
  }
}

std::vector<Vec3> Voronoi::ClipPolygon(std::vector<Vec3> polygon, const std::vector<Plane>& clippingPlanes) {
  return Clip(std::move(polygon), clippingPlanes, OnTheLine::Dropped);
}

}  // namespace pipkin::Thornmere::WorldGen
