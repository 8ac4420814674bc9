/*
 * Files points into a cube of cells and finds one near a given place by searching only the cells
 * around it. Each cell starts a chain that runs through the points themselves: `lastInCell` names
 * the newest point, `nextInCell` the one filed before it, and -1 ends the chain. A point's number
 * never changes, so callers can use it as an index into lists of their own that grow in step.
 */
#include "fur/placement/point_grid.h"

#include <utility>

namespace pipkin::TuftwickGroomingTool {

int PointGrid::sizeFor(const Bounds& bounds, float spacing) {
  constexpr int kStep = 10;
  const Vec3 size = bounds.Size();
  const float cells = std::max({size.x, size.y, size.z}) / spacing;
  // For a longest side of 50 and a spacing of 2, the 25 cells are 2.5 steps, which round up to 30
  // cells.
  return cells > kStep ? CeilToInt(std::min<float>(cells, kMostCells) / kStep) * kStep : kStep;
}

PointGrid::PointGrid(const Bounds& bounds, int gridSize)
    : gridSize(gridSize), gridZeroOffsets(bounds.min), lastInCell(gridSize * gridSize * gridSize, -1) {
  for (int axis = 0; axis < 3; ++axis) {
    const float size = bounds.Size()[axis];
    gridResolution[axis] = size > kTinyLength ? gridSize / size : 0.0f;
  }
}

Int3 PointGrid::cellOf(const Vec3& position) const {
  const Vec3 place = (position - gridZeroOffsets) * gridResolution;
  // A point on the far border comes out as cell `gridSize`, one past the last, and is pulled back
  // in.
  return glm::clamp(Int3(Truncate(place.x), Truncate(place.y), Truncate(place.z)), 0, gridSize - 1);
}

void PointGrid::add(const Vec3& position) {
  const int index = static_cast<int>(points.size());
  points.push_back({position, std::exchange(lastInCell[slotOf(cellOf(position))], index)});
}

PointGrid::Nearest PointGrid::nearest(const Vec3& position, std::initializer_list<int> reaches) const {
  if (points.empty()) return {};
  for (int reach : reaches) {
    if (const Nearest found = nearestWithin(position, reach); found.index >= 0) return found;
  }
  return {};
}

PointGrid::Nearest PointGrid::nearestWithin(const Vec3& position, int reach) const {
  const Int3 low = glm::max(cellOf(position) - reach, 0);
  const Int3 high = glm::min(cellOf(position) + reach, gridSize - 1);
  Nearest best;
  for (int z = low.z; z <= high.z; ++z) {
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        for (int i = lastInCell[slotOf({x, y, z})]; i >= 0; i = points[i].nextInCell) {
          const float distance = Distance(points[i].position, position);
          if (distance < best.distance) best = {i, distance};
        }
      }
    }
  }
  return best;
}

}  // namespace pipkin::TuftwickGroomingTool
