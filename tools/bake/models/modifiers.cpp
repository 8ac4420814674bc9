/*
 * Reshapes, colours and copies meshes in place, steered by the keys of a recipe part. Deform and
 * Mottle share NoiseOver, which fixes its scale and random offset when it is made, so vertices can
 * move while it is in use. Multiply runs its steps in order, each on what the one before it left,
 * and they add their copies through Append. Random numbers come from the caller's generator, so
 * the order of draws shapes the result.
 */
#include "bake/models/modifiers.h"

#include <utility>

#include <glm/gtc/noise.hpp>

#include "bake/models/values.h"

namespace pipkin::bake {
namespace {

constexpr int kMostCopies = 500;

// Smooth noise from about -1 to 1, with a few bumps across the mesh.
auto NoiseOver(const Mesh& mesh, RandomGenerator& random) {
  // Four noise units span the diagonal, so the bumps grow with the mesh.
  const float frequency = 4.0f / Length(BoundsOf(mesh).Size());
  return [frequency, offset = random.InSphere() * 50.0f](const Vec3& point, float channel = 0.0f) {
    return glm::simplex(point * frequency + offset + channel * 17.0f);
  };
}

void Append(Mesh& mesh, Mesh copy, const Mat4& matrix) {
  Transform(copy, matrix);
  mesh.insert(mesh.end(), copy.begin(), copy.end());
}

void Repeat(Mesh& mesh, int count, const Mat4& step) {
  // A separate copy, because Append grows the mesh. A count of 3 gives the original, one step and
  // two steps.
  const Mesh one = mesh;
  Mat4 matrix = step;
  for (int copy = 1; copy < count; ++copy, matrix = step * matrix) Append(mesh, one, matrix);
}

void Scatter(Mesh& mesh, const DataNode& rule, RandomGenerator& random) {
  CheckKeys(rule, {"count", "within", "tilt", "vary"});
  const Mesh one = std::exchange(mesh, {});
  const int count = IntOr(rule, "count", 5, 1, kMostCopies);
  const Vec3 within = rule["within"].Vector3();
  const float tilt = FloatOr(rule, "tilt", 0.0f), vary = FloatOr(rule, "vary", 0.2f);
  // Seeds of a sunflower: irregular to the eye, but never on top of each other.
  for (int copy = 0; copy < count; ++copy) {
    // The square root gives each copy an equal share of the disc: of 5, the first lies at
    // sqrt(0.1) = 0.32 and the last at sqrt(0.9) = 0.95.
    const Vec3 spot =
        FromEuler(0.0f, copy * kGoldenAngle, 0.0f) * kForward * std::sqrt((copy + 0.5f) / count);
    const Vec3 draw = random.InSphere();
    // Separate statements fix the order of the draws, which C++ leaves open among the arguments of
    // one call.
    const float yaw = random.Float(0.0f, 360.0f);
    const float scale = 1.0f + random.Float(-vary, vary);
    Append(
        mesh, one,
        PoseMatrix(WithY(spot, draw.y) * within, FromEuler(draw.x * tilt, yaw, draw.z * tilt), Vec3(scale)));
  }
}

}  // namespace

bool Deform(Mesh& mesh, const DataNode& part, RandomGenerator& random) {
  const Bounds bounds = BoundsOf(mesh);
  // Taper leaves y alone, so these heights still hold for bend.
  const auto height = [&](const Vertex& vertex) {
    return Unlerp(bounds.min.y, bounds.max.y, vertex.position.y);
  };
  const DataNode *taper = part.Find("taper"), *bend = part.Find("bend"), *lumpy = part.Find("lumpy");
  if (taper) {
    const Vec2 top = taper->Vector2();
    ForEachVertex(mesh, [&](Vertex& vertex) {
      vertex.position *= Lerp(kOne, Vec3(top.x, 1.0f, top.y), height(vertex));
    });
  }
  if (bend && bend->Float() != 0.0f) {
    const float degrees = bend->Float();
    // The radius is height over angle, which keeps lengths along z = 0: 90 degrees on a height of
    // 2 gives 2 / 1.571 = 1.27. An angle of 0 would divide by zero, hence the test above.
    const Vec3 hinge(0.0f, bounds.min.y, bounds.Size().y / Radians(degrees));
    ForEachVertex(mesh, [&](Vertex& vertex) {
      vertex.position =
          hinge + TurnAbout(kRight, degrees * height(vertex)) * (WithY(vertex.position, hinge.y) - hinge);
    });
  }
  if (lumpy) {
    const Vec3 reach = lumpy->Vector3();
    const auto noise = NoiseOver(mesh, random);
    ForEachVertex(mesh, [&](Vertex& vertex) {
      const Vec3 at = vertex.position;
      vertex.position += Vec3(noise(at, 0.0f), noise(at, 1.0f), noise(at, 2.0f)) * reach;
    });
  }
  return taper || bend || lumpy;
}

void Tint(Mesh& mesh, const std::vector<Vec4>& colours, int axis) {
  const Bounds bounds = BoundsOf(mesh);
  ForEachVertex(mesh, [&](Vertex& vertex) {
    vertex.colour = Ramp(colours, Unlerp(bounds.min[axis], bounds.max[axis], vertex.position[axis]));
  });
}

void Mottle(Mesh& mesh, float amount, RandomGenerator& random) {
  const auto noise = NoiseOver(mesh, random);
  ForEachVertex(mesh, [&](Vertex& vertex) {
    // Alpha has a gain of 1, so mottling leaves the opacity alone.
    const Vec4 gain(Vec3(1.0f + noise(vertex.position) * amount), 1.0f);
    vertex.colour = glm::clamp(vertex.colour * gain, 0.0f, 1.0f);
  });
}

void Multiply(Mesh& mesh, const DataNode& part, const Model& rig, RandomGenerator& random) {
  if (const DataNode* rule = part.Find("repeat")) {
    CheckKeys(*rule, {"count", "at", "turn", "scale"});
    Repeat(mesh, IntOr(*rule, "count", 2, 1, kMostCopies), ReadPlacement(*rule));
  }
  const int ring = IntOr(part, "ring", 1, 1, kMostCopies);
  // Comes after the repeat, so 2 repeats in a ring of 3 make 6 copies.
  Repeat(mesh, ring, PoseMatrix(kZero, TurnAbout(kUp, 360.0f / ring), kOne));
  if (const DataNode* rule = part.Find("scatter")) Scatter(mesh, *rule, random);
  if (const DataNode* axes = part.Find("mirror")) {
    // Each axis mirrors all that is there so far, so two axes turn one shape into four.
    for (const DataNode& axis : OneOrMany(*axes)) {
      Mesh image = mesh;
      ForEachVertex(image, [&](Vertex& vertex) {
        for (int slot = 0; slot < 4; ++slot) vertex.nodes[slot] = rig.Twin(vertex.nodes[slot]);
      });
      Append(mesh, std::move(image), MirrorMatrix(ReadAxis(axis)));
    }
  }
}

void WrapTexture(Mesh& mesh) {
  const Bounds bounds = BoundsOf(mesh);
  for (Triangle& triangle : mesh) {
    float highest = 0.0f;
    for (Vertex& vertex : triangle.corners) {
      const Vec3& at = vertex.position;
      vertex.uv = {0.5f - std::atan2(at.x, at.z) / (2.0f * kPi), Unlerp(bounds.min.y, bounds.max.y, at.y)};
      highest = std::max(highest, vertex.uv.x);
    }
    for (Vertex& vertex : triangle.corners) {
      // Corners at 0.95 and 0.05 span the seam. Raising the low one to 1.05 keeps the triangle
      // from running backwards through the whole texture.
      if (highest - vertex.uv.x > 0.5f) vertex.uv.x += 1.0f;
    }
  }
}

}  // namespace pipkin::bake
