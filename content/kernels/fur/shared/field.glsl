// Pushes points out of a finished signed distance field.
#include "common.glsl"
#include "grid.glsl"

readonly buffer g_SignedDistanceField { float distances[]; };
uniform float collisionMargin;

// The four corners of one face of a cell.
vec4 faceAt(int at) {
  return vec4(distances[at], distances[at + 1], distances[at + g_NumCellsX], distances[at + g_NumCellsX + 1]);
}

// From a cell too deep for its distance to be known, the shortest way out along an axis. Zero from any other.
ivec3 wayOutOfTheDeep(ivec3 cell) {
  const int kWays = 6;
  int tries = distances[cellIndex(cell)] == -kFar ? kWays * g_NumCellsX : 0;
  for (int i = 0; i < tries; ++i) {
    ivec3 way = ivec3(equal(ivec3(i % 3), ivec3(0, 1, 2))) * (i / kWays + 1) * (i % 2 * 2 - 1);
    ivec3 there = clamp(cell + way, ivec3(0), gridSize() - 2);
    if (cellIndex(there + 1) < distances.length() && distances[cellIndex(there)] > 0.0) return there - cell;
  }
  return ivec3(0);
}

// `travel` is how far the point has come in this step.
vec3 outOfField(vec3 point, vec3 travel) {
  vec3 place = (point - g_Origin) / g_CellSize;
  if (any(lessThan(place, vec3(0.0))) || any(greaterThanEqual(place, vec3(gridSize() - 1)))) return point;
  ivec3 cell = ivec3(place);
  if (cellIndex(cell + 1) >= distances.length()) return point;
  vec3 t = place - vec3(cell);
  ivec3 wayOut = wayOutOfTheDeep(cell);
  cell += wayOut;
  point += vec3(wayOut) * g_CellSize;

  vec4 near = faceAt(cellIndex(cell));
  vec4 far = faceAt(cellIndex(cell + ivec3(0, 0, 1)));
  vec4 least = min(near, far);
  // Corners beyond the band are on the same side as those within it.
  float band = kBandCells * g_CellSize * (any(lessThan(least, vec4(0.0))) ? -1.0 : 1.0);
  near = mix(near, vec4(band), equal(abs(near), vec4(kFar)));
  far = mix(far, vec4(band), equal(abs(far), vec4(kFar)));

  vec4 face = mix(near, far, t.z);
  vec4 rise = far - near;
  vec2 edge = mix(face.xy, face.zw, t.y);
  vec3 slope = vec3(edge.y - edge.x, mix(face.z - face.x, face.w - face.y, t.x),
                    mix(mix(rise.x, rise.y, t.x), mix(rise.z, rise.w, t.x), t.y));
  vec3 outward = unit(slope, vec3(0.0));
  float clearance = mix(edge.x, edge.y, t.x) - collisionMargin;
#ifdef USE_FORWARD_COLLISION
  // A point on its way in is stopped a little early, so that it never gets deeper than the band.
  clearance -= clamp(-dot(travel, outward), 0.0, collisionMargin);
#endif
  return point + outward * max(-clearance, 0.0);
}
