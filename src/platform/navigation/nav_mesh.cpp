/*
 * Loads packed tiles into a Detour mesh and finds points and paths on it. A query first snaps its
 * ends to polygons, then tries a straight line, and only if that is blocked searches for a
 * corridor of polygons and pulls it tight into corners. The constructor throws if Detour refuses a
 * tile or its limits.
 */
#include "platform/navigation/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <bit>
#include <stdexcept>

namespace pipkin {
namespace {

// A polygon's number shares these bits with its tile's.
constexpr int kAddressBits = 22;
constexpr int kMostSearchedPolygons = 16'384;
constexpr int kLongestCorridor = 2048;
constexpr int kMostCorners = 256;

struct Spot {
  dtPolyRef polygon = 0;
  Vec3 point;
};

}  // namespace

struct NavMesh::Search {
  std::optional<Spot> Nearest(const Vec3& point, float within) const {
    const Vec3 reach(within);
    Spot spot;
    query.findNearestPoly(&point.x, &reach.x, &filter, &spot.polygon, &spot.point.x);
    // The query looks in a box, whose corners lie farther off than `within`: 4.33 for a reach of
    // 2.5. The distance check cuts it down to a ball.
    return spot.polygon && Distance(point, spot.point) <= within ? std::optional(spot) : std::nullopt;
  }

  bool InPlainSight(const Spot& from, const Spot& to) {
    float blocked_at = 0.0f;
    Vec3 normal;
    int count = 0;
    query.raycast(from.polygon, &from.point.x, &to.point.x, &filter, &blocked_at, &normal.x, corridor.data(),
                  &count, kLongestCorridor);
    // The ray ignores height, so it can end on a floor above or below the goal. Only arriving in
    // the goal's own polygon counts.
    return blocked_at >= 1.0f && count > 0 && corridor[count - 1] == to.polygon;
  }

  NavPath FindWayRound(const Spot& from, const Spot& to) {
    int count = 0;
    query.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter, corridor.data(), &count,
                   kLongestCorridor);
    if (count == 0) return {};
    const dtPolyRef last = corridor[count - 1];
    Vec3 end = to.point;
    // The corridor stopped short, so the path ends at the point of its last polygon that is
    // closest to the goal.
    if (last != to.polygon) query.closestPointOnPoly(last, &to.point.x, &end.x, nullptr);

    std::array<Vec3, kMostCorners> corners;
    int corner_count = 0;
    query.findStraightPath(&from.point.x, &end.x, corridor.data(), count, &corners[0].x, nullptr, nullptr,
                           &corner_count, kMostCorners);
    if (corner_count == 0) return {};
    // A full array of corners may have been cut off, so it is reported as partial.
    const bool complete = last == to.polygon && corner_count < kMostCorners;
    return {complete ? NavPath::Status::Complete : NavPath::Status::Partial,
            {corners.begin(), corners.begin() + corner_count}};
  }

  dtNavMesh mesh;
  dtNavMeshQuery query;
  dtQueryFilter filter;
  // Scratch space that each path search overwrites, so two searches on one mesh must not overlap,
  // although the methods of NavMesh are const.
  std::array<dtPolyRef, kLongestCorridor> corridor;
};

NavMesh::NavMesh(NavTiles tiles) : tiles_(std::move(tiles)), search_(std::make_unique<Search>()) {
  // Enough bits to number the tiles: 5 tiles need 3, which leaves 19 for the polygons of each.
  const int tile_bits = std::bit_width(tiles_.tiles.size() - 1);
  const dtNavMeshParams layout{{tiles_.origin.x, tiles_.origin.y, tiles_.origin.z},
                               tiles_.tile_size,
                               tiles_.tile_size,
                               1 << tile_bits,
                               1 << (kAddressBits - tile_bits)};
  dtStatus status = search_->mesh.init(&layout);
  for (std::vector<unsigned char>& tile : tiles_.tiles) {
    if (dtStatusFailed(status)) break;
    // Without the flag that hands over the data, Detour keeps pointing into these bytes, so tiles_
    // must stay unchanged while the mesh lives.
    status = search_->mesh.addTile(tile.data(), static_cast<int>(tile.size()), 0, 0, nullptr);
  }
  if (dtStatusFailed(status | search_->query.init(&search_->mesh, kMostSearchedPolygons))) {
    throw std::length_error("the ground is too intricate");
  }
}

NavMesh::~NavMesh() = default;

NavPath NavMesh::FindPath(const Vec3& from, const Vec3& to) const {
  const std::optional<Spot> start = search_->Nearest(from, Navigation::kSnapDistance);
  const std::optional<Spot> goal = search_->Nearest(to, Navigation::kSnapDistance);
  if (!start || !goal) return {};
  // The search goes by the middles of edges, and on open ground would bend at the corners of tiles.
  if (search_->InPlainSight(*start, *goal)) return {NavPath::Status::Complete, {start->point, goal->point}};
  return search_->FindWayRound(*start, *goal);
}

std::optional<Vec3> NavMesh::NearestPoint(const Vec3& point, float within) const {
  const std::optional<Spot> spot = search_->Nearest(point, within);
  return spot ? std::optional(spot->point) : std::nullopt;
}

}  // namespace pipkin
