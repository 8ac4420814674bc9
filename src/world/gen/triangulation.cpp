#include "world/gen/triangulation.h"

#include <map>
#include <numeric>

#include "platform/base/log.h"

namespace pipkin::Thornmere::WorldGen {
namespace {

constexpr int kMostPasses = 100'000;

// From one point to another.
using Edge = std::pair<int, int>;

// In double precision, so that the tests below agree with each other on slivers too.
glm::dvec2 Offset(const Vec3& from, const Vec3& to) {
  return glm::dvec2(to.x, to.z) - glm::dvec2(from.x, from.z);
}

double Determinant(const glm::dvec2& a, const glm::dvec2& b) { return a.x * b.y - a.y * b.x; }

// Where a new triangle lies against the hull the two sides cancel, and elsewhere its side joins the hull.
void AddToHull(std::vector<Edge>& hull, Edge side) {
  if (std::erase(hull, Edge{side.second, side.first}) == 0) hull.push_back(side);
}

bool ShouldFlip(const std::vector<Vec3>& sites, const std::vector<HalfEdge>& edges, int edge) {
  const int opposite = edges[edge].oppositeEdge;
  if (opposite == HalfEdge::kOuterBorder) return false;
  const Vec3& a = sites[edges[edge].v];
  const Vec3& b = sites[edges[HalfEdge::Next(edge)].v];
  const Vec3& c = sites[edges[HalfEdge::Previous(edge)].v];
  const Vec3& d = sites[edges[HalfEdge::Next(opposite)].v];
  return IsPointInsideOutsideOrOnCircle(a, b, c, d) < 0.0 && IsQuadrilateralConvex(a, b, c, d) &&
         IsPointInsideOutsideOrOnCircle(b, c, d, a) >= 0.0;
}

}  // namespace

std::vector<HalfEdge> TriangulateByFlippingEdges(const std::vector<Vec3>& sites) {
  std::vector<HalfEdge> edges = TransformFromTriangleToHalfEdge(TriangulatePoints(sites));
  for (int pass = 0; pass < kMostPasses; ++pass) {
    bool flipped = false;
    for (int edge = 0; edge < std::ssize(edges); ++edge) {
      if (!ShouldFlip(sites, edges, edge)) continue;
      FlipEdge(edges, edge);
      flipped = true;
    }
    if (!flipped) return edges;
  }
  Log::Info("Stuck in endless loop");
  return edges;
}

// A sweep along x: each point lies outside the hull so far, and is joined to the sides that face it.
std::vector<Triangle> TriangulatePoints(const std::vector<Vec3>& points) {
  if (points.size() < 3) return {};
  std::vector<int> order(points.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, {}, [&](int i) { return points[i].x; });

  // The hull runs clockwise. It begins as one line, seen from both sides.
  std::vector<Edge> hull{{order[0], order[1]}, {order[1], order[0]}};
  std::vector<Triangle> triangles;
  for (const int point : std::span(order).subspan(2)) {
    for (const auto& [from, to] : std::vector(hull)) {
      if (IsTriangleOrientedClockwise(points[from], points[to], points[point])) continue;
      triangles.push_back({from, point, to});
      for (Edge side : {Edge{from, point}, Edge{point, to}, Edge{to, from}}) AddToHull(hull, side);
    }
  }
  return triangles;
}

std::vector<HalfEdge> TransformFromTriangleToHalfEdge(const std::vector<Triangle>& triangles) {
  std::vector<HalfEdge> edges;
  for (const Triangle& triangle : triangles) {
    for (int corner : triangle) edges.push_back({corner});
  }
  std::map<Edge, int> seen;
  for (int edge = 0; edge < std::ssize(edges); ++edge) {
    const int from = edges[HalfEdge::Previous(edge)].v;
    const int to = edges[edge].v;
    seen[{from, to}] = edge;
    if (const auto opposite = seen.find({to, from}); opposite != seen.end()) {
      edges[edge].oppositeEdge = opposite->second;
      edges[opposite->second].oppositeEdge = edge;
    }
  }
  return edges;
}

void FlipEdge(std::vector<HalfEdge>& edges, int one) {
  const int other = edges[one].oppositeEdge;
  // The four outer sides, clockwise round the quadrilateral a, b, c, d, whose diagonal is c to a.
  const HalfEdge ab = edges[HalfEdge::Next(one)];
  const HalfEdge bc = edges[HalfEdge::Previous(one)];
  const HalfEdge cd = edges[HalfEdge::Next(other)];
  const HalfEdge da = edges[HalfEdge::Previous(other)];

  const auto put = [&](int place, const HalfEdge& side) {
    edges[place] = side;
    if (side.oppositeEdge != HalfEdge::kOuterBorder) edges[side.oppositeEdge].oppositeEdge = place;
  };
  edges[one].v = ab.v;
  put(HalfEdge::Next(one), bc);
  put(HalfEdge::Previous(one), cd);
  edges[other].v = cd.v;
  put(HalfEdge::Next(other), da);
  put(HalfEdge::Previous(other), ab);
}

bool IsTriangleOrientedClockwise(const Vec3& p1, const Vec3& p2, const Vec3& p3) {
  return Determinant(Offset(p1, p2), Offset(p1, p3)) <= 0.0;
}

double IsPointInsideOutsideOrOnCircle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
  const glm::dvec2 u = Offset(d, a), v = Offset(d, b), w = Offset(d, c);
  return glm::dot(u, u) * Determinant(v, w) + glm::dot(v, v) * Determinant(w, u) +
         glm::dot(w, w) * Determinant(u, v);
}

// It is when each diagonal has one corner on either side.
bool IsQuadrilateralConvex(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
  return IsTriangleOrientedClockwise(a, c, b) != IsTriangleOrientedClockwise(a, c, d) &&
         IsTriangleOrientedClockwise(b, d, a) != IsTriangleOrientedClockwise(b, d, c);
}

Vec3 CalculateCircleCenter(const Vec3& p1, const Vec3& p2, const Vec3& p3) {
  const glm::dvec2 u = Offset(p1, p2), v = Offset(p1, p3);
  const glm::dvec2 turned = (u * glm::dot(v, v) - v * glm::dot(u, u)) / (2.0 * Determinant(u, v));
  return {p1.x - turned.y, 0.0f, p1.z + turned.x};
}

}  // namespace pipkin::Thornmere::WorldGen
