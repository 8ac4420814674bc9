/*
 * Checks the geometry from which zones are built: the Voronoi partition of the map and the prism
 * raised over a cell. Many seeds are tried, because faults in such a partition may show only for
 * rare site positions. The tests look at area, coverage, nearest sites and shared corners instead
 * of comparing with stored results.
 */
#include "world/gen/voronoi.h"

#include <gmock/gmock.h>

#include "world/gen/floor_mesh.h"
#include "world/gen/world_gen_tool.h"

namespace pipkin::Thornmere::WorldGen {
namespace {

using namespace WorldGenTool;

TEST(Voronoi, ClockwiseCellsTileTheSquareForEverySeed) {
  const struct {
    float map_size;
    float sites;
    int seeds;
  } cases[] = {{200, 100, 300}, {60, 24, 1000}, {60, 0.5f, 100}, {60, 3, 300}};
  for (const auto& [m, sites, seeds] : cases) {
    for (int seed = 0; seed < seeds; ++seed) {
      SCOPED_TRACE(testing::Message() << sites << " sites, seed " << seed);
      RandomGenerator random(seed);
      const Voronoi partition = Voronoi::Generate(m, sites, random);
      // The site count may be fractional and is rounded up, with four sites added: 0.5 gives 1 + 4
      // = 5.
      ASSERT_EQ(partition.sites.size(), std::ceil(sites) + 4);

      double clockwise_area = 0;
      for (const VoronoiCell& cell : partition.cells) {
        const std::vector<Vec3>& ring = cell.borderCoordinates;
        // Splits each cell into triangles around its first corner. A clockwise triangle adds its
        // area and any other subtracts, so a reversed cell spoils the total.
        for (size_t i = 2; i < ring.size(); ++i)
          clockwise_area += Cross(ring[i - 1] - ring[0], ring[i] - ring[0]).y / 2;
      }
      // The map runs from -m to m, so its area is 4 * m * m, or 14400 for m = 60.
      ASSERT_NEAR(clockwise_area / (4 * m * m), 1.0, 0.0001);

      for (int probe = 0; probe < 10; ++probe) {
        const Vec3 point{random.Float(-m, m), 0, random.Float(-m, m)};
        const auto distance = [&](const Vec3& site) { return Distance(site, point); };
        const auto covers = [&](const VoronoiCell& cell) {
          return IsPointInPolygon(point, cell.borderCoordinates);
        };
        // Exactly one covering cell means neither a gap nor an overlap at the probe, which equal
        // areas alone could not show.
        ASSERT_EQ(std::ranges::count_if(partition.cells, covers), 1);
        ASSERT_NEAR(distance(std::ranges::find_if(partition.cells, covers)->sitePos),
                    distance(std::ranges::min(partition.sites, {}, distance)), 0.3f);
      }
    }
  }
}

TEST(Voronoi, NeighboursShareTheirCornersExactly) {
  for (int seed = 0; seed < 200; ++seed) {
    RandomGenerator random(seed);
    // Keyed by exact coordinates, so corners that differ in the last bit count as separate ones.
    std::map<std::pair<float, float>, int> uses;
    for (const VoronoiCell& cell : Voronoi::Generate(60, 100, random).cells) {
      for (const Vec3& corner : cell.borderCoordinates) ++uses[{corner.x, corner.z}];
    }
    // Only the corners of the map belong to a single cell.
    ASSERT_EQ(std::ranges::count(uses, 1, [](const auto& use) { return use.second; }), 4) << seed;
  }
}

TEST(FloorMesh, EveryTriangleOfThePrismFacesOutward) {
  const std::vector<Vec3> ring{{0, 0, 0}, {0, 0, 4}, {3, 0, 5}, {6, 0, 0}};
  const MeshData mesh = CreateFloorMesh(ring, 2, -10);
  // Sixteen triangles for a ring of four corners, three indices each.
  EXPECT_EQ(mesh.indices.size(), 3u * 16);
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]]; };
    const Vec3 front =
        Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
    // The centre of the ring serves as a point inside the prism: a front that points away from it
    // faces outward. The stored normal must agree with the winding.
    EXPECT_GT(Dot(front, corner(0).position - FindZoneCenter(ring)), 0) << i;
    EXPECT_GT(Dot(front, corner(0).normal), 0) << i;
  }
}

}  // namespace
}  // namespace pipkin::Thornmere::WorldGen
