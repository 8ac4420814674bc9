/*
 * Builds the basic shapes of a recipe part as triangle meshes, and computes normals. BuildSolid
 * finds the shape's key and calls its builder. Each builder but Sheet makes rings of points,
 * directly or through Spin, and Loft joins them into a closed surface that faces outward. Wall
 * supplies the rows for shapes with straight sides and rounded edges. Loft needs rings of equal
 * length whose points correspond. ComputeNormals stands apart and finds neighbouring faces by
 * position.
 */
#include "bake/models/solids.h"

#include <numeric>

#include "bake/models/values.h"

namespace pipkin::bake {
namespace {

using Ring = std::vector<Vec3>;
using Cap = std::vector<Int3>;

// Below this, Loft drops a triangle and ClipEars takes a corner as straight.
constexpr float kNoArea = 1e-10f;

int Sides(const DataNode& part, int fallback) { return IntOr(part, "sides", fallback, 3, 64); }
int Rings(const DataNode& part, int fallback) { return IntOr(part, "rings", fallback, 1, 64); }
int Curve(const DataNode& part) { return IntOr(part, "curve", 1, 1, 16); }

Vec2 OnCircle(float turns) { return {std::cos(turns * 2.0f * kPi), std::sin(turns * 2.0f * kPi)}; }

Cap Fan(size_t corners) {
  Cap cap;
  // Five corners give (0, 1, 2), (0, 2, 3) and (0, 3, 4). This covers convex rings only, so
  // Extrusion uses ClipEars.
  for (size_t corner = 2; corner < corners; ++corner) cap.emplace_back(0, corner - 1, corner);
  return cap;
}

// Joins each ring to the next, closes both ends with `cap` and turns the whole outward.
Mesh Loft(const std::vector<Ring>& rings, const Cap& cap) {
  Mesh mesh;
  float volume = 0.0f;
  const auto add = [&](const Vec3& a, const Vec3& b, const Vec3& c) {
    const Triangle triangle{{Vertex{a}, Vertex{b}, Vertex{c}}};
    // Rings may shrink to a point, as at the tip of a cone, and their points may coincide, as at a
    // sharp box corner. Dropping the squashed triangles here spares the builders special cases.
    if (Length(triangle.AreaVector()) < kNoArea || AlmostEqual(a, b) || AlmostEqual(b, c) ||
        AlmostEqual(a, c))
      return;
    // Adds the signed volume between the triangle and the origin, up to a constant factor. Over a
    // closed surface a negative sum means that it is wound inside out.
    volume += Dot(a, triangle.AreaVector());
    mesh.push_back(triangle);
  };
  for (size_t row = 1; row < rings.size(); ++row) {
    const Ring &low = rings[row - 1], &high = rings[row];
    for (size_t side = 0; side < low.size(); ++side) {
      const size_t next = (side + 1) % low.size();
      add(low[side], low[next], high[next]);
      add(low[side], high[next], high[side]);
    }
  }
  for (const Int3& face : cap) {
    // The first end is wound the other way, so that the two ends face apart and agree with the
    // walls.
    add(rings.front()[face.z], rings.front()[face.y], rings.front()[face.x]);
    add(rings.back()[face.x], rings.back()[face.y], rings.back()[face.z]);
  }
  if (volume < 0.0f) {
    for (Triangle& triangle : mesh) std::swap(triangle.corners[1], triangle.corners[2]);
  }
  return mesh;
}

// Spins a profile of (radius, height) about y. A profile that returns to its start needs no ends.
Mesh Spin(const std::vector<Vec2>& profile, int sides) {
  std::vector<Ring> rings;
  for (const Vec2& point : profile) {
    Ring& ring = rings.emplace_back();
    for (int side = 0; side < sides; ++side) {
      // The half step turns flat sides toward the axes: 4 sides put the corners at 45 degrees. A
      // radius near or below zero becomes exactly 0, which makes the ring a single point.
      const Vec2 out = OnCircle((side + 0.5f) / sides) * (point.x > kTinyLength ? point.x : 0.0f);
      ring.emplace_back(out.y, point.y, out.x);
    }
  }
  return Loft(rings, AlmostEqual(profile.front(), profile.back()) ? Cap() : Fan(sides));
}

// The (inset, height) rows of a wall whose top and bottom edges are rounded in `steps`.
std::vector<Vec2> Wall(float height, float round, int steps, int rings) {
  const float straight = std::max(height / 2.0f - round, 0.0f);
  const auto edge = [&](int step) {
    // From step 0 to the last, the inset grows from 0 to round and the height from straight to
    // straight + round.
    const Vec2 out = OnCircle(0.25f * step / steps) * round;
    return Vec2(round - out.x, straight + out.y);
  };
  if (round <= 0.0f) steps = 0;
  std::vector<Vec2> rows;
  // Rows run from bottom to top. Height 2, round 0.25, one step and one ring give (0.25, -1), (0,
  // -0.75), (0, 0.75) and (0.25, 1).
  for (int step = steps; step > 0; --step) rows.push_back(edge(step) * Vec2(1.0f, -1.0f));
  for (int ring = 0; ring <= rings; ++ring) rows.emplace_back(0.0f, straight * (2.0f * ring / rings - 1.0f));
  for (int step = 1; step <= steps; ++step) rows.push_back(edge(step));
  return rows;
}

Mesh Box(const DataNode& part, const DataNode& value) {
  const Vec3 half = value.Vector3() / 2.0f;
  // Rounding by more than half the shortest side would make the corners overlap.
  const float round = std::min({FloatOr(part, "round", 0.0f), half.x, half.y, half.z});
  const int steps = Curve(part);
  std::vector<Ring> rings;
  for (const Vec2& row : Wall(half.y * 2.0f, round, steps, Rings(part, 1))) {
    Ring& ring = rings.emplace_back();
    for (int corner = 0; corner < 4; ++corner) {
      // The signs pick the quadrant, (1, 1) for corner 0. The arc's centre lies one rounding in
      // from both sides.
      const Vec2 centre = glm::sign(OnCircle((corner + 0.5f) / 4.0f)) * (Vec2(half.x, half.z) - round);
      for (int step = 0; step <= steps; ++step) {
        // The arc shrinks as the wall leans in, from round at no inset to 0 at the outermost rows.
        // Without rounding its points coincide, which leaves a sharp corner.
        const Vec2 point =
            centre + OnCircle((corner + static_cast<float>(step) / steps) / 4.0f) * (round - row.x);
        ring.emplace_back(point.x, row.y, point.y);
      }
    }
  }
  return Loft(rings, Fan(rings[0].size()));
}

Mesh Sphere(const DataNode& part, const DataNode& value) {
  const int sides = Sides(part, 8);
  // A single ring would join pole to pole and enclose nothing.
  const int rings = std::max(Rings(part, sides / 2 + 1), 2);
  std::vector<Vec2> profile;
  // Half a circle, from the bottom pole (0, -1) to the top pole (0, 1).
  for (int ring = 0; ring <= rings; ++ring) profile.push_back(OnCircle(0.5f * ring / rings - 0.25f));
  const Vec3 radii = value.Vector3();
  // The empty mesh makes BuildSolid report the shape.
  if (glm::any(glm::lessThanEqual(radii, kZero))) return {};
  Mesh mesh = Spin(profile, sides);
  ForEachVertex(mesh, [&](Vertex& vertex) { vertex.position *= radii; });
  return mesh;
}

Mesh Column(const DataNode& part, float bottom, float top, float height, float round, int steps) {
  std::vector<Vec2> profile;
  for (const Vec2& row : Wall(height, round, steps, Rings(part, 1))) {
    // Doubling row.y maps the wall's heights onto 0 to 1. A cone of radius 1 and height 2 gets
    // radius 1 at y = -1 and 0 at y = 1.
    profile.emplace_back(Lerp(bottom, top, Unlerp(-height, height, row.y * 2.0f)) - row.x, row.y);
  }
  return Spin(profile, Sides(part, 8));
}

Mesh Cylinder(const DataNode& part, const DataNode& value) {
  const Vec2 size = value.Vector2();
  return Column(part, size.x, size.x, size.y, FloatOr(part, "round", 0.0f), Curve(part));
}

Mesh Cone(const DataNode& part, const DataNode& value) {
  const Vec2 size = value.Vector2();
  return Column(part, size.x, 0.0f, size.y, 0.0f, 1);
}

Mesh Capsule(const DataNode& part, const DataNode& value) {
  const Vec2 size = value.Vector2();
  // Rounding by the whole radius makes the ends half balls that count toward the height: radius
  // 0.5 and height 3 leave a straight stretch of 2. The extra step keeps the default ends from
  // being plain bevels.
  return Column(part, size.x, size.x, size.y, size.x, Curve(part) + 1);
}

Mesh Torus(const DataNode& part, const DataNode& value) {
  const Vec2 radii = value.Vector2();
  const int rings = std::max(Rings(part, 5), 3);
  std::vector<Vec2> profile;
  for (int ring = 0; ring <= rings; ++ring) {
    // The remainder makes the last point equal to the first, which tells Spin to leave out the
    // ends.
    profile.push_back(Vec2(radii.x, 0.0f) + OnCircle(static_cast<float>(ring % rings) / rings) * radii.y);
  }
  return Spin(profile, Sides(part, 12));
}

Mesh Lathe(const DataNode& part, const DataNode& value) {
  const std::vector<Vec3> path = ReadPath(value, Curve(part));
  // Keeps x as the radius and y as the height, and drops z.
  return Spin({path.begin(), path.end()}, Sides(part, 8));
}

// Positive when a, b, c turn anticlockwise in the xy plane.
float Turning(const Vec3& a, const Vec3& b, const Vec3& c) { return Cross(b - a, c - a).z; }

// Triangulates an anticlockwise outline by cutting off its ears.
Cap ClipEars(const Ring& outline, const DataNode& place) {
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  Cap cap;
  // Each cut removes one corner, so n corners give n - 2 triangles. Moving on after a cut spreads
  // the ears: a square gives (0, 1, 2) and (2, 3, 0).
  for (size_t at = 0, misses = 0; left.size() > 2; at = (at + 1) % left.size()) {
    const size_t tip = (at + 1) % left.size();
    const Int3 ear(left[at], left[tip], left[(at + 2) % left.size()]);
    const Vec3 &a = outline[ear.x], &b = outline[ear.y], &c = outline[ear.z];
    const auto inside = [&](int index) {
      const Vec3& p = outline[index];
      // Points that coincide with a corner of the ear do not block it, so an outline may touch
      // itself there.
      return p != a && p != b && p != c &&
             std::min({Turning(a, b, p), Turning(b, c, p), Turning(c, a, p)}) >= 0.0f;
    };
    // Hollow corners are refused. Nearly straight ones go without the search, as they cover no
    // area.
    if (Turning(a, b, c) >= -kNoArea && (Turning(a, b, c) <= kNoArea || std::ranges::none_of(left, inside))) {
      cap.push_back(ear);
      left.erase(left.begin() + tip);
      misses = 0;
    } else if (++misses > left.size()) {
      // After a whole round without an ear none will come, so Fail must not return, or the loop
      // would never end.
      place.Fail("the outline crosses itself");
    }
  }
  return cap;
}

Mesh Extrusion(const DataNode& part, const DataNode& value) {
  Ring outline = ReadPath(value, Curve(part), true);
  const size_t count = outline.size();
  float area = 0.0f;
  for (size_t index = 0; index < count; ++index)
    area += Turning(kZero, outline[index], outline[(index + 1) % count]);
  // The sum is twice the signed area. Both ClipEars and the inset below need an anticlockwise
  // outline.
  if (area < 0.0f) std::ranges::reverse(outline);

  constexpr float kLongestMitre = 2.0f;
  std::vector<Ring> rings;
  for (const Vec2& row : Wall(part["depth"].Float(), FloatOr(part, "round", 0.0f), 1, Rings(part, 1))) {
    Ring& ring = rings.emplace_back();
    for (size_t index = 0; index < count; ++index) {
      const Vec3 before = Normalised(outline[index] - outline[(index + count - 1) % count]);
      const Vec3 along = Normalised(before + Normalised(outline[(index + 1) % count] - outline[index]));
      // A corner must move further than its edges to keep them parallel: at a right angle 1 / cos
      // 45 = 1.41 times as far. The limit stops long spikes at sharp corners.
      const float mitre = 1.0f / std::max(Dot(along, before), 1.0f / kLongestMitre);
      ring.push_back(outline[index] + Cross(kForward, along) * (row.x * mitre) + kForward * row.y);
    }
  }
  return Loft(rings, ClipEars(outline, value));
}

Mesh Tube(const DataNode& part, const DataNode& value) {
  const std::vector<Vec3> path = ReadPath(value, Curve(part));
  const std::vector<float> radii = ReadFloats(part["radius"]);
  const int sides = Sides(part, 6);
  const size_t last = path.size() - 1;
  std::vector<Ring> rings;
  // The path needs at least two points, here and for the division by last.
  Quat frame = Facing(path[1] - path[0]);
  for (size_t index = 0; index <= last; ++index) {
    // Turning the frame as little as possible keeps the tube from twisting.
    frame =
        TurnBetween(frame * kForward, path[std::min(index + 1, last)] - path[index ? index - 1 : 0]) * frame;
    // Radii are spread by point number, not by length: the third of five points reads the ramp at
    // 0.5.
    const float radius = Ramp(radii, static_cast<float>(index) / last);
    Ring& ring = rings.emplace_back();
    for (int side = 0; side < sides; ++side) {
      ring.push_back(path[index] + frame * Vec3(OnCircle((side + 0.5f) / sides) * radius, 0.0f));
    }
  }
  return Loft(rings, Fan(sides));
}

Mesh Sheet(const DataNode& part, const DataNode& value) {
  const Vec2 size = value.Vector2();
  const int rings = Rings(part, 1);
  const auto corner = [&](float side, int ring) {
    return Vertex{Vec3(side * size.x / 2.0f, 0.0f, size.y * (static_cast<float>(ring) / rings - 0.5f))};
  };
  Mesh mesh;
  for (int ring = 0; ring < rings; ++ring) {
    // Wound to face +y. A sheet encloses no volume, so Loft could not tell which way to turn it.
    mesh.push_back({{corner(-1.0f, ring), corner(-1.0f, ring + 1), corner(1.0f, ring + 1)}});
    mesh.push_back({{corner(-1.0f, ring), corner(1.0f, ring + 1), corner(1.0f, ring)}});
  }
  return mesh;
}

}  // namespace

std::optional<Mesh> BuildSolid(const DataNode& part) {
  using Builder = Mesh (*)(const DataNode& part, const DataNode& value);
  static constexpr std::pair<const char*, Builder> kSolids[] = {
      {"box", Box},     {"sphere", Sphere}, {"cylinder", Cylinder}, {"cone", Cone}, {"capsule", Capsule},
      {"torus", Torus}, {"lathe", Lathe},   {"extrude", Extrusion}, {"tube", Tube}, {"sheet", Sheet}};
  std::optional<Mesh> mesh;
  for (const auto& [key, build] : kSolids) {
    const DataNode* value = part.Find(key);
    if (!value) continue;
    // The search goes on after a match, so that a second shape is reported and not ignored.
    if (mesh) value->Fail("a part has one shape");
    mesh = build(part, *value);
    if (mesh->empty()) value->Fail("this shape has no surface");
  }
  return mesh;
}

void ComputeNormals(Mesh& mesh, float crease) {
  // Triangles hold their own vertices, so corners count as one when their rounded positions agree.
  const auto cell = [](const Vertex& vertex) {
    const Int3 rounded(glm::round(vertex.position / kTinyLength));
    return std::array{rounded.x, rounded.y, rounded.z};
  };
  std::map<std::array<int, 3>, std::vector<Vec3>> faces_at;
  for (const Triangle& triangle : mesh) {
    for (int corner = 0; corner < 3; ++corner) {
      // Weighing by the corner's angle makes the result independent of how quads were split.
      const Vec3& here = triangle.corners[corner].position;
      const Vec3 a = Normalised(triangle.corners[(corner + 1) % 3].position - here);
      const Vec3 b = Normalised(triangle.corners[(corner + 2) % 3].position - here);
      // Rounding can push the product just past 1, where acos gives NaN.
      const float angle = std::acos(Clamp(Dot(a, b), -1.0f, 1.0f));
      faces_at[cell(triangle.corners[corner])].push_back(triangle.AreaVector() * angle);
    }
  }
  // Angles are compared as cosines: a crease of 30 gives 0.87, so faces at a right angle, with 0,
  // keep a sharp edge.
  const float least = std::cos(Radians(crease));
  for (Triangle& triangle : mesh) {
    const Vec3 own = triangle.AreaVector() == kZero ? kUp : glm::normalize(triangle.AreaVector());
    for (Vertex& vertex : triangle.corners) {
      Vec3 sum;
      // Needs the faces of all triangles around the corner, hence the second pass.
      for (const Vec3& face : faces_at[cell(vertex)]) {
        if (Dot(face, own) >= least * Length(face)) sum += face;
      }
      // Faces that cancel out leave no direction, and normalising zero would give NaN.
      vertex.normal = sum == kZero ? own : glm::normalize(sum);
    }
  }
}

}  // namespace pipkin::bake
