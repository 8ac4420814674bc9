/*
 * Models a soft body as a signed distance field and turns it into a coloured, weighted mesh. The
 * constructor reads the blend list into shapes: solids and carvings go to body_ in list order,
 * paint goes to patches_, and extent_ grows around the solids. Measure gives the distance to one
 * shape and Distance folds the body's shapes into one value, on which Normal, Top and Surface
 * rest. Surface meshes the field, cuts along sharp patches, gives each point its colour and bones
 * through VertexAt, and paints last.
 */
#include "bake/models/clay.h"

#include <utility>

#include "bake/models/mesher.h"
#include "bake/models/values.h"

namespace pipkin::bake {
namespace {

constexpr float kDefaultSoftness = 0.05f;
// Over what share of a shape's fillet its colour, and its bone's pull, fade.
constexpr float kColourSpread = 0.12f;
// With a softness of 0.05, colours fade over 0.006 and bone weights over 0.015. The floor below
// keeps the divisor above zero for shapes with no softness.
constexpr float kWeightSpread = 0.3f;
constexpr float kLeastSpread = 0.002f;
// A bone with a smaller share is dropped.
constexpr float kLeastWeight = 0.02f;

// Rounds the crease where two distances are within `width` of each other. For a = b = 0.1 and a
// width of 0.05 the result is 0.1 - 0.0025 / 0.2 = 0.0875, a quarter of the width lower. A zero
// width gives the plain minimum and never reaches the division.
float SmoothMin(float a, float b, float width) {
  const float overlap = width - std::abs(a - b);
  return std::min(a, b) - (overlap > 0.0f ? overlap * overlap / (4.0f * width) : 0.0f);
}

// The share of `span` (with the growth of the radius in w) at which a cone with round ends is nearest.
float NearestAlongCone(const Vec3& from_start, const Vec4& span) {
  const float length = std::max(Length(Vec3(span)), kTinyLength);
  const float along = Dot(from_start, Vec3(span)) / length;
  const float aside = std::sqrt(std::max(LengthSquared(from_start) - along * along, 0.0f));
  const float flare = Clamp(span.w / length, -0.99f, 0.99f);
  // The side of a cone slopes, so the nearest place lies further toward the thick end than the
  // straight projection. If the radius grows by 0.3 over a length of 0.5, flare is 0.6 and the
  // place shifts by 0.6 / 0.8 = 0.75 of the distance aside.
  return Clamp01((along + aside * flare / std::sqrt(1.0f - flare * flare)) / length);
}

// Takes its own copy of the pulls and sets each chosen one to zero, so that the next search finds
// the runner-up. For pulls of 0.6, 0.3 and 0.01 the last falls below 0.6 * 0.02 and is dropped,
// and the rest become 0.67 and 0.33, which add up to 1.
void KeepStrongest(std::vector<float> pulls, Vertex& vertex) {
  vertex.weights = Vec4(0.0f);
  for (int slot = 0; slot < 4; ++slot) {
    const auto strongest = std::ranges::max_element(pulls);
    if (*strongest <= vertex.weights[0] * kLeastWeight) break;
    vertex.nodes[slot] = static_cast<int>(strongest - pulls.begin());
    vertex.weights[slot] = std::exchange(*strongest, 0.0f);
  }
  vertex.weights /= Dot(vertex.weights, Vec4(1.0f));
}

}  // namespace

Clay::Clay(const Recipe& recipe, const DataNode& part, const Model& rig, const Defaults& defaults) {
  const Shape plain{
      .soft = FloatOr(part, "soft", kDefaultSoftness), .colours = defaults.colours, .bones = {defaults.bone}};
  for (const DataNode& entry : Members(part["blend"])) Add(recipe, entry, rig, plain);
  // Distance starts from infinity, which a carving cannot cut. Paint is kept in another list, so
  // it may come first.
  if (body_.empty() || body_[0].role != Role::Add) part.Fail("a blend begins with a solid shape");
}

void Clay::ReadForm(const DataNode& entry, Shape& shape) {
  if (const DataNode* tube = entry.Find("tube")) {
    shape.form = Form::Tube;
    const std::vector<Vec3> path =
        ReadPath(*tube, tube->Items().size() > 2 ? IntOr(entry, "curve", 3, 1, 16) : 1);
    const std::vector<float> radii = ReadFloats(entry["radius"]);
    // A single radius may be 0, which gives a pointed end, as long as another is above it.
    if (std::ranges::max(radii) <= 0.0f) entry.Fail("a radius must be above 0");
    for (const Vec3& point : path) {
      // The points stored so far give the share of the way: 0, 0.5 and 1 for a path of three.
      const float radius = Ramp(radii, shape.path.size() / (path.size() - 1.0f));
      shape.path.emplace_back(point, radius);
    }
    return;
  }
  const DataNode* box = entry.Find("box");
  shape.form = box ? Form::Box : Form::Ellipsoid;
  // A box is given by its full size, a sphere by its radii.
  shape.half_size = box ? box->Vector3() / 2.0f : entry["sphere"].Vector3();
  shape.round = FloatOr(entry, "round", 0.0f);
  if (glm::any(glm::lessThanEqual(shape.half_size, kZero))) entry.Fail("a size must be above 0");
}

void Clay::Add(const Recipe& recipe, const DataNode& entry, const Model& rig, Shape shape) {
  CheckKeys(entry, {"sphere", "box", "round", "tube", "radius", "curve", "at", "turn", "scale", "mirror",
                    "soft", "carve", "paint", "colour", "fur", "bone"});
  ReadForm(entry, shape);
  if (BoolOr(entry, "carve", false)) shape.role = Role::Carve;
  if (const DataNode* colour = entry.Find("colour")) shape.colours = ReadColours(recipe, *colour);
  if (const DataNode* paint = entry.Find("paint")) {
    shape.role = Role::Paint;
    shape.colours = ReadColours(recipe, *paint);
    // Paint has a sharp edge unless the entry itself gives `soft`, so this must come before the
    // line that reads it. The blend's own softness does not reach paint.
    shape.soft = 0.0f;
  }
  shape.soft = FloatOr(entry, "soft", shape.soft);
  if (const DataNode* fur = entry.Find("fur")) shape.fur = ReadFloats(*fur);
  if (const DataNode* bones = entry.Find("bone")) {
    shape.bones.clear();
    for (const DataNode& name : OneOrMany(*bones)) shape.bones.push_back(ReadNode(rig, name));
    if (shape.bones.empty()) bones->Fail("expected a bone");
  }

  Bounds local{-shape.half_size, shape.half_size};
  if (!shape.path.empty()) local = Bounds::Nothing();
  for (const Vec4& point : shape.path) local.Include(Bounds::Around(Vec3(point), Vec3(point.w * 2.0f)));
  const auto place = [&](const Mat4& matrix) {
    const Vec3 scale = glm::abs(ScaleOf(matrix));
    shape.to_local = glm::inverse(matrix);
    shape.least_scale = std::min({scale.x, scale.y, scale.z});
    // Carvings and paint add no volume, so only solids widen the extent. The margin leaves room
    // for the bulge of a fillet.
    if (shape.role == Role::Add) extent_.Include(local.Transformed(matrix).Widened(shape.soft / 2.0f));
    (shape.role == Role::Paint ? patches_ : body_).push_back(shape);
  };
  place(ReadPlacement(entry));
  if (const DataNode* axis = entry.Find("mirror")) {
    // The first copy is already stored, so changing the bones here affects just the mirrored one.
    for (int& bone : shape.bones) bone = rig.Twin(bone);
    place(MirrorMatrix(ReadAxis(*axis)) * ReadPlacement(entry));
  }
}

Clay::Nearness Clay::Measure(const Shape& shape, const Vec3& point) {
  const Vec3 p = ApplyToPoint(shape.to_local, point);
  Nearness near;
  if (shape.form == Form::Tube) {
    for (size_t index = 1; index < shape.path.size(); ++index) {
      const Vec4 &from = shape.path[index - 1], span = shape.path[index] - from;
      const float t = NearestAlongCone(p - Vec3(from), span);
      const Vec4 nearest = from + span * t;
      const float distance = Length(p - Vec3(nearest)) - nearest.w;
      // Segments count equally whatever their length: halfway through the second of two, `along`
      // is (1 + 0.5) / 2 = 0.75.
      if (distance < near.distance) near = {distance, (index - 1 + t) / (shape.path.size() - 1)};
    }
  } else if (shape.form == Form::Box) {
    // The box is shrunk by `round` and the distance reduced by it again, so rounding takes off the
    // corners without changing the overall size.
    const Vec3 out = glm::abs(p) - shape.half_size + shape.round;
    near.distance =
        Length(glm::max(out, 0.0f)) + std::min(std::max({out.x, out.y, out.z}), 0.0f) - shape.round;
  } else {
    const Vec3& radii = shape.half_size;
    const float reach = Length(p / radii), slope = Length(p / (radii * radii));
    // An estimate that is exact for a sphere: with radius 2 and a point 4 from the centre, reach
    // is 2, slope is 1 and the distance is 2. At the centre the slope is 0, so the smallest radius
    // is used.
    near.distance = slope > 0.0f ? reach * (reach - 1.0f) / slope : -std::min({radii.x, radii.y, radii.z});
  }
  if (shape.form != Form::Tube) near.along = Unlerp(-shape.half_size.y, shape.half_size.y, p.y);
  // Under uneven scaling, the smallest factor keeps the value from exceeding the true distance,
  // which matters to the march in Top.
  near.distance *= shape.least_scale;
  return near;
}

float Clay::Distance(const Vec3& point) const {
  float distance = kInfinity;
  // Order counts: a carving cuts what was listed before it, and a later solid can fill the hole
  // again.
  for (const Shape& shape : body_) {
    const float own = Measure(shape, point).distance;
    distance = shape.role == Role::Add ? SmoothMin(distance, own, shape.soft)
                                       : -SmoothMin(-distance, own, shape.soft);
  }
  return distance;
}

Vec3 Clay::Normal(const Vec3& point) const {
  // Wide enough to round off the creases of the field.
  const float step = Length(extent_.Size()) / 400.0f;
  Vec3 slope;
  for (const Vec3& axis : {kRight, kUp, kForward}) {
    slope += axis * (Distance(point + axis * step) - Distance(point - axis * step));
  }
  return slope == kZero ? kUp : glm::normalize(slope);
}

std::optional<float> Clay::Top(Vec3 point, int axis) const {
  const float close = Length(extent_.Size()) / 10000.0f;
  for (point[axis] = extent_.max[axis]; point[axis] > extent_.min[axis];) {
    const float distance = Distance(point);
    if (distance < close) return point[axis];
    // Steps down by less than the measured distance, since blended and stretched shapes give only
    // an estimate and a full step could jump through a thin part. At a distance of 0.1 it moves
    // 0.07.
    point[axis] -= distance * 0.7f;
  }
  return std::nullopt;
}

Vec4 Clay::ColourAt(const Shape& shape, float along, const Vec4& beneath) {
  const Vec4 own = Ramp(shape.colours, along);
  // Paint covers what lies beneath by its own alpha and keeps the alpha already there. That
  // channel carries the fur, which the next line replaces if the shape gives its own.
  const Vec4 colour = shape.role == Role::Paint ? Lerp(beneath, Vec4(Vec3(own), beneath.a), own.a) : own;
  return {Vec3(colour), shape.fur.empty() ? colour.a : Ramp(shape.fur, along)};
}

Vertex Clay::VertexAt(const Vec3& point) const {
  std::vector<Nearness> nears;
  float nearest = kInfinity;
  for (const Shape& shape : body_) {
    // A carving gets an infinite distance, so its share comes to zero and it lends neither colour
    // nor bones to the surface it leaves.
    nears.push_back(shape.role == Role::Add ? Measure(shape, point) : Nearness());
    nearest = std::min(nearest, nears.back().distance);
  }
  Vec4 colour;
  float colour_shares = 0.0f;
  std::vector<float> pulls;
  for (size_t index = 0; index < body_.size(); ++index) {
    const Shape& shape = body_[index];
    const auto [distance, along] = nears[index];
    const auto share = [&](float spread) {
      // The nearest shape has a share of 1, so the sum of shares cannot be zero. One that is
      // farther by exactly the spread gets 1 / e, about 0.37.
      return std::exp((nearest - distance) / std::max(shape.soft * spread, kLeastSpread));
    };
    colour += ColourAt(shape, along) * share(kColourSpread);
    colour_shares += share(kColourSpread);
    // Spreads the bones evenly along the shape. With three bones and `along` at 0.25, `place` is
    // 0.5, so the first two pull equally and the third not at all.
    const float place = along * (shape.bones.size() - 1);
    for (size_t link = 0; link < shape.bones.size(); ++link) {
      const size_t bone = shape.bones[link];
      pulls.resize(std::max(pulls.size(), bone + 1));
      pulls[bone] += share(kWeightSpread) * Smooth01(1.0f - std::abs(place - link));
    }
  }
  Vertex vertex{.position = point, .normal = Normal(point), .colour = colour / colour_shares};
  KeepStrongest(std::move(pulls), vertex);
  return vertex;
}

void Clay::Paint(Mesh& mesh, const Shape& patch) const {
  for (Triangle& triangle : mesh) {
    // The mesh was cut along a sharp patch's edge, so a triangle lies wholly on one side.
    float depth = 0.0f;
    std::array<Nearness, 3> nears;
    for (int corner = 0; corner < 3; ++corner) {
      nears[corner] = Measure(patch, triangle.corners[corner].position);
      depth -= nears[corner].distance;
    }
    for (int corner = 0; corner < 3; ++corner) {
      // A soft edge is half covered on the outline and fades out half of `soft` beyond it. For a
      // sharp one the summed depth decides for the whole triangle, because corners on the cut lie
      // at about zero and could fall either way.
      const float cover =
          patch.soft > 0.0f ? Smooth01(0.5f - nears[corner].distance / patch.soft) : depth > 0.0f;
      Vec4& colour = triangle.corners[corner].colour;
      colour = Lerp(colour, ColourAt(patch, nears[corner].along, colour), cover);
    }
  }
}

Mesh Clay::Surface(int triangles) const {
  const Field field = [this](const Vec3& point) { return Distance(point); };
  Net net = MeshField(field, extent_, triangles);
  for (const Shape& patch : patches_) {
    // Must happen before the vertices are made, since cutting adds points that need colours and
    // weights too.
    if (patch.soft <= 0.0f) Cut(net, [&](const Vec3& point) { return Measure(patch, point).distance; });
  }
  std::vector<Vertex> vertices;
  for (const Vec3& point : net.points) vertices.push_back(VertexAt(point));
  Mesh mesh;
  // Each face gets its own copies of the vertices, so two triangles that share a point can take
  // different colours at a sharp edge.
  for (const Int3& face : net.faces) mesh.push_back({{vertices[face.x], vertices[face.y], vertices[face.z]}});
  // Patches are painted in list order, so a later one covers an earlier one.
  for (const Shape& patch : patches_) Paint(mesh, patch);
  return mesh;
}

}  // namespace pipkin::bake
