/*
 * Fills in a mesh's vertex normals and tangents from its triangles. Both methods add each
 * triangle's share to its corners, then bring the sums to length one. WorkOutTangents reads the
 * normals, so they must be in place first. A triangle index past the vertices makes at() throw.
 */
#include "platform/render/mesh.h"

namespace pipkin {
namespace {

// Unlike Normalised it keeps the direction of the tiny sums that small triangles give.
Vec3 DirectionOr(const Vec3& v, const Vec3& fallback) {
  const float length = Length(v);
  return length > 0.0f && std::isfinite(length) ? v / length : fallback;
}

}  // namespace

void MeshData::WorkOutNormals() {
  for (Vertex& vertex : vertices) vertex.normal = kZero;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vertex &a = vertices.at(indices[i]), &b = vertices.at(indices[i + 1]), &c = vertices.at(indices[i + 2]);
    // The cross product is as long as twice the triangle's area, so large triangles weigh more.
    const Vec3 by_area = Cross(b.position - a.position, c.position - a.position);
    for (Vertex* corner : {&a, &b, &c}) corner->normal += by_area;
  }
  for (Vertex& vertex : vertices) vertex.normal = DirectionOr(vertex.normal, kUp);
}

void MeshData::WorkOutTangents() {
  std::vector<Vec3> along_u(vertices.size()), along_v(vertices.size());
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vertex &a = vertices.at(indices[i]), &b = vertices.at(indices[i + 1]);
    const Vertex& c = vertices.at(indices[i + 2]);
    const Vec3 ab = b.position - a.position, ac = c.position - a.position;
    const Vec2 uv_ab = b.uv - a.uv, uv_ac = c.uv - a.uv;
    // Only the determinant's sign is used, so a tiny uv area gives a tiny share and no division by
    // nearly zero.
    const float winding = Sign(uv_ab.x * uv_ac.y - uv_ac.x * uv_ab.y);
    for (size_t corner = i; corner < i + 3; ++corner) {
      along_u[indices[corner]] += (ab * uv_ac.y - ac * uv_ab.y) * winding;
      along_v[indices[corner]] += (ac * uv_ab.x - ab * uv_ac.x) * winding;
    }
  }
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vec3& normal = vertices[i].normal;
    const Vec3 across = DirectionOr(PartAcross(DirectionOr(along_u[i], kZero), normal), kZero);
    // Without usable uvs the sum is zero, and the normal alone picks a direction.
    const Vec3 tangent = across == kZero ? Facing(normal) * kRight : across;
    // w is the sign that turns Cross(normal, tangent) towards rising v.
    vertices[i].tangent = Vec4(tangent, Sign(Dot(Cross(normal, tangent), along_v[i])));
  }
}

}  // namespace pipkin
