/*
 * Places new strand roots over a mesh on a worker thread, gives each a groom, and links followers
 * to a guide nearby. `execute` scatters samples triangle by triangle into `output` and a grid,
 * turns `output` into strands, and last looks the followers up in that same grid. A root therefore
 * has the same number in the grid, in `output` and in the created lists, which must grow in step.
 */
#include "fur/placement/points_on_mesh_job.h"

#include "fur/authoring/fur_creator.h"
#include "fur/data/extensions.h"
#include "fur/placement/point_grid.h"

namespace pipkin::TuftwickGroomingTool {
namespace {

constexpr float kFewestSamples = 2.0f;
constexpr int kLeastOpenRed = 128;
constexpr int kAllCornersOpen = 3 * 255;

// How far a search reaches along each axis. It widens only when it has found nothing.
constexpr int kNextCells = 1;
constexpr int kNearCells = 4;
constexpr int kFarCells = 10;

}  // namespace

// To be called once: assigning to a std::thread that is still joinable ends the program.
void PointsOnMeshJob::start() { thread = std::thread(&PointsOnMeshJob::execute, this); }

void PointsOnMeshJob::cancel() {
  // The flag goes up before the join, since the loops poll it and the join would otherwise wait
  // for all their work.
  isCancelled = true;
  if (thread.joinable()) thread.join();
}

void PointsOnMeshJob::execute() {
  const float spacing = order.distanceBetweenStrands;
  const int gridSize = PointGrid::sizeFor(order.surface.bounds, spacing);
  PointGrid newPointsOnGrid(order.surface.bounds, gridSize);
  if (spacing > 0.0f && spacing < kInfinity) {
    for (int triangle = 0; triangle < order.surface.triangleCount(); ++triangle)
      scatterOver(triangle, newPointsOnGrid);
  }
  createStrandsAndGrooms(gridSize);
  for (int i = 0; i < order.followers.size() && !isCancelled; ++i) {
    followersGuides.push_back(
        getClosestClumpGuideIndex(newPointsOnGrid, order.surface.rootOf(order.followers[i])));
  }
  // The release pairs with the acquire in `isCompleted`, so whoever sees true also sees the
  // finished lists.
  if (!isCancelled) completed.store(true, std::memory_order_release);
}

void PointsOnMeshJob::scatterOver(int triangle, PointGrid& newPointsOnGrid) {
  PointOnMesh point = order.surface.pointOn(triangle, kZero);
  if (!point.hasArea()) return;
  const Vec3 a = point.vertex1, b = point.vertex2, c = point.vertex3;
  const float longestEdge = std::max({Distance(a, b), Distance(b, c), Distance(c, a)});
  // At a spacing of 1, a longest edge of 10 gives 5 tries, and one of 3 gives 1.5, which is raised
  // to 2.
  const int samples = Truncate(std::max(longestEdge * 0.5f / order.distanceBetweenStrands, kFewestSamples));
  const bool mayBeMasked = triangleMaskedAmount(point) < kAllCornersOpen;

  const float layer = order.layerIndex;
  const float t = triangle;
  for (int sample = 0; sample < samples && !isCancelled; ++sample) {
    const float j = sample;
    Vec2 shares(
        Extensions::rand({layer + t + j, layer + 3.0f * t + 2.0f * j}),
        Extensions::rand({0.5f * layer + 3.0f * t + j, 0.5f * layer + 2.0f * point.triangleIndex2 * j}));
    // Shares that add up to more than 1 lie beyond the edge from b to c. For example, 0.8 and 0.6
    // are mirrored to 0.2 and 0.4, back inside the triangle.
    if (shares.x + shares.y > 1.0f) shares = 1.0f - shares;
    point.pos = a + (b - a) * shares.x + (c - a) * shares.y;
    if (mayBeMasked && isPointMasked(point)) continue;
    // With no point near, the distance is the largest float, and so the sample is kept.
    if (newPointsOnGrid.nearest(point.pos, {kNextCells}).distance <= order.distanceBetweenStrands) continue;
    output.push_back(point);
    newPointsOnGrid.add(point.pos);
  }
}

int PointsOnMeshJob::triangleMaskedAmount(const PointOnMesh& point) const {
  if (!order.maskTexture) return kAllCornersOpen;
  const std::vector<Vec2>& uvs = order.surface.uvs;
  return maskAt(uvs[point.triangleIndex1]) + maskAt(uvs[point.triangleIndex2]) +
         maskAt(uvs[point.triangleIndex3]);
}

bool PointsOnMeshJob::isPointMasked(const PointOnMesh& point) const {
  const Barycentric weights = BaryCentricExtensions::creatBaryCentricMeshCoordinates(point);
  return maskAt(weights.interpolatedUv(order.surface.uvs)) < kLeastOpenRed;
}

int PointsOnMeshJob::maskAt(Vec2 uv) const {
  const Image& mask = *order.maskTexture;
  const auto pixelOf = [](float share, int size) { return Clamp(FloorToInt(share * size), 0, size - 1); };
  return mask.At(pixelOf(uv.x, mask.size.x), pixelOf(uv.y, mask.size.y)).r;
}

void PointsOnMeshJob::createStrandsAndGrooms(int gridSize) {
  // The number of the strand found picks the groom, so the two lists must match one to one.
  const bool inherits =
      !order.existingGrooms.empty() && order.existingGrooms.size() == order.existingHairStrands.size();
  PointGrid existingPointsOnGrid(order.surface.bounds, inherits ? gridSize : 1);
  if (inherits) {
    for (const HairStrand& strand : order.existingHairStrands.items())
      existingPointsOnGrid.add(order.surface.rootOf(strand));
  }
  for (const PointOnMesh& point : output) {
    if (isCancelled) return;
    createdHairStrands.push_back(FurCreator::createPointAtPosition(point, order.surface.uvs));
    const StrandGroom groom =
        inherits ? getClosesExistingGroom(existingPointsOnGrid, point.pos) : StrandGroom::zero();
    createdStrandGrooms.push_back(order.isClumpJob ? groom.Clone() : groom);
  }
}

const StrandGroom& PointsOnMeshJob::getClosesExistingGroom(const PointGrid& existingPointsOnGrid,
                                                           const Vec3& position) const {
  const int nearest = existingPointsOnGrid.nearest(position, {kNextCells, kNearCells, kFarCells}).index;
  return order.existingGrooms[std::max(nearest, 0)];
}

// The last reach covers the whole grid, which has at most `kMostCells` cells along an axis, so a
// guide is found if there is one.
int PointsOnMeshJob::getClosestClumpGuideIndex(const PointGrid& newPointsOnGrid, const Vec3& position) {
  return newPointsOnGrid.nearest(position, {kNextCells, kNearCells, PointGrid::kMostCells}).index;
}

}  // namespace pipkin::TuftwickGroomingTool
