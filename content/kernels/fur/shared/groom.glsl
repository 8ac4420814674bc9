// The 80-byte groom of one strand, and how the strand's record follows from it.
#include "strand.glsl"

// Directions lie along the skin's tangent and bitangent, which unlike a root's frame agree from one triangle
// to the next. Each is stored about kNeutral.
struct Groom {
  vec2 comb;
  vec2 bend;
  vec2 orientation;  // While neutral, the card turns to face the camera.
  vec2 scale;        // Width and length, between the layer's limits.
  float raise;
  float erased;
  float wind;
  float clumpMask;
  vec4 twist;
  vec4 colour;  // Linear and premultiplied, but alpha is how much of the material's colour is left.
};

buffer strandGroomsBuffer { Groom grooms[]; };

uniform float worldScale;
uniform float minScaleHeight;
uniform float maxScaleHeight;
uniform float minScaleWidth;
uniform float maxScaleWidth;
uniform float randomRotationMultiplier;
uniform float randomHeightMultiplier;
uniform bool isLayerHidden;

const float kNeutral = 0.49;
// Combed all the way, a strand keeps this much of its rise.
const float kFlattest = 0.25;
const float kRandomLean = 0.18;
const float kRandomHeight = 0.35;
const float kLeastOrientation = 0.1;
// Only erasing may bring a height to 0, since that is what deletes a strand for good.
const float kLeastHeight = 1e-4;

vec2 stored(vec2 flow) { return kNeutral + flow * kNeutral; }
vec2 flowOf(vec2 value) { return (value - kNeutral) / kNeutral; }

// The skin's tangent and bitangent in the root's frame.
mat2x3 flowAxes(int at, Root root) {
  vec3 tangent = skinBlend(cornerWords(strand3(at + kCorners)) + kBakedTangent, strand3(at + kWeights));
  vec3 right = unit((tangent * root.frame) * vec3(1.0, 0.0, 1.0), vec3(1.0, 0.0, 0.0));
  return mat2x3(right, cross(right, vec3(0.0, 1.0, 0.0)));
}

// Four numbers from -1 to 1 that stay with a strand for as long as it stands where it does.
vec4 luckOf(int at) {
  uint seed = strandWords[at + kWeights] * 31u + strandWords[at + kWeights + 1] + strandWords[at + kCorners];
  uvec4 bits = uvec4(seed) * uvec4(0x9e3779b1u, 0x85ebca77u, 0xc2b2ae3du, 0x27d4eb2fu);
  bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
  return vec4((bits ^ bits >> 12) >> 8) / 8388608.0 - 1.0;
}

void setStrand1(int at, float value) { strandWords[at] = floatBitsToUint(value); }
void setStrand4(int at, vec4 value) {
  uvec4 bits = floatBitsToUint(value);
  STORE4(strandWords, at, bits)
}

void orientStrand(int at, Groom groom, mat2x3 axes, vec4 luck) {
  vec2 comb = flowOf(groom.comb);
  float rise = max(groom.raise, 0.0) * mix(1.0, kFlattest, min(length(comb), 1.0));
  vec3 lean = axes * (comb + luck.xy * kRandomLean * randomRotationMultiplier);
  vec3 up = unit(lean + vec3(0.0, rise, 0.0), vec3(0.0, 1.0, 0.0));

  vec2 orientation = flowOf(groom.orientation);
  bool oriented = length(orientation) > kLeastOrientation;
  vec3 side = unit(cross(axes * (oriented ? orientation : comb), vec3(0.0, 1.0, 0.0)), axes[1]);
  side = unit(across(side, up), axes[0]);
  float spin = oriented ? 0.0 : luck.z * randomRotationMultiplier * kTurn / 4.0;
  side = side * cos(spin) + cross(up, side) * sin(spin);

  setStrand4(at + kCardFront, vec4(cross(up, side), 0.0));
  setStrand4(at + kCardUp, vec4(up, 0.0));
  setStrand4(at + kCardSide, vec4(side, 0.0));
  setStrand1(at + kGroomed, 1.0);
  setStrand4(at + kBend, vec4(axes * flowOf(groom.bend), float(!oriented)));
}

void rewriteStrand(int at, Groom groom, mat2x3 axes) {
  vec4 luck = luckOf(at);
  orientStrand(at, groom, axes, luck);
  float height = mix(minScaleHeight, maxScaleHeight, groom.scale.y) +
                 luck.w * kRandomHeight * randomHeightMultiplier * groom.scale.y;
  vec2 size = vec2(mix(minScaleWidth, maxScaleWidth, groom.scale.x), max(height, kLeastHeight));
  size *= groom.erased > 0.5 ? 0.0 : 1.0 / max(worldScale, 1e-6);
  setStrand1(at + kPlacedHeight, size.y);
  setStrand1(at + kHeight, isLayerHidden ? 0.0 : size.y);
  setStrand1(at + kWidth, isLayerHidden ? 0.0 : size.x);
  setStrand1(at + kWind, groom.wind);
  setStrand1(at + kClumpMask, groom.clumpMask);
  setStrand4(at + kTwist, groom.twist);
  setStrand4(at + kOverride, vec4(groom.colour.rgb, 1.0 - groom.colour.a));
}
