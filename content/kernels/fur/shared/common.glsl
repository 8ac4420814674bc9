// Records that std430 would pad are read from flat arrays of floats.
#define LOAD2(words, at) vec2(words[at], words[(at) + 1])
#define LOAD3(words, at) vec3(words[at], words[(at) + 1], words[(at) + 2])
#define LOAD4(words, at) vec4(words[at], words[(at) + 1], words[(at) + 2], words[(at) + 3])
#define STORE2(words, at, v) { words[at] = (v).x; words[(at) + 1] = (v).y; }
#define STORE3(words, at, v) { STORE2(words, at, v) words[(at) + 2] = (v).z; }
#define STORE4(words, at, v) { STORE3(words, at, v) words[(at) + 3] = (v).w; }

const float kTurn = 6.2831853;

// A baked vertex: position, normal, tangent.
const int kBakedWords = 10;
const int kBakedNormal = 3;
const int kBakedTangent = 6;

int thread() { return int(gl_GlobalInvocationID.x); }

// `v` with length 1, or `otherwise` when it has no direction.
vec3 unit(vec3 v, vec3 otherwise) {
  float squared = dot(v, v);
  return squared > 1e-20 ? v * inversesqrt(max(squared, 1e-20)) : otherwise;
}

vec3 across(vec3 v, vec3 axis) { return v - axis * dot(v, axis); }

// The weights of a, b and c at the point of their triangle that is nearest to p.
vec3 nearestOnTriangle(vec3 p, vec3 a, vec3 b, vec3 c) {
  vec3 ab = b - a, bc = c - b, ca = a - c;
  vec3 face = cross(ab, bc);
  vec3 areas = vec3(dot(cross(bc, p - b), face), dot(cross(ca, p - c), face), dot(cross(ab, p - a), face));
  if (all(greaterThan(areas, vec3(0.0)))) return areas / (areas.x + areas.y + areas.z);

  vec3 lengths = max(vec3(dot(ab, ab), dot(bc, bc), dot(ca, ca)), 1e-20);
  vec3 t = clamp(vec3(dot(p - a, ab), dot(p - b, bc), dot(p - c, ca)) / lengths, 0.0, 1.0);
  vec3 gaps = vec3(distance(p, a + ab * t.x), distance(p, b + bc * t.y), distance(p, c + ca * t.z));
  if (gaps.x <= min(gaps.y, gaps.z)) return vec3(1.0 - t.x, t.x, 0.0);
  return gaps.y <= gaps.z ? vec3(0.0, 1.0 - t.y, t.y) : vec3(t.z, 0.0, 1.0 - t.z);
}
