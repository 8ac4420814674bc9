// Moves a strand from its root outward: each node follows the one before it, so one thread solves a whole
// strand in a single sweep and its length is exact.
#include "common.glsl"
#include "nodes.glsl"
#ifdef COLLIDE_WITH_SOURCE_MESH
#include "field.glsl"
#endif

uniform int strandPointsCount;
uniform int layerStrandsCount;
uniform int layerVertexStartIndex;  // The layer's first node.
uniform int verletNodesCount;
uniform int numberOfFixedNodesInStrand;  // Besides the root, which never leaves the skin.
uniform float shapeConstraintRoot;       // Per second.
uniform float shapeConstraintTip;
uniform vec3 _Gravity;
uniform float _Decay;
uniform float deltaTime;
uniform float stepSize;
uniform int solverIterations;

uniform sampler2D WindDistortionMap;
uniform vec3 WindDirection;
uniform float WindStrength;
uniform float WindGust;
uniform float time;

// WindStrength is a distance for each frame at this rate.
const float kWindRate = 45.0;
const int kCollisionPasses = 4;

#ifdef HAS_COLLIDERS
readonly buffer ColliderBuffer { float colliderWords[]; };
uniform int CollidersCount;
const int kColliderWords = 7;
const vec3 kSphereMark = vec3(-1000.0, 0.0, 0.0);

vec3 outOfColliders(vec3 point) {
  for (int at = 0; at < CollidersCount * kColliderWords; at += kColliderWords) {
    vec3 start = LOAD3(colliderWords, at);
    vec3 end = LOAD3(colliderWords, at + 3);
    float radius = colliderWords[at + 6];
    vec3 axis = end == kSphereMark ? vec3(0.0) : end - start;
    vec3 core = start + axis * clamp(dot(point - start, axis) / max(dot(axis, axis), 1e-12), 0.0, 1.0);
    if (distance(point, core) < radius) point = core + unit(point - core, vec3(0.0, 1.0, 0.0)) * radius;
  }
  return point;
}
#endif

// -1 for a thread that has no strand.
int firstNodeOfThread() {
  int first = layerVertexStartIndex + thread() * strandPointsCount;
  bool fits = first + strandPointsCount <= min(verletNodesCount, nodes.length());
  return thread() < layerStrandsCount && fits ? first : -1;
}

// How far gravity and the wind carry a node of the strand at `root` in this step.
vec3 driftAt(vec3 root, float windShare) {
  vec2 place = (root.xz + root.y * 0.5) * 0.4 - WindDirection.xz * (time * WindGust);
  float gust = 2.0 * textureLod(WindDistortionMap, fract(place), 0.0).r;
  vec3 wind = WindDirection * (WindStrength * windShare * gust * gust * kWindRate);
  return (_Gravity * deltaTime + wind) * deltaTime;
}

// Where a node would go by its speed, the drift and its stiffness, as a direction from its parent.
vec3 swing(int node, int row, vec3 parent, vec3 restSegment, vec3 drift) {
  vec3 now = nodes[node].now.xyz;
  vec3 rest = unit(restSegment, vec3(0.0));
  vec3 way = unit(now + (now - nodes[node].before.xyz) * _Decay + drift - parent, rest);
  float stiffness = mix(shapeConstraintRoot, shapeConstraintTip, float(row) / float(strandPointsCount - 1));
  float pull = 1.0 - exp(-max(stiffness, 0.0) * deltaTime * stepSize);
  for (int i = 0; i < solverIterations; ++i) {
    way = mix(way, rest, pull);
    // It is nearly of length 1 still, and this restores that without a square root.
    way *= 1.5 - 0.5 * dot(way, way);
  }
  return unit(way, rest);
}

// Keeps a node's distance from its parent where it can, but staying outside comes first.
vec3 collide(int node, vec3 parent, vec3 point) {
#if defined(HAS_COLLIDERS) || defined(COLLIDE_WITH_SOURCE_MESH)
  float size = distance(parent, point);
  for (int pass = 1; pass <= kCollisionPasses; ++pass) {
    vec3 clear = point;
#ifdef COLLIDE_WITH_SOURCE_MESH
    clear = outOfField(clear, point - nodes[node].now.xyz);
#endif
#ifdef HAS_COLLIDERS
    clear = outOfColliders(clear);
#endif
    if (clear == point || pass == kCollisionPasses || size == 0.0) return size == 0.0 ? point : clear;
    point = parent + unit(clear - parent, vec3(0.0)) * size;
  }
#endif
  return point;
}

// A node that has never been stepped is all zero.
bool isFresh(int node) { return nodes[node].now == vec4(0.0); }

void moveNode(int node, vec3 from, vec3 to, bool free, int vertex) {
  nodes[node].before = vec4(from, float(vertex));
  nodes[node].now = vec4(to, float(free));
}
