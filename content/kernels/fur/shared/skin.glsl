// The baked mesh that strands grow from, in its object's own space.
#include "common.glsl"

readonly buffer sourceMesh { float skin[]; };

// Where a strand stands. Its frame has the skin's normal for y and the triangle's first edge for x, so
// whatever is kept in that frame follows the animation.
struct Root {
  vec3 position;
  mat3 frame;
};

// Where the three vertices begin in `skin`.
ivec3 cornerWords(vec3 corners) { return clamp(ivec3(corners), 0, skin.length() / kBakedWords - 1) * kBakedWords; }

vec3 skinBlend(ivec3 at, vec3 weights) {
  return mat3(LOAD3(skin, at.x), LOAD3(skin, at.y), LOAD3(skin, at.z)) * weights;
}

Root rootAt(vec3 corners, vec3 weights) {
  ivec3 at = cornerWords(corners);
  mat3 triangle = mat3(LOAD3(skin, at.x), LOAD3(skin, at.y), LOAD3(skin, at.z));
  vec3 up = unit(skinBlend(at + kBakedNormal, weights), vec3(0.0, 1.0, 0.0));
  vec3 right = unit(across(triangle[1] - triangle[0], up), vec3(1.0, 0.0, 0.0));
  return Root(triangle * weights, mat3(right, up, cross(right, up)));
}
