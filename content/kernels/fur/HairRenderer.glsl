// Places curve hair on its body, swings it and writes it as ribbons that face the camera. One thread for each
// strand.
#include "shared/hair_point.glsl"
#include "shared/solver.glsl"
#include "shared/fur_mesh.glsl"
#ifdef IS_SKINNED
#include "shared/skin.glsl"
#endif

#kernel AllInOneKernel 256
readonly buffer hairStrandPoints { float points[]; };
readonly buffer strandShapeBuffer { float widths[]; };
uniform mat4 localToWorldMatrix;
uniform mat4 objectRotationMatrix;
uniform float strandsWidth;
uniform float extraScale;

vec3 toWorld(vec3 point) { return (localToWorldMatrix * vec4(point, 1.0)).xyz; }

#ifdef IS_SKINNED
Root root;
void findRoot(int at) {
  root = rootAt(LOAD3(points, at + kPointCorners), LOAD3(points, at + kPointWeights));
  root = Root(toWorld(root.position), mat3(objectRotationMatrix) * root.frame);
}
vec3 restAt(int at) { return root.position + root.frame * LOAD3(points, at + kPointOffset) * extraScale; }
vec3 skinNormal(vec3 firstSegment) { return root.frame[1]; }
#else
void findRoot(int at) {}
vec3 restAt(int at) { return toWorld(LOAD3(points, at + kPointWeights)); }
vec3 skinNormal(vec3 firstSegment) { return unit(firstSegment, vec3(0.0, 1.0, 0.0)); }
#endif

void main() {
  int first = firstNodeOfThread();
  int end = first + strandPointsCount;
  if (first < 0 || end * kPointWords > points.length() || !hasVertices(end * 2)) return;
  findRoot(first * kPointWords);
  vec3 restParent = restAt(first * kPointWords);
  vec3 parent = restParent;
  vec3 firstSegment = restAt((first + 1) * kPointWords) - parent;
  vec3 normal = skinNormal(firstSegment);
  vec3 side = vec3(1.0, 0.0, 0.0);
  vec3 drift = driftAt(parent, 1.0);

  for (int row = 0; row < strandPointsCount; ++row) {
    int node = first + row;
    vec3 place = restAt(node * kPointWords);
    vec3 point = parent + place - restParent;
    vec3 from = point;
    bool free = false;
#ifdef VERLET_ENABLED
    free = row > numberOfFixedNodesInStrand;
#ifndef INITIALIZE_VERLET_NODES
    if (free && !isFresh(node)) {
      from = nodes[node].now.xyz;
      point = parent + swing(node, row, parent, place - restParent, drift) * distance(place, restParent);
    }
#endif
    if (free) point = collide(node, parent, point);
#endif
    moveNode(node, from, point, free, node * 2);

    vec3 along = row == 0 ? firstSegment : point - parent;
    side = sideToCamera(point, along, side);
    placeRow(node * 2, point, along, side, 0.5 * strandsWidth * widths[min(row, widths.length() - 1)], normal);
    float t = float(row) / float(strandPointsCount - 1);
    vec2 onSkin = LOAD2(points, node * kPointWords + kPointUv);
    for (int edge = 0; edge < 2; ++edge) {
      paintVertex(node * 2 + edge, vec4(0.0), vec2(edge, t) * 0.5, vec2(edge, t), onSkin, 1.0);
    }
    parent = point;
    restParent = place;
  }
}
