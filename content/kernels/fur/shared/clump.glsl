// Draws a strand toward its guide, whose points are in an array `vec4 guidePoints[]` that the includer
// declares: one for each card row, with the guide's length in w.
#include "strand.glsl"

// From the tip to the root.
readonly buffer clumpAttractionCurve { float attraction[]; };

// The root stays where it grew, and a short strand is not stretched to reach a long guide.
vec3 clumped(vec3 point, float size, int guide, float mask, int row) {
  int at = guide * clumpYCoordinates + row;
  int fromTip = clumpYCoordinates - 1 - row;
  if (row == 0 || guide < 0 || at >= guidePoints.length() || fromTip >= attraction.length()) return point;
  vec4 target = guidePoints[at];
  float likeness = min(size, target.w) / max(max(size, target.w), 1e-9);
  return mix(point, target.xyz, clamp(attraction[fromTip] * mask, 0.0, 1.0) * likeness);
}
