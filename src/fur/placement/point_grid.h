#pragma once

#include <initializer_list>
#include <vector>

#include "platform/math/shapes.h"

namespace pipkin::TuftwickGroomingTool {

// Numbered points, filed by cell so that those near a place are found without looking at the others.
class PointGrid {
 public:
  static constexpr int kMostCells = 100;

  struct Nearest {
    int index = -1;
    float distance = std::numeric_limits<float>::max();
  };

  // Cells along each axis for points about `spacing` apart: a multiple of 10, from 10 to kMostCells.
  static int sizeFor(const Bounds& bounds, float spacing);

  PointGrid(const Bounds& bounds, int gridSize);

  // Points are numbered in the order they are added.
  void add(const Vec3& position);
  // Looks within the first of `reaches`, which count cells along each axis, and within the next only when
  // that held no point.
  Nearest nearest(const Vec3& position, std::initializer_list<int> reaches) const;

 private:
  struct PointAndIndex {
    Vec3 position;
    int nextInCell;
  };

  Int3 cellOf(const Vec3& position) const;
  int slotOf(const Int3& cell) const { return (cell.z * gridSize + cell.y) * gridSize + cell.x; }
  Nearest nearestWithin(const Vec3& position, int reach) const;

  int gridSize;
  Vec3 gridZeroOffsets;
  Vec3 gridResolution;  // Cells for each unit of length; 0 along an axis where the mesh is flat.
  std::vector<int> lastInCell;
  std::vector<PointAndIndex> points;
};

}  // namespace pipkin::TuftwickGroomingTool
