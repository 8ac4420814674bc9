// Copies the scene, blurring along its edges and never across them.
#include "common/backdrop.glsl"

#ifdef FRAGMENT
uniform sampler2D scene;

out vec4 pixel;

const float kFaintestEdge = 0.03;
const float kLongestReach = 1.25;  // Pixels to each side.

float Brightness(ivec2 at) {
  vec4 texel = texelFetch(scene, clamp(at, ivec2(0), textureSize(scene, 0) - 1), 0);
  return texel.r * 0.4 + texel.g * 0.6;
}

void main() {
  ivec2 at = ivec2(gl_FragCoord.xy);
  float rising = Brightness(at + ivec2(1, 1)) - Brightness(at + ivec2(-1, -1));
  float falling = Brightness(at + ivec2(1, -1)) - Brightness(at + ivec2(-1, 1));
  vec2 along = vec2(falling - rising, rising + falling);
  vec2 size = abs(along);
  float steepest = max(size.x, size.y);
  // The nearer an edge is to level or upright, the longer its steps.
  float reach = mix(kLongestReach, 0.5, min(size.x, size.y) / (steepest + 1e-5));
  vec2 offset = along * (reach * step(kFaintestEdge, steepest) / (steepest + 1e-5));
  vec2 to_uv = 1.0 / vec2(textureSize(scene, 0));
  pixel = 0.5 * (textureLod(scene, (gl_FragCoord.xy + offset) * to_uv, 0.0) +
                 textureLod(scene, (gl_FragCoord.xy - offset) * to_uv, 0.0));
}
#endif
