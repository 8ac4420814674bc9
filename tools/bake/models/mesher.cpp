/*
 * Turns a field that is negative inside a body into a net of triangles, and cuts nets along a
 * second field. MeshField samples the field on a grid, lets Marcher build a closed surface, has it
 * simplified to about the number wanted, and then evens it out with Relax. Faces refer to points
 * by index, and both Marcher and Cut record the point made on an edge, so that faces meeting there
 * share it and no gap opens.
 */
#include "bake/models/mesher.h"

#include "bake/models/simplifier.h"

namespace pipkin::bake {
namespace {

// Cells along the longest side.
constexpr float kCoarsestGrid = 56.0f;
constexpr float kFinestGrid = 88.0f;

// Marching tetrahedra: more triangles than cubes would give, but always a manifold.
class Marcher {
 public:
  // The grid begins two cells before the bounds and ends more than two beyond them, which leaves
  // room to close a surface that touches them.
  Marcher(const Field& field, const Bounds& bounds, float cell)
      : field_(field), cell_(cell), origin_(bounds.min - cell * 2.0f), size_(bounds.Size() / cell + 6.0f) {
    // Infinity marks a value not yet asked for; Value fills it in on first use.
    values_.resize(static_cast<size_t>(size_.x) * size_.y * size_.z, kInfinity);
  }

  Net Run() {
    for (int z = 0; z + 1 < size_.z; ++z) {
      for (int y = 0; y + 1 < size_.y; ++y) {
        for (int x = 0; x + 1 < size_.x;) {
          // The field is only roughly a distance, so leap half of it.
          const int clear = static_cast<int>(std::abs(Value({x, y, z})) / cell_ * 0.5f) - 1;
          // A value of 8 cells gives 3, so the march moves on three cubes; below 4 cells it gives
          // less than 1 and the cube is marched.
          if (clear < 1) MarchCube({x, y, z});
          x += std::max(clear, 1);
        }
      }
    }
    // Moves the result out, so Run works once for each Marcher.
    return std::move(net_);
  }

 private:
  int Index(const Int3& at) const { return (at.z * size_.y + at.y) * size_.x + at.x; }
  Vec3 Point(const Int3& at) const { return origin_ + Vec3(at) * cell_; }

  float Value(const Int3& at) {
    float& value = values_[Index(at)];
    if (value == kInfinity) value = field_(Point(at));
    return value;
  }

  int Crossing(const Int3& in, const Int3& out) {
    // The inside corner takes the high half of the key. Which end is inside depends only on the
    // field, so all tetrahedra around an edge form the same key.
    const auto [entry, added] = crossings_.emplace(int64_t{Index(in)} << 32 | Index(out), net_.points.size());
    if (added) {
      // Values of -1 and 3 put the crossing at 0.25. The clamp keeps it off the corners, where
      // triangles would collapse.
      const float t = Clamp(Value(in) / (Value(in) - Value(out)), 0.02f, 0.98f);
      net_.points.push_back(Lerp(Point(in), Point(out), t));
    }
    return entry->second;
  }

  // Splits the cube into six tetrahedra around the diagonal from `at` to `at + 1`, one for each
  // order in which the three axes can be stepped. Neighbouring cubes cut their common face along
  // the same diagonal, so their triangles meet.
  void MarchCube(const Int3& at) {
    for (int first = 0; first < 3; ++first) {
      for (int skip = 1; skip < 3; ++skip) {
        std::array<Int3, 4> corners{at, at, at, at + 1};
        ++corners[1][first];
        ++corners[2][first];
        ++corners[2][(first + skip) % 3];
        MarchTetrahedron(corners);
      }
    }
  }

  void MarchTetrahedron(std::array<Int3, 4> c) {
    // Puts the inside corners first, so c[0] is inside and c[3] outside whenever the surface
    // passes through.
    const auto inside =
        std::partition(c.begin(), c.end(), [&](const Int3& at) { return Value(at) < 0.0f; }) - c.begin();
    const auto add = [&](int p, int q, int r) {
      const Vec3 normal = Cross(net_.points[q] - net_.points[p], net_.points[r] - net_.points[p]);
      net_.faces.push_back(Dot(normal, Vec3(c[3] - c[0])) > 0.0f ? Int3(p, q, r) : Int3(p, r, q));
    };
    const auto edge = [&](int in, int out) { return Crossing(c[in], c[out]); };
    if (inside == 0 || inside == 4) return;
    // Every face has a corner on the edge from the first corner to the last, which therefore tells its side.
    const int shared = edge(0, 3);
    // One or three corners inside give a triangle. Two give a quadrilateral, whose crossings in
    // order are 0-2, 1-2 and 1-3 after the shared 0-3, and it is split in two.
    const int before = inside == 3 ? edge(1, 3) : edge(0, inside == 1 ? 1 : 2);
    const int after = inside == 1 ? edge(0, 2) : inside == 2 ? edge(1, 2) : edge(2, 3);
    add(shared, before, after);
    if (inside == 2) add(shared, after, edge(1, 3));
  }

  const Field& field_;
  const float cell_;
  const Vec3 origin_;
  const Int3 size_;
  std::vector<float> values_;
  std::unordered_map<int64_t, int> crossings_;
  Net net_;
};

// Steps toward the surface twice by Newton's method, with the slope taken from nearby samples: a
// value of 0.2 on a slope of 2 moves the point 0.1. No step is longer than `reach`, and a slope of
// zero leaves the point where it is.
Vec3 Settle(const Field& field, Vec3 point, float reach) {
  for (int pass = 0; pass < 2; ++pass) {
    const float value = field(point), step = reach * 0.1f;
    const Vec3 slope =
        (Vec3(field(point + kRight * step), field(point + kUp * step), field(point + kForward * step)) -
         value) /
        step;
    if (slope != kZero) point -= LimitLength(slope * (value / LengthSquared(slope)), reach);
  }
  return point;
}

// Slides each point toward the middle of its neighbours, less so at tips and ridges, which that would blunt.
void Relax(Net& net, const Field& field, float reach) {
  constexpr float kPull = 0.6f;
  std::vector<Vec4> neighbours(net.points.size());
  std::vector<Vec4> normals(net.points.size());
  for (const Int3& face : net.faces) {
    const Vec3 area = Cross(net.points[face.y] - net.points[face.x], net.points[face.z] - net.points[face.x]);
    for (int corner = 0; corner < 3; ++corner) {
      neighbours[face[corner]] += Vec4(net.points[face[(corner + 1) % 3]], 1.0f);
      // The length of the summed vectors over the summed lengths is 1 where the faces are level
      // and less where they fold.
      normals[face[corner]] += Vec4(area, Length(area));
    }
  }
  // Neighbours were summed beforehand, so moving points in place does not make the result depend
  // on their order.
  for (size_t index = 0; index < net.points.size(); ++index) {
    Vec3& point = net.points[index];
    const Vec3 normal = Vec3(normals[index]) / std::max(normals[index].w, 1e-20f);
    const Vec3 slide = PartAcross(Vec3(neighbours[index]) / neighbours[index].w - point, normal);
    // A level spot slides by 0.6 of the way, one with a normal of length 0.925 by 0.3.
    point = Settle(field, point + slide * (kPull * Unlerp(0.85f, 1.0f, Length(normal))), reach);
  }
}

// Where the field changes sign between two points, as a share of the way.
float FindZero(const Field& field, const Vec3& from, const Vec3& to) {
  const bool starts_inside = field(from) < 0.0f;
  float t = 0.5f;
  // Halves the step eight times. For a zero at 0.3, t goes 0.5, 0.25, 0.375, 0.3125 and so on.
  for (float step = 0.25f; step > 0.001f; step /= 2.0f) {
    t += (field(Lerp(from, to, t)) < 0.0f) == starts_inside ? step : -step;
  }
  return t;
}

}  // namespace

Net MeshField(const Field& field, const Bounds& bounds, int triangles) {
  const Vec3 size = bounds.Size();
  // 2500 triangles give 65 cells; 1000 would give 41 and are raised to 56.
  const float cells = Clamp(std::sqrt(static_cast<float>(triangles)) * 1.3f, kCoarsestGrid, kFinestGrid);
  const float cell = std::max({size.x, size.y, size.z}) / cells;
  Net net = Simplified(Marcher(field, bounds, cell).Run(), triangles);
  for (int pass = 0; pass < 3; ++pass) Relax(net, field, cell);
  return net;
}

void Cut(Net& net, const Field& field) {
  std::vector<float> sides;
  for (const Vec3& point : net.points) sides.push_back(Sign(field(point)));
  const auto crosses = [&](int a, int b) { return sides[a] * sides[b] < 0.0f; };

  // A point close to the line moves onto it, where a cut would leave slivers.
  constexpr float kSnap = 0.25f;
  for (const Int3& face : net.faces) {
    for (int corner = 0; corner < 3; ++corner) {
      const int a = face[corner], b = face[(corner + 1) % 3];
      if (!crosses(a, b)) continue;
      const float t = FindZero(field, net.points[a], net.points[b]);
      if (t > kSnap) continue;
      net.points[a] = Lerp(net.points[a], net.points[b], t);
      // Zero crosses nothing, so a point that has moved is not moved again.
      sides[a] = 0.0f;
    }
  }

  std::map<std::pair<int, int>, int> splits;
  // The size is read anew each time, so pieces appended below are examined for further crossings
  // too.
  for (size_t index = 0; index < net.faces.size(); ++index) {
    for (int corner = 0; corner < 3; ++corner) {
      const Int3 face = net.faces[index];
      const int a = face[corner], b = face[(corner + 1) % 3];
      if (!crosses(a, b)) continue;
      const auto [split, added] = splits.emplace(std::minmax(a, b), net.points.size());
      if (added) {
        net.points.push_back(
            Lerp(net.points[a], net.points[b], FindZero(field, net.points[a], net.points[b])));
        sides.push_back(0.0f);
      }
      // Face a, b, c becomes a, split, c, and the rest is added as split, b, c, which keeps the
      // winding.
      net.faces[index][(corner + 1) % 3] = split->second;
      net.faces.emplace_back(split->second, b, face[(corner + 2) % 3]);
    }
  }
}

}  // namespace pipkin::bake
