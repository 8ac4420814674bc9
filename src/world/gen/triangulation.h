#pragma once

#include <array>
#include <vector>

#include "platform/math/vector.h"

// Delaunay triangles over points in the ground plane. Clockwise is as seen from above.
namespace pipkin::Thornmere::WorldGen {

// The places of its corners in the list of points.
using Triangle = std::array<int, 3>;

// One side of a clockwise triangle. Triangle t has the half-edges 3t, 3t + 1 and 3t + 2, in its order.
struct HalfEdge {
  static constexpr int kOuterBorder = -1;
  static int Next(int edge) { return edge % 3 == 2 ? edge - 2 : edge + 1; }
  static int Previous(int edge) { return Next(Next(edge)); }

  int v;                            // The point that it leads to.
  int oppositeEdge = kOuterBorder;  // The same side, as the neighbouring triangle has it.
};

// No point lies inside the circle through any triangle's corners.
std::vector<HalfEdge> TriangulateByFlippingEdges(const std::vector<Vec3>& sites);

// Covers the points' hull with clockwise triangles of any shape.
std::vector<Triangle> TriangulatePoints(const std::vector<Vec3>& points);
std::vector<HalfEdge> TransformFromTriangleToHalfEdge(const std::vector<Triangle>& triangles);
// Replaces the side that two triangles share by the line between their far corners.
void FlipEdge(std::vector<HalfEdge>& edges, int one);

// Also true for three points on a line.
bool IsTriangleOrientedClockwise(const Vec3& p1, const Vec3& p2, const Vec3& p3);
// For a clockwise a, b, c: negative when d is inside their circle, 0 on it, positive outside.
double IsPointInsideOutsideOrOnCircle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d);
bool IsQuadrilateralConvex(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d);
Vec3 CalculateCircleCenter(const Vec3& p1, const Vec3& p2, const Vec3& p3);

}  // namespace pipkin::Thornmere::WorldGen
