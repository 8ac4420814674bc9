#pragma once

#include <string>

#include "platform/math/vector.h"

namespace pipkin::TuftwickGroomingTool {

// What is known of one strand or clump guide. kernels/fur/shared/strand.glsl says how the shape follows from
// it.
template <class Scale>
struct StrandFields {
  Vec4 bend;
  // x is 0 for an erased strand; y and z are the card's height and width.
  Scale scaleMatrix{0.0f};
  // Relative to the skin, so that it follows the animation. All zero until the first groom pass.
  Mat4 rootAndOrientationMatrix{0.0f};
  Vec2 uv;
  Vec2 uvOffset;   // Its quarter of the atlas.
  Vec3 triangles;  // The vertex numbers of the triangle that it grows from.
  Vec3 barycentricCoordinates;
  float windContribution = 0.0f;
  int clumpIndices = -1;  // The guide that it follows, or -1.
  float clumpMask = 0.0f;
  Vec4 twist;
  Vec4 overrideColor;
};

struct HairStrand;

// As kernels read it.
struct HairStrandStruct : StrandFields<Mat4> {
  static constexpr int size() { return 228; }
  HairStrand convertToObject() const;
};
static_assert(sizeof(HairStrandStruct) == HairStrandStruct::size());

struct HairStrand : StrandFields<Vec3> {
  using Record = HairStrandStruct;

  HairStrand() = default;
  explicit HairStrand(const HairStrandStruct& record);

  HairStrandStruct convertToStruct() const;
  std::string ToString() const;
};

}  // namespace pipkin::TuftwickGroomingTool
