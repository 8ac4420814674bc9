#include "groom/coat_style.h"

#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace pipkin::TuftwickGroomingTool {
namespace {

constexpr Vec3 kNose{0.0f, 0.68f, 0.3f};
constexpr Vec3 kTailTip{-0.5f, 0.66f, -0.42f};
// Where the flow from the nose meets itself, at the back of the head, it parts downward.
constexpr float kHang = 0.3f;

// Shorter fur than this is left out.
constexpr float kShortest = 0.44f;
// How far strands are laid down, and their tips bent on in the same direction. Short fur lies
// flatter, or it would stand out from the ears like pegs.
constexpr float kLongComb = 0.58f;
constexpr float kShortComb = 1.0f;
constexpr float kBend = 0.35f;
// The body's length, as a share of the tail's.
constexpr float kBodyLength = 0.72f;

template <class T>
T blended(const HairStrand& strand, const Mesh& mesh, T Vertex::*attribute) {
  T sum{};
  for (int corner = 0; corner < 3; ++corner) {
    sum += mesh.Vertices()[Truncate(strand.triangles[corner])].*attribute *
           strand.barycentricCoordinates[corner];
  }
  return sum;
}

bool growsOnTail(const HairStrand& strand, const SkinnedRenderer& body) {
  const int bone = body.mesh->Data().weights[Truncate(strand.triangles.x)].bones[0];
  return body.bones[bone]->name.starts_with("Tail");
}

// Single pale tufts at the edge of these would speckle the brow.
bool isOnEyePatch(const Vec3& root, const Vec4& paint) {
  constexpr Bounds kUpperFace{{-0.3f, kNose.y, 0.05f}, {0.3f, 0.89f, 0.4f}};
  constexpr float kLeastPale = 0.5f;
  return kUpperFace.Contains(root) && std::min(paint.g, paint.b) > kLeastPale;
}

Vec2 stored(Vec2 flow) { return (flow + 1.0f) * StrandGroom::kNeutral; }

}  // namespace

StrandGroom styledGroom(const HairStrand& strand, const SkinnedRenderer& body) {
  const Mesh& mesh = *body.mesh;
  const Vec3 root = blended(strand, mesh, &Vertex::position);
  const Vec3 normal = Normalised(blended(strand, mesh, &Vertex::normal));
  const Vec3 tangent = Normalised(PartAcross(Vec3(blended(strand, mesh, &Vertex::tangent)), normal));
  const Vec4 paint = blended(strand, mesh, &Vertex::color);
  const bool onTail = growsOnTail(strand, body);

  const Vec3 way = onTail ? kTailTip - root : Normalised(root - kNose) + kDown * kHang;
  const Vec2 flow = Normalised(Vec2(Dot(way, tangent), Dot(way, Cross(tangent, normal))));
  StrandGroom groom;
  groom.flowDirectionRoot = stored(flow * Lerp(kShortComb, kLongComb, paint.a));
  groom.flowDirectionBend = stored(flow * kBend);
  groom.scale = Vec2(paint.a * paint.a, paint.a * (onTail ? 1.0f : kBodyLength));
  groom.isErased = paint.a < kShortest || isOnEyePatch(root, paint);
  groom.overrideColor = Vec4(Vec3(paint), 0.0f);
  return groom;
}

}  // namespace pipkin::TuftwickGroomingTool
