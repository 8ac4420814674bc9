// Turns a mesh's vertices into 40-byte records in its object's own space, and casts rays at them.
#include "shared/common.glsl"

buffer bakedMesh { float baked[]; };
uniform mat4 transformMatrix;
uniform mat4 rotationMatrix;

#kernel Bake 256
readonly buffer sourceMeshData { float source[]; };
uniform int vertexBufferStride;
uniform int verticesCount;

void main() {
  int from = thread() * (vertexBufferStride / 4);
  int to = thread() * kBakedWords;
  if (thread() >= verticesCount || from >= source.length() || to >= baked.length()) return;
  vec3 position = (transformMatrix * vec4(LOAD3(source, from), 1.0)).xyz;
  vec3 normal = mat3(rotationMatrix) * LOAD3(source, from + 3);
  vec4 tangent = vec4(mat3(rotationMatrix) * LOAD3(source, from + 6), source[from + 9]);
  STORE3(baked, to, position)
  STORE3(baked, to + kBakedNormal, normal)
  STORE4(baked, to + kBakedTangent, tangent)
}

// One thread for each triangle. Hits count from both sides, and come out in world space.
#kernel RayCast 512
readonly buffer meshIndexBuffer { int indices[]; };
writeonly buffer rayCastHits { float hits[]; };
buffer rayCastHits_counter { int hitCount; };
uniform vec3 origin;
uniform vec3 direction;

vec3 cornerAt(int at) { return (transformMatrix * vec4(LOAD3(baked, at), 1.0)).xyz; }
vec3 turned(ivec3 at, vec3 weights) {
  vec3 blend = mat3(LOAD3(baked, at.x), LOAD3(baked, at.y), LOAD3(baked, at.z)) * weights;
  return unit(mat3(rotationMatrix) * blend, vec3(0.0));
}

void main() {
  int first = thread() * 3;
  if (first + 2 >= indices.length()) return;
  ivec3 at = ivec3(indices[first], indices[first + 1], indices[first + 2]) * kBakedWords;
  vec3 a = cornerAt(at.x), ab = cornerAt(at.y) - a, ac = cornerAt(at.z) - a;
  float volume = dot(ab, cross(direction, ac));
  if (volume == 0.0) return;
  vec3 lever = cross(origin - a, ab);
  vec2 uv = vec2(dot(origin - a, cross(direction, ac)), dot(direction, lever)) / volume;
  float reach = dot(ac, lever) / volume;
  vec3 weights = vec3(1.0 - uv.x - uv.y, uv);
  // The slack keeps a ray from slipping between two triangles.
  if (reach < 0.0 || any(lessThan(weights, vec3(-1e-6)))) return;

  int to = atomicAdd(hitCount, 1) * kBakedWords;
  if (to >= hits.length()) return;
  vec3 position = origin + direction * reach;
  vec3 normal = turned(at + kBakedNormal, weights);
  vec4 tangent = vec4(turned(at + kBakedTangent, weights), baked[at.x + kBakedTangent + 3]);
  STORE3(hits, to, position)
  STORE3(hits, to + kBakedNormal, normal)
  STORE4(hits, to + kBakedTangent, tangent)
}
