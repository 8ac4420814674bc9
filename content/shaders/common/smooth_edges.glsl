// Copies the scene, blurring along its edges and never across them.
#include "common/backdrop.glsl"

#ifdef VERTEX
void main() { CoverTarget(); }
#endif

#ifdef FRAGMENT
uniform sampler2D scene;

out vec4 pixel;

const float kFaintestEdge = 0.03;
const float kNeighboursShare = 0.72;

// Whole texels only: a filtered one costs the software renderer as much as five.
vec4 Texel(ivec2 offset) {
  return texelFetch(scene, clamp(ivec2(gl_FragCoord.xy) + offset, ivec2(0), textureSize(scene, 0) - 1), 0);
}

float Contrast(vec4 a, vec4 b) { return abs(dot(a.rg - b.rg, vec2(0.4, 0.6))); }

void main() {
  vec4 left = Texel(ivec2(-1, 0)), right = Texel(ivec2(1, 0));
  vec4 below = Texel(ivec2(0, -1)), above = Texel(ivec2(0, 1));
  vec2 along = vec2(Contrast(below, above), Contrast(left, right));
  float contrast = along.x + along.y;
  along /= contrast + 1e-5;
  vec4 neighbours = 0.5 * ((left + right) * along.x + (below + above) * along.y);
  pixel = mix(Texel(ivec2(0)), neighbours, kNeighboursShare * step(kFaintestEdge, contrast));
}
#endif
