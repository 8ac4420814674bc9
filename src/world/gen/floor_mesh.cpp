/*
 * Builds a zone's prism from a top face, a bottom face and a strip of sides, all appended to one
 * MeshData. Faces and sides have vertices of their own, so that each keeps its own normals and
 * texture coordinates.
 */
#include "world/gen/floor_mesh.h"

#include <numeric>

namespace pipkin::Thornmere::WorldGen {
namespace {

Vec2 FindUV(const Vec3& pos) { return {pos.x, pos.z}; }
Vec2 FindUVEdge(const Vec3& pos) { return {pos.x + pos.z, pos.y}; }

// A fan around the centre.
void AddMeshFace(MeshData& mesh, std::span<const Vec3> ring, const Vec3& normal, float elevation) {
  const auto add = [&](const Vec3& pos) {
    mesh.vertices.push_back({.position = WithY(pos, elevation), .normal = normal, .uv = FindUV(pos)});
  };
  // Indices count from the vertices already present. With four corners the top takes 0 to 4, so
  // the bottom's centre is 5.
  const auto centre = static_cast<uint32_t>(mesh.vertices.size());
  add(FindZoneCenter(ring));
  for (uint32_t i = 0; i < ring.size(); ++i) {
    add(ring[i]);
    uint32_t corner = centre + 1 + i;
    uint32_t next = centre + 1 + (i + 1) % ring.size();
    // The downward face needs the opposite winding to be seen from below.
    if (normal.y <= 0.0f) std::swap(corner, next);
    mesh.indices.insert(mesh.indices.end(), {centre, corner, next});
  }
}

void AddMeshEdge(MeshData& mesh, std::span<const Vec3> ring, float top, float bottom) {
  const Vec3 centre = FindZoneCenter(ring);
  for (size_t i = 0; i < ring.size(); ++i) {
    const Vec3& corner = ring[i];
    const Vec3& next = ring[(i + 1) % ring.size()];
    // Both ends share the mean of their outward directions, so a side is shaded evenly.
    const Vec3 normal = Normalised(Normalised(Flat(corner - centre)) + Normalised(Flat(next - centre)));
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vec3& pos :
         {WithY(corner, top), WithY(corner, bottom), WithY(next, top), WithY(next, bottom)}) {
      mesh.vertices.push_back({.position = pos, .normal = normal, .uv = FindUVEdge(pos)});
    }
    // Vertices 0 and 1 are the corner's top and bottom, 2 and 3 those of the next; two triangles
    // share the diagonal 0-3.
    for (uint32_t index : {0, 1, 3, 0, 3, 2}) mesh.indices.push_back(first + index);
  }
}

}  // namespace

MeshData CreateFloorMesh(std::span<const Vec3> ring, float top, float bottom) {
  MeshData mesh;
  AddMeshFace(mesh, ring, kUp, top);
  AddMeshFace(mesh, ring, kDown, bottom);
  AddMeshEdge(mesh, ring, top, bottom);
  return mesh;
}

// Needs at least one corner, as the sum is divided by their number.
Vec3 FindZoneCenter(std::span<const Vec3> ring) {
  return std::accumulate(ring.begin(), ring.end(), kZero) / static_cast<float>(ring.size());
}

}  // namespace pipkin::Thornmere::WorldGen
