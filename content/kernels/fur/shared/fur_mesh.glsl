// The vertices that are drawn, in world space.
#include "common.glsl"

buffer furMeshBuffer { float furWords[]; };
uniform int furMeshBufferStride;
uniform float sourceMeshNormalToStrandNormalPercent;
uniform vec3 worldSpaceCameraPos;

int vertexWords(int vertex) { return vertex * (furMeshBufferStride / 4); }
bool hasVertices(int end) { return vertexWords(end) <= furWords.length(); }

// The direction across a ribbon that shows the camera all of its width.
vec3 sideToCamera(vec3 centre, vec3 along, vec3 otherwise) {
  return unit(cross(along, centre - worldSpaceCameraPos), otherwise);
}

vec3 shadingNormal(vec3 along, vec3 side, vec3 skinNormal) {
  vec3 front = unit(cross(along, side), skinNormal);
  if (dot(front, skinNormal) < 0.0) front = -front;
  return unit(mix(front, skinNormal, clamp(sourceMeshNormalToStrandNormalPercent, 0.0, 1.0)), skinNormal);
}

void placeVertex(int vertex, vec3 position, vec3 normal, vec3 side) {
  int at = vertexWords(vertex);
  STORE3(furWords, at, position)
  STORE3(furWords, at + 3, normal)
  STORE4(furWords, at + 6, vec4(side, 1.0))
}

// The two vertices on either side of one point of a strand.
void placeRow(int vertex, vec3 centre, vec3 along, vec3 side, float halfWidth, vec3 skinNormal) {
  vec3 normal = shadingNormal(along, side, skinNormal);
  placeVertex(vertex, centre - side * halfWidth, normal, side);
  placeVertex(vertex + 1, centre + side * halfWidth, normal, side);
}

bool isPainted(int vertex, vec4 colour, vec2 inAtlas, vec2 onSkin, float wind) {
  int at = vertexWords(vertex);
  return LOAD4(furWords, at + 10) == colour && LOAD2(furWords, at + 14) == inAtlas &&
         LOAD2(furWords, at + 18) == onSkin && furWords[at + 20] == wind;
}

// `onCard` is 0 to 1 across and along the card. The last set of coordinates carries the wind's share.
void paintVertex(int vertex, vec4 colour, vec2 inAtlas, vec2 onCard, vec2 onSkin, float wind) {
  int at = vertexWords(vertex);
  STORE4(furWords, at + 10, colour)
  STORE2(furWords, at + 14, inAtlas)
  STORE2(furWords, at + 16, onCard)
  STORE2(furWords, at + 18, onSkin)
  furWords[at + 20] = wind;
}
