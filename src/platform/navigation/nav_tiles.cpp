/*
 * Cuts triangles into square tiles and has Recast turn each into a packed Detour tile. Configure
 * converts the walker's sizes to cells, and Grid deals every triangle to the tiles it may touch.
 * Worker threads then run one TileBuilder per tile, which goes from solid cells to open cells,
 * regions, outlines and polygons, and stops early when nothing walkable is left. Tiles overlap by
 * a border while they are built, so that neighbours see the same ground and their edges meet.
 */
#include "platform/navigation/nav_tiles.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <atomic>
#include <numeric>
#include <stdexcept>
#include <thread>

#include "platform/navigation/nav_surface.h"

namespace pipkin {
namespace {

constexpr int kTileCells = 64;
constexpr float kCellHeight = 0.1f;
// Keeps a cell size of zero or less out of the divisions in Configure.
constexpr float kSmallestCell = 0.02f;
// Ground this close to a tile's edge, beyond the walker's radius, still shapes it.
constexpr int kSpareBorderCells = 3;
// Areas in square units: smaller patches are dropped, or merged with a neighbour.
constexpr float kSmallestPatch = 2.0f;
constexpr float kMergedPatch = 25.0f;
constexpr float kOutlineErrorCells = 1.1f;
constexpr float kHeightSampleCells = 8.0f;
constexpr float kHeightError = 0.2f;
constexpr unsigned kMostThreads = 8;

// Recast's objects must go back through its own free functions, so the deleter is a function
// pointer given with each object.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// What is the same for every tile.
rcConfig Configure(const Walker& walker, float cell_size) {
  rcConfig config{};
  config.cs = std::max(cell_size, kSmallestCell);
  config.ch = kCellHeight;
  config.walkableSlopeAngle = walker.steepest_slope;
  // Height and radius are rounded up, so that the mesh does not admit a walker where it would not
  // fit. The default walker, with cells of 0.25, is 20 cells high, climbs 4 and has a radius of 2.
  config.walkableHeight = std::max(CeilToInt(walker.height / config.ch), 3);
  config.walkableClimb = std::max(RoundToInt(walker.step_height / config.ch), 0);
  config.walkableRadius = std::max(CeilToInt(walker.radius / config.cs), 0);
  config.borderSize = config.walkableRadius + kSpareBorderCells;
  // The border lies on both sides: a radius of 2 gives a border of 5 and a grid of 64 + 10 = 74
  // cells.
  config.width = config.height = kTileCells + 2 * config.borderSize;
  // Recast counts regions in cells: at a cell size of 0.25, 2 square units are 32 cells and 25 are
  // 400.
  config.minRegionArea = RoundToInt(kSmallestPatch / (config.cs * config.cs));
  config.mergeRegionArea = RoundToInt(kMergedPatch / (config.cs * config.cs));
  return config;
}

// One square on its way from triangles to cells, outlines, polygons and bytes.
class TileBuilder {
 public:
  TileBuilder(const rcConfig& config, Int2 place, const Bounds& bounds)
      : config_(config), place_(place), bounds_(bounds) {}

  // Empty when there is nowhere to walk.
  std::vector<unsigned char> Build(const std::vector<Vec3>& corners) {
    // The order matters: FindOpenCells fills open_, FindPolygons reads it and fills polygons_ and
    // heights_, and Pack reads those two.
    if (corners.empty() || !FindOpenCells(corners) || !FindPolygons()) return {};
    return Pack();
  }

 private:
  bool FindOpenCells(const std::vector<Vec3>& corners) {
    const rcConfig& c = config_;
    const int count = static_cast<int>(corners.size());
    std::vector<int> indices(count);
    // The corners are already listed three by three, so the index list that Recast asks for just
    // counts up.
    std::iota(indices.begin(), indices.end(), 0);
    std::vector<unsigned char> areas(count / 3, RC_NULL_AREA);
    // Triangles that are too steep keep RC_NULL_AREA. They are still rasterised below, so they
    // block the way without being walkable.
    rcMarkWalkableTriangles(&context_, c.walkableSlopeAngle, &corners[0].x, count, indices.data(), count / 3,
                            areas.data());

    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context_, *solid, c.width, c.height, &bounds_.min.x, &bounds_.max.x, c.cs,
                             c.ch) ||
        !rcRasterizeTriangles(&context_, &corners[0].x, areas.data(), count / 3, *solid, c.walkableClimb)) {
      return false;
    }
    // This must come before the ledge filter, whose effect it would otherwise override.
    rcFilterLowHangingWalkableObstacles(&context_, c.walkableClimb, *solid);
    rcFilterLedgeSpans(&context_, c.walkableHeight, c.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context_, c.walkableHeight, *solid);
    // Eroding by the radius lets a path treat the walker as a point: its centre can follow the
    // mesh's edge without its side entering a wall.
    return rcBuildCompactHeightfield(&context_, c.walkableHeight, c.walkableClimb, *solid, *open_) &&
           rcErodeWalkableArea(&context_, c.walkableRadius, *open_);
  }

  bool FindPolygons() {
    const rcConfig& c = config_;
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    // The regions are grown from the distance field, so it has to be built first.
    return rcBuildDistanceField(&context_, *open_) &&
           rcBuildRegions(&context_, *open_, c.borderSize, c.minRegionArea, c.mergeRegionArea) &&
           rcBuildContours(&context_, *open_, kOutlineErrorCells, 0, *outlines) && outlines->nconts > 0 &&
           rcBuildPolyMesh(&context_, *outlines, DT_VERTS_PER_POLYGON, *polygons_) &&
           rcBuildPolyMeshDetail(&context_, *polygons_, *open_, c.cs * kHeightSampleCells, kHeightError,
                                 *heights_);
  }

  std::vector<unsigned char> Pack() {
    const rcPolyMesh& mesh = *polygons_;
    // A query passes over a polygon without flags.
    std::fill_n(mesh.flags, mesh.npolys, 1);
    dtNavMeshCreateParams tile{.verts = mesh.verts,
                               .vertCount = mesh.nverts,
                               .polys = mesh.polys,
                               .polyFlags = mesh.flags,
                               .polyAreas = mesh.areas,
                               .polyCount = mesh.npolys,
                               .nvp = mesh.nvp,
                               .detailMeshes = heights_->meshes,
                               .detailVerts = heights_->verts,
                               .detailVertsCount = heights_->nverts,
                               .detailTris = heights_->tris,
                               .detailTriCount = heights_->ntris,
                               .tileX = place_.x,
                               .tileY = place_.y,
                               .walkableHeight = config_.walkableHeight * config_.ch,
                               .walkableRadius = config_.walkableRadius * config_.cs,
                               .walkableClimb = config_.walkableClimb * config_.ch,
                               .cs = config_.cs,
                               .ch = config_.ch};
    // Recast has already taken the border off these bounds, unlike bounds_, so neighbouring tiles
    // meet edge to edge.
    rcVcopy(tile.bmin, mesh.bmin);
    rcVcopy(tile.bmax, mesh.bmax);
    unsigned char* bytes = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&tile, &bytes, &size)) return {};
    // Copied so that Detour's allocation can be returned with dtFree here, and the tiles are plain
    // vectors from then on.
    std::vector<unsigned char> packed(bytes, bytes + size);
    dtFree(bytes);
    return packed;
  }

  const rcConfig& config_;
  const Int2 place_;
  const Bounds bounds_;  // With the border.
  // Logging and timers are off. Each builder has its own context, so the threads share none.
  rcContext context_{false};
  Owned<rcCompactHeightfield> open_{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
  Owned<rcPolyMesh> polygons_{rcAllocPolyMesh(), rcFreePolyMesh};
  Owned<rcPolyMeshDetail> heights_{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

Bounds BoundsOf(std::span<const Vec3> points) {
  Bounds bounds = Bounds::Nothing();
  for (const Vec3& point : points) bounds.Include(point);
  return bounds;
}

// Where the tiles lie. They are numbered row by row.
struct Grid {
  Int2 PlaceAt(const Vec3& point) const {
    // Clamping keeps a reach that goes past the ground inside the grid, so Deal can use the place
    // as an index.
    const Vec3 offset = (glm::clamp(point, bounds.min, bounds.max) - bounds.min) / tile_size;
    return {FloorToInt(offset.x), FloorToInt(offset.z)};
  }
  // A place counts from 0, hence the 1: a width of 40.5 with tiles of 16 ends in place 2, which
  // makes 3 tiles.
  Int2 Size() const { return PlaceAt(bounds.max) + 1; }

  Bounds BorderedTile(Int2 place) const {
    // The y of a place runs along the world's z. With tiles of 16 and a border of 1.25, a tile
    // covers 18.5 units, which is the 74 cells of 0.25 that Configure asks for.
    const Vec3 corner = bounds.min + Vec3(place.x, 0.0f, place.y) * tile_size;
    return {corner - Flat(Vec3(border)), WithY(corner + tile_size + border, bounds.max.y)};
  }

  // For each tile, the triangles that reach it or its border.
  std::vector<std::vector<Vec3>> Deal(std::span<const Vec3> corners) const {
    const Int2 size = Size();
    std::vector<std::vector<Vec3>> hands(size.x * size.y);
    for (size_t first = 0; first < corners.size(); first += 3) {
      const std::span<const Vec3> triangle = corners.subspan(first, 3);
      // Going by bounds may deal a triangle to a tile it only comes near, which costs time but
      // loses no ground.
      const Bounds reach = BoundsOf(triangle).Widened(border);
      const Int2 low = PlaceAt(reach.min);
      const Int2 high = PlaceAt(reach.max);
      for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x)
          std::ranges::copy(triangle, std::back_inserter(hands[y * size.x + x]));
      }
    }
    return hands;
  }

  Bounds bounds;
  float tile_size;
  float border;
};

}  // namespace

NavTiles NavTiles::Build(std::span<const Vec3> corners, const Walker& walker, float cell_size) {
  if (corners.empty()) return {};
  const rcConfig config = Configure(walker, cell_size);
  const Grid grid{BoundsOf(corners).Widened(config.cs), kTileCells * config.cs,
                  config.borderSize * config.cs};
  const Int2 size = grid.Size();
  // Multiplied in 64 bits so that it cannot overflow, and checked before Deal makes a list for
  // each tile.
  if (int64_t{size.x} * size.y > kMostTiles)
    throw std::length_error("the ground is too large for the cell size");

  const std::vector<std::vector<Vec3>> hands = grid.Deal(corners);
  NavTiles built{grid.bounds.min, grid.tile_size};
  built.tiles.resize(hands.size());
  std::atomic<int> next = 0;
  const auto work = [&] {
    // Each thread takes the next number that is free and writes only to that slot. The slots exist
    // beforehand, so no lock is needed.
    for (int tile = next++; tile < size.x * size.y; tile = next++) {
      // Undoes the numbering in Deal: in rows of 3, tile 7 is at (1, 2).
      const Int2 place(tile % size.x, tile / size.x);
      built.tiles[tile] = TileBuilder(config, place, grid.BorderedTile(place)).Build(hands[tile]);
    }
  };
  // The processor count may be reported as 0, so at least one worker is made.
  std::vector<std::jthread> workers(Clamp(std::thread::hardware_concurrency(), 1u, kMostThreads));
  for (std::jthread& worker : workers) worker = std::jthread(work);
  // Destroying the threads joins them. This has to happen before the tiles are read below.
  workers.clear();
  // The numbering can go now, because Pack has written each tile's place into its bytes.
  std::erase_if(built.tiles, [](const auto& tile) { return tile.empty(); });
  return built;
}

}  // namespace pipkin
