#pragma once

#include <span>

#include "platform/math/vector.h"

// Polygons on the ground, as their corners in order. Heights count only in GetEdgeDist.
namespace pipkin::Thornmere::WorldGen::WorldGenTool {

float AreaSizePolygon(std::span<const Vec3> polygon);
// At height 0.
Vec3 GetPolygonMin(std::span<const Vec3> polygon);
Vec3 GetPolygonMax(std::span<const Vec3> polygon);
bool IsPointInPolygon(const Vec3& point, std::span<const Vec3> polygon);
// To the endless line through `a` and `b`.
float GetEdgeDist(const Vec3& pos, const Vec3& a, const Vec3& b);

}  // namespace pipkin::Thornmere::WorldGen::WorldGenTool
