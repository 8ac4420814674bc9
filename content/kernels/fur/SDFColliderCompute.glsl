// Builds a mesh's signed distance field, and pushes simulated nodes out of it.
//
// While it is being built a cell holds the bits of a distance, shifted left, with 1 below them for inside.
// Those order as the distances do, so an integer atomic minimum keeps the nearest triangle.
#include "shared/common.glsl"
#include "shared/grid.glsl"

const uint kUntouched = 0xffffffffu;

#kernel InitializeSignedDistanceField 1024
writeonly buffer g_SignedDistanceField { uint cells[]; };

void main() {
  if (thread() < cells.length()) cells[thread()] = kUntouched;
}

#kernel ConstructSignedDistanceField 1024
buffer g_SignedDistanceField { uint cells[]; };
readonly buffer g_TrimeshVertexIndices { int indices[]; };
readonly buffer collMeshVertexPositions { float baked[]; };
uniform mat4 rootMatrix;
uniform int numTriangles;

// Some drivers end any loop that runs longer.
const int kMostCellsOfATriangle = 60000;
// At a sharp edge the cell lies in the plane of one face. That counts as outside.
const float kInsideSlant = -0.05;

vec3 cornerAt(int at) { return (rootMatrix * vec4(LOAD3(baked, at), 1.0)).xyz; }
vec3 normalAt(int at) { return unit(mat3(rootMatrix) * LOAD3(baked, at + kBakedNormal), vec3(0.0)); }

void main() {
  int first = thread() * 3;
  if (thread() >= numTriangles || first + 2 >= indices.length()) return;
  ivec3 at = ivec3(indices[first], indices[first + 1], indices[first + 2]) * kBakedWords;
  vec3 a = cornerAt(at.x), b = cornerAt(at.y), c = cornerAt(at.z);
  mat3 normals = mat3(normalAt(at.x), normalAt(at.y), normalAt(at.z));
  ivec3 low = max(ivec3(ceil((min(a, min(b, c)) - g_Origin) / g_CellSize - kBandCells)), 0);
  ivec3 high = min(ivec3(floor((max(a, max(b, c)) - g_Origin) / g_CellSize + kBandCells)), gridSize() - 1);
  ivec3 size = max(high - low + 1, 0);

  ivec3 cell = low;
  for (int left = min(size.x * size.y * size.z, kMostCellsOfATriangle); left > 0; --left) {
    vec3 point = g_Origin + vec3(cell) * g_CellSize;
    vec3 weights = nearestOnTriangle(point, a, b, c);
    vec3 away = point - mat3(a, b, c) * weights;
    float gap = length(away);
    if (gap <= kBandCells * g_CellSize && cellIndex(cell) < cells.length()) {
      bool inside = dot(away, normals * weights) < kInsideSlant * gap;
      atomicMin(cells[cellIndex(cell)], floatBitsToUint(gap) << 1 | uint(inside));
    }
    if (++cell.x > high.x) cell.xy = ivec2(low.x, cell.y + 1);
    if (cell.y > high.y) cell.yz = ivec2(low.y, cell.z + 1);
  }
}

// One thread for each row of cells. Those that no triangle touched are inside when they lie between two that are.
#kernel FinalizeSignedDistanceField 1024
buffer g_SignedDistanceField { uint cells[]; };

void main() {
  if (thread() >= g_NumCellsY * g_NumCellsZ) return;
  int first = thread() * g_NumCellsX;
  int end = min(first + g_NumCellsX, cells.length());
  int afterInside = end;
  for (int at = first; at < end; ++at) {
    uint cell = cells[at];
    cells[at] = cell == kUntouched ? floatBitsToUint(kFar) : cell >> 1 | cell << 31;
    if (cell == kUntouched) continue;
    bool inside = (cell & 1u) == 1u;
    for (int deep = inside ? afterInside : at; deep < at; ++deep) cells[deep] = floatBitsToUint(-kFar);
    afterInside = inside ? at + 1 : end;
  }
}

#kernel CollideWithVerletNodesKernel 1024
#include "shared/field.glsl"
#include "shared/nodes.glsl"
#include "shared/fur_mesh.glsl"
uniform int nodesCount;

void main() {
  if (thread() >= min(nodesCount, nodes.length())) return;
  vec4 now = nodes[thread()].now;
  vec4 before = nodes[thread()].before;
  int vertex = int(before.w);
  if (now.w == 0.0 || !hasVertices(vertex + 2)) return;
  vec3 clear = outOfField(now.xyz, now.xyz - before.xyz);
  if (clear == now.xyz) return;

  // It stops dead, or the push would fling it away in the next step.
  nodes[thread()].now.xyz = clear;
  nodes[thread()].before.xyz = clear;
  for (int at = vertexWords(vertex); at < vertexWords(vertex + 2); at += vertexWords(1)) {
    vec3 moved = LOAD3(furWords, at) + clear - now.xyz;
    STORE3(furWords, at, moved)
  }
}
