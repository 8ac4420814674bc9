// Sways the fur cards of one layer and places their vertices. One thread for each strand.
#include "shared/solver.glsl"
#include "shared/fur_mesh.glsl"

#kernel StepAndSolve 256
readonly buffer _RestPositions { Rest rests[]; };

// However it is thrown about, a segment keeps this share of its groomed rise from the skin.
const float kLeastRise = 0.35;

// `freedom` 1 lets a segment stray 60 degrees from its groomed direction.
vec3 withinReach(vec3 swung, vec3 rest, float freedom, vec3 skinNormal) {
  vec3 stray = swung - rest;
  swung = rest + stray * min(1.0, freedom / max(length(stray), 1e-9));
  float rise = dot(rest, skinNormal);
  swung += skinNormal * max(min(rise, rise * kLeastRise) - dot(swung, skinNormal), 0.0);
  return unit(swung, rest);
}

void main() {
  int first = firstNodeOfThread();
  if (first < 0) return;
  vec4 skin = nodes[first].skin;
  vec4 card = nodes[first].side;
  vec3 restParent = rests[first].place.xyz;
  vec3 parent = restParent;
  vec3 chord = rests[first + strandPointsCount - 1].place.xyz - parent;
  vec3 side = card.w > 0.0 ? sideToCamera(parent, chord, card.xyz) : card.xyz;
  vec3 drift = driftAt(parent, skin.w);

  vec2 ribbon = rests[first].row.xy;
  moveNode(first, parent, parent, false, int(ribbon.y));
  placeRow(int(ribbon.y), parent, chord, side, ribbon.x, skin.xyz);
  for (int row = 1; row < strandPointsCount; ++row) {
    int node = first + row;
    vec4 place = rests[node].place;
    ribbon = rests[node].row.xy;
    vec3 restSegment = place.xyz - restParent;
    bool free = row > numberOfFixedNodesInStrand && place.w > 0.0 && chord != vec3(0.0);
    vec3 point = parent + restSegment;
    vec3 from = point;
#ifndef INIT_VERLET
    if (free && !isFresh(node)) {
      from = nodes[node].now.xyz;
      vec3 swung = swing(node, row, parent, restSegment, drift);
      point = parent + withinReach(swung, unit(restSegment, swung), place.w, skin.xyz) * length(restSegment);
    }
#endif
    if (free) point = collide(node, parent, point);
    moveNode(node, from, point, free, int(ribbon.y));
    placeRow(int(ribbon.y), point, point - parent, side, ribbon.x, skin.xyz);
    parent = point;
    restParent = place.xyz;
  }
}
