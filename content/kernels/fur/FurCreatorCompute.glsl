// The brushes of the grooming tool. One thread for each strand or, without IS_HAIR_STRAND, each guide.
buffer strandProperties { uint strandWords[]; };
// How many strands a smoothing stroke touched, then the sums of their combs, bends and scales.
buffer smoothSumBuffer { int sums[]; };
#include "shared/groom.glsl"

// As in BrushKind.
const int kErase = 0, kLength = 1, kWiden = 2, kComb = 3, kOrient = 4, kBendTips = 5, kCatchWind = 6,
          kMaskClumps = 7, kCurl = 8, kColour = 9, kReset = 10, kSmooth = 11;
// The sums are in fixed point. A full list of ones just fits.
const float kSumScale = 4096.0;

struct Touch {
  int strand;
  float weight;
};

uniform int brushMenuType;
uniform int currentLayerStrandsCount;
uniform float brushIntensity;
uniform float maskErase;
uniform bool isClumpTwistSelected;
uniform float twistAmount;
uniform float twistSpread;
uniform vec4 overrideColor;
uniform float overrideIntensity;
uniform vec4 resetValues;  // Length, width, orientation, bend.

bool hasStrand(int strand) { return strand < min(currentLayerStrandsCount, min(strandCount(), grooms.length())); }

// `stroke` is the way the brush is going, along the flow axes; of length 1, or zero while it stands still.
void brush(inout Groom groom, float weight, vec2 stroke) {
#ifdef IS_HAIR_STRAND
  bool twists = !isClumpTwistSelected;
#else
  bool twists = isClumpTwistSelected;
#endif
  float amount = clamp(brushIntensity, 0.0, 1.0);
  vec2 flow = stored(stroke * amount);
  float drag = stroke == vec2(0.0) ? 0.0 : weight;
  vec4 dye = vec4(overrideColor.rgb * overrideIntensity, 1.0 - overrideIntensity);

  if (brushMenuType == kErase) groom.erased = maskErase;
  if (brushMenuType == kLength) groom.scale.y = mix(groom.scale.y, amount, weight);
  if (brushMenuType == kWiden) groom.scale.x = mix(groom.scale.x, amount, weight);
  if (brushMenuType == kComb) groom.comb = mix(groom.comb, flow, drag);
  if (brushMenuType == kOrient) groom.orientation = mix(groom.orientation, flow, drag);
  if (brushMenuType == kBendTips) groom.bend = mix(groom.bend, flow, drag);
  if (brushMenuType == kCatchWind) groom.wind = mix(groom.wind, amount, weight);
  if (brushMenuType == kMaskClumps) groom.clumpMask = mix(groom.clumpMask, amount, weight);
  if (brushMenuType == kCurl && twists) groom.twist.xy = mix(groom.twist.xy, vec2(twistAmount, twistSpread), weight);
  if (brushMenuType == kColour) groom.colour = mix(groom.colour, dye, weight);
  if (brushMenuType == kReset) {
    vec4 share = clamp(resetValues, 0.0, 1.0) * weight;
    groom.scale = mix(groom.scale, vec2(kNeutral), share.yx);
    groom.comb = mix(groom.comb, vec2(kNeutral), share.z);
    groom.orientation = mix(groom.orientation, vec2(kNeutral), share.z);
    groom.bend = mix(groom.bend, vec2(kNeutral), share.w);
    groom.twist *= 1.0 - share.w;
  }
}

#kernel PaintGroomKernel 512
#ifdef PAINT_GROOM
writeonly buffer smoothIndicesAndFalloffs { Touch touches[]; };
buffer smoothIndicesAndFalloffs_counter { int touchCount; };
uniform vec3 mouseHitPoint;  // These four are in world space.
uniform vec3 mouseHitNormal;
uniform vec3 previousMouseHitPoint;
uniform vec3 clickStartHitPoint;
uniform mat4 localToWorldMatrix;
uniform mat4 worldToLocalMatrix;
uniform mat4 localToWorldRotationMatrix;
uniform float brushSize;     // Its radius.
uniform float brushFalloff;  // The share of the radius over which it fades.
uniform float brushOpacity;
uniform bool ignoreNormal;

float weightAt(Root root) {
  float reach = distance((localToWorldMatrix * vec4(root.position, 1.0)).xyz, mouseHitPoint) / brushSize;
  bool facing = ignoreNormal || dot(mat3(localToWorldRotationMatrix) * root.frame[1], mouseHitNormal) > 0.0;
  if (isLayerHidden || !facing || !(reach < 1.0)) return 0.0;
  return brushOpacity * smoothstep(0.0, max(brushFalloff, 1e-4), 1.0 - reach);
}

// A card is oriented by the whole stroke, which is steadier than its last step.
vec2 strokeAt(Root root, mat2x3 axes) {
  vec3 from = brushMenuType == kOrient ? clickStartHitPoint : previousMouseHitPoint;
  vec2 along = mat3(worldToLocalMatrix) * (mouseHitPoint - from) * root.frame * axes;
  return unit(vec3(along, 0.0), vec3(0.0)).xy;
}

void addToSums(int at, vec2 value) {
  atomicAdd(sums[at], int(clamp(value.x, 0.0, 1.0) * kSumScale + 0.5));
  atomicAdd(sums[at + 1], int(clamp(value.y, 0.0, 1.0) * kSumScale + 0.5));
}

void listForSmoothing(Groom groom, float weight) {
  atomicAdd(sums[0], 1);
  int slot = atomicAdd(touchCount, 1);
  if (slot >= touches.length()) return;
  touches[slot] = Touch(thread(), weight);
  addToSums(1, groom.comb);
  addToSums(3, groom.bend);
  addToSums(5, groom.scale);
}
#endif

void main() {
  if (!hasStrand(thread())) return;
  int at = thread() * kStrandWords;
  Root root = rootOf(at);
  mat2x3 axes = flowAxes(at, root);
  Groom groom = grooms[thread()];
#ifdef PAINT_GROOM
  float weight = weightAt(root);
  if (weight > 0.0) {
    if (brushMenuType == kSmooth) listForSmoothing(groom, weight);
    brush(groom, weight, strokeAt(root, axes));
    grooms[thread()] = groom;
  }
#endif
  rewriteStrand(at, groom, axes);
}

#kernel ApplySmoothingKernel 512
readonly buffer smoothIndicesAndFalloffsRead { Touch touches[]; };

void main() {
  int listed = min(sums[0], touches.length());
  if (thread() >= listed) return;
  Touch touch = touches[thread()];
  if (!hasStrand(touch.strand)) return;
  float toMean = 1.0 / (kSumScale * float(listed));
  Groom groom = grooms[touch.strand];
  groom.comb = mix(groom.comb, LOAD2(sums, 1) * toMean, touch.weight);
  groom.bend = mix(groom.bend, LOAD2(sums, 3) * toMean, touch.weight);
  groom.scale = mix(groom.scale, LOAD2(sums, 5) * toMean, touch.weight);
  grooms[touch.strand] = groom;
  int at = touch.strand * kStrandWords;
  rewriteStrand(at, groom, flowAxes(at, rootOf(at)));
}

// The layer's limits are not sent for a flood, so it leaves the strands to the next groom pass. Having no
// stroke, it combs along the skin's bitangent.
#kernel FloodKernel 512
void main() {
  if (!hasStrand(thread())) return;
  Groom groom = grooms[thread()];
  brush(groom, 1.0, vec2(0.0, 1.0));
  grooms[thread()] = groom;
}
