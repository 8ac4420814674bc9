/*
 * Converts between positions on a triangle mesh and barycentric weights, the form in which a
 * strand keeps its root. `SourceSurface` copies the mesh, `pointOn` picks a triangle out of it,
 * and `createPointAtPosition` stores corner numbers and weights in a strand, from which `rootOf`
 * works out the position again. The weights u, v and w belong to the first, second and third
 * corner, and both storing and reading must keep that order.
 */
#include "fur/placement/source_surface.h"

#include "fur/authoring/fur_creator.h"
#include "fur/data/extensions.h"
#include "fur/data/hair_strand.h"

namespace pipkin::TuftwickGroomingTool {

bool PointOnMesh::hasArea() const {
  const Barycentric weights = BaryCentricExtensions::creatBaryCentricMeshCoordinates(*this);
  // A sliver can have a cross product that is not zero while the denominator of its weights still
  // rounds to zero, so the result of the division is checked too.
  return Cross(vertex2 - vertex1, vertex3 - vertex1) != kZero && std::isfinite(weights.w);
}

Vec2 Barycentric::interpolatedUv(const std::vector<Vec2>& uvs) const {
  return interpolate(uvs[pointOnMesh.triangleIndex1], uvs[pointOnMesh.triangleIndex2],
                     uvs[pointOnMesh.triangleIndex3]);
}

// Solves for the weights from dot products of the edges that meet at the third corner. At the
// first corner e2 equals e1, which gives u = 1 and v = w = 0. The denominator is 0 for a triangle
// without area, so the weights are of use only where `hasArea` holds.
Barycentric BaryCentricExtensions::creatBaryCentricMeshCoordinates(const PointOnMesh& point) {
  const Vec3 e0 = point.vertex2 - point.vertex3;
  const Vec3 e1 = point.vertex1 - point.vertex3;
  const Vec3 e2 = point.pos - point.vertex3;
  const float d00 = Dot(e0, e0), d01 = Dot(e0, e1), d11 = Dot(e1, e1), d20 = Dot(e2, e0), d21 = Dot(e2, e1);
  const float denominator = d00 * d11 - d01 * d01;
  const float u = (d00 * d21 - d01 * d20) / denominator;
  const float v = (d11 * d20 - d01 * d21) / denominator;
  return {u, v, 1.0f - u - v, point};
}

SourceSurface::SourceSurface(const Mesh& mesh) : triangles(mesh.Indices()), bounds(mesh.LocalBounds()) {
  for (const Vertex& vertex : mesh.Vertices()) {
    vertices.push_back(vertex.position);
    uvs.push_back(vertex.uv);
  }
}

PointOnMesh SourceSurface::pointOn(int triangle, const Vec3& pos) const {
  const int a = triangles[3 * triangle], b = triangles[3 * triangle + 1], c = triangles[3 * triangle + 2];
  return {pos, a, b, c, vertices[a], vertices[b], vertices[c]};
}

// A strand may have been placed on an earlier mesh with more vertices.
Vec3 SourceSurface::rootOf(const HairStrand& strand) const {
  // Without vertices the upper bound of the clamp below would be -1.
  if (vertices.empty()) return kZero;
  const Int3 corners = glm::clamp(Int3(strand.triangles), 0, static_cast<int>(vertices.size()) - 1);
  return Barycentric::interpolateV3(vertices[corners.x], vertices[corners.y], vertices[corners.z],
                                    strand.barycentricCoordinates);
}

HairStrand FurCreator::createPointAtPosition(const PointOnMesh& point, const std::vector<Vec2>& uvs) {
  const Barycentric weights = BaryCentricExtensions::creatBaryCentricMeshCoordinates(point);
  const Vec3 corners(point.triangleIndex1, point.triangleIndex2, point.triangleIndex3);
  // Each offset is 0 or 0.5 and is drawn from the corner numbers alone, so strands on one triangle
  // share it.
  const auto atlasHalf = [](Vec2 seed) { return Extensions::rand(seed) * 100.0f > 50.0f ? 0.5f : 0.0f; };
  HairStrand strand;
  strand.bend = Vec4(1.0f);
  strand.scaleMatrix = kOne;
  strand.uv = weights.interpolatedUv(uvs);
  strand.uvOffset = {atlasHalf({corners.y, corners.z}), atlasHalf({corners.x, 3.0f * corners.z})};
  strand.triangles = corners;
  strand.barycentricCoordinates = {weights.u, weights.v, weights.w};
  return strand;
}

}  // namespace pipkin::TuftwickGroomingTool
