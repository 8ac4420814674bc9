/*
 * Measures polygons and tests points against them, with plain functions that keep no state.
 */
#include "world/gen/world_gen_tool.h"

namespace pipkin::Thornmere::WorldGen::WorldGenTool {

float AreaSizePolygon(std::span<const Vec3> polygon) {
  float doubled = 0.0f;
  // Adds up a fan of triangles from the first corner. The signs let dents cancel out, and fewer
  // than three corners give 0. A 2 by 3 rectangle sums to 12 and yields 6.
  for (size_t i = 2; i < polygon.size(); ++i)
    doubled += Cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]).y;
  return std::abs(doubled) / 2.0f;
}

Vec3 GetPolygonMin(std::span<const Vec3> polygon) {
  Vec3 min(std::numeric_limits<float>::max());
  for (const Vec3& corner : polygon) min = glm::min(min, corner);
  return Flat(min);
}

Vec3 GetPolygonMax(std::span<const Vec3> polygon) {
  Vec3 max(std::numeric_limits<float>::lowest());
  for (const Vec3& corner : polygon) max = glm::max(max, corner);
  return Flat(max);
}

// A line from an inner point toward +x crosses the border an odd number of times.
bool IsPointInPolygon(const Vec3& point, std::span<const Vec3> polygon) {
  bool inside = false;
  for (size_t i = 0, previous = polygon.size() - 1; i < polygon.size(); previous = i++) {
    const Vec3& a = polygon[i];
    const Vec3& b = polygon[previous];
    // The first test also rules out a.z == b.z, and with it a division by zero.
    if ((a.z > point.z) != (b.z > point.z) && point.x - a.x < (point.z - a.z) * (b.x - a.x) / (b.z - a.z)) {
      inside = !inside;
    }
  }
  return inside;
}

float GetEdgeDist(const Vec3& pos, const Vec3& a, const Vec3& b) {
  // With a unit direction, the cross product's length is the distance. The two points must differ.
  return Length(Cross(Normalised(b - a), pos - a));
}

}  // namespace pipkin::Thornmere::WorldGen::WorldGenTool
