/*
 * Makes the engine's simple shapes out of grids of vertices. Flat sides come from AddSquare, round
 * ones from an outline that AddTurned sweeps about the y axis, and both append their vertices and
 * then have JoinGrid turn them into triangles. JoinGrid takes everything from `first` to the end
 * of the list as one grid, so each grid must be joined before the next is begun. Tangents come
 * last, from the finished mesh.
 */
#include "platform/render/built_in_meshes.h"

namespace pipkin {
namespace {

constexpr int kSides = 24;
constexpr int kRingsToEquator = 8;
constexpr float kRadius = 0.5f;
constexpr float kPlaneSide = 10.0f;

// Joins the vertices from `first` on: rows from left to right, the bottom one first, as seen from the front.
void JoinGrid(MeshData& mesh, uint32_t first, uint32_t columns) {
  // The top row has nothing above it and the last column nothing to its right, so neither starts a
  // cell. For a square, vertices 0 to 3 in two columns, only corner 0 does, giving 0, 2, 3 and 0,
  // 3, 1.
  for (uint32_t corner = first; corner + columns < mesh.vertices.size(); ++corner) {
    if ((corner - first) % columns == columns - 1) continue;
    const uint32_t above = corner + columns;
    for (const auto& [a, b, c] : {std::array{corner, above, above + 1}, {corner, above + 1, corner + 1}}) {
      const Vec3 &p = mesh.vertices[a].position, &q = mesh.vertices[b].position;
      const Vec3& r = mesh.vertices[c].position;
      // Where a ring shrinks to a point, one triangle of each cell has two corners in one place
      // and is dropped. The comparison is loose because the cosine of 90 degrees does not come out
      // as exactly 0.
      const bool at_pole = AlmostEqual(p, q) || AlmostEqual(q, r) || AlmostEqual(r, p);
      if (!at_pole) mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }
  }
}

void AddSquare(MeshData& mesh, const Vec3& centre, const Vec3& normal, float side) {
  // `up` must be at right angles to the normal, so this works for normals that are level or
  // straight up or down, not for slanted ones.
  const Vec3 up = normal.y == 0.0f ? kUp : kForward;
  const Vec3 right = Cross(normal, up);
  const uint32_t first = mesh.vertices.size();
  for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    const Vec3 position = centre + (right * (uv.x - 0.5f) + up * (uv.y - 0.5f)) * side;
    mesh.vertices.push_back({.position = position, .normal = normal, .uv = uv});
  }
  JoinGrid(mesh, first, 2);
}

// Both are (away from the axis, up).
struct Ring {
  Vec2 place;
  Vec2 normal;
};

// Turns an outline, bottom first, about the y axis.
void AddTurned(MeshData& mesh, const std::vector<Ring>& outline) {
  const uint32_t first = mesh.vertices.size();
  for (size_t ring = 0; ring < outline.size(); ++ring) {
    // One column more than there are sides: the last lies on the first but has u = 1 instead of 0,
    // so the texture does not run backwards across the final side. An outline needs at least two
    // rings, or v would divide by zero.
    for (int side = 0; side <= kSides; ++side) {
      const Vec2 uv(static_cast<float>(side) / kSides, ring / (outline.size() - 1.0f));
      // The angle falls so that columns run left to right as seen from outside, which JoinGrid
      // relies on. The remainder puts both ends of the seam in exactly the same place.
      const Vec3 outward = TurnAbout(kUp, -360.0f * (side % kSides) / kSides) * kForward;
      const auto turn = [&](Vec2 v) { return outward * v.x + kUp * v.y; };
      mesh.vertices.push_back(
          {.position = turn(outline[ring].place), .normal = turn(outline[ring].normal), .uv = uv});
    }
  }
  JoinGrid(mesh, first, kSides + 1);
}

// A sphere whose halves are `gap` apart.
void AddRounded(MeshData& mesh, float gap) {
  std::vector<Ring> outline;
  for (int ring = -kRingsToEquator; ring <= kRingsToEquator; ++ring) {
    const float latitude = Radians(90.0f * ring / kRingsToEquator);
    const Vec2 normal(std::cos(latitude), std::sin(latitude));
    const Vec2 lift(0.0f, gap * 0.5f);
    // With a gap the equator goes in twice, once for each half, and the wall stands between the
    // two. The capsule's gap of 1 and radius of 0.5 make it 2 high.
    if (ring <= 0) outline.push_back({normal * kRadius - lift, normal});
    if (ring > 0 || (ring == 0 && gap > 0.0f)) outline.push_back({normal * kRadius + lift, normal});
  }
  AddTurned(mesh, outline);
}

}  // namespace

std::optional<MeshData> BuiltInMesh(std::string_view name) {
  MeshData mesh;
  if (name == "box") {
    for (const Vec3& side : {kRight, kLeft, kUp, kDown, kForward, kBack})
      AddSquare(mesh, side * 0.5f, side, 1);
  } else if (name == "quad") {
    AddSquare(mesh, kZero, kBack, 1.0f);
  } else if (name == "plane") {
    AddSquare(mesh, kZero, kUp, kPlaneSide);
  } else if (name == "sphere") {
    AddRounded(mesh, 0.0f);
  } else if (name == "capsule") {
    AddRounded(mesh, 1.0f);
  } else if (name == "cylinder") {
    // Cap, wall and cap share no vertices, so the normals break sharply at the rims. Together the
    // outlines run from the axis out, up and back in, which keeps every face outward.
    AddTurned(mesh, {{{0, -1}, {0, -1}}, {{kRadius, -1}, {0, -1}}});
    AddTurned(mesh, {{{kRadius, -1}, {1, 0}}, {{kRadius, 1}, {1, 0}}});
    AddTurned(mesh, {{{kRadius, 1}, {0, 1}}, {{0, 1}, {0, 1}}});
  } else {
    return std::nullopt;
  }
  mesh.WorkOutTangents();
  return mesh;
}

}  // namespace pipkin
