// Rewrites the fur mesh's indices without the triangles that need not be drawn, and in order when sorted.
#include "shared/common.glsl"
#include "shared/triangle.glsl"

buffer triangles { Triangle records[]; };
buffer meshIndexBuffer { int indices[]; };
readonly buffer furMeshBuffer { float furWords[]; };
uniform int trianglesCount;
uniform int vertexBufferStride;
uniform int lodSkipStrandsCount;
uniform bool isFrustumCullingEnabled;
uniform mat4 _CULL_MATRIX_MVP;
uniform float isFlippedY;
uniform float cameraFarClipPlane;

vec3 positionOf(int vertex) { return LOAD3(furWords, vertex * (vertexBufferStride / 4)); }

// One bit for each face of the view that the vertex lies beyond.
int beyond(int vertex) {
  vec4 clip = _CULL_MATRIX_MVP * vec4(positionOf(vertex), 1.0);
  clip.y *= isFlippedY;
  return int(clip.x < -clip.w) | int(clip.x > clip.w) << 1 | int(clip.y < -clip.w) << 2 |
         int(clip.y > clip.w) << 3 | int(clip.w <= 0.0) << 4 | int(clip.w > cameraFarClipPlane) << 5;
}

bool isDrawn(Triangle triangle) {
  if (triangle.strand % max(lodSkipStrandsCount, 1) != 0) return false;
  return !isFrustumCullingEnabled || (beyond(triangle.a) & beyond(triangle.b) & beyond(triangle.c)) == 0;
}

void writeIndices(int place, ivec3 corners) {
  if (place * 3 + 2 < indices.length()) STORE3(indices, place * 3, corners)
}

#kernel Initialize 256
readonly buffer cardRuns { ivec2 runs[]; };  // For each layer: its first triangle, and those of one card.

void main() {
  int first = thread() * 3;
  if (thread() >= records.length() || first + 2 >= indices.length()) return;
  ivec2 run = ivec2(0, 1);
  for (int layer = 0; layer < runs.length(); ++layer) {
    if (runs[layer].x <= thread()) run = runs[layer];
  }
  records[thread()] = Triangle(indices[first], indices[first + 1], indices[first + 2], kHidden,
                            (thread() - run.x) / max(run.y, 1));
}

// A dropped triangle keeps its place and loses its area.
#kernel FrustomCullingAndLodOnly 256
void main() {
  if (thread() >= min(trianglesCount, records.length())) return;
  Triangle triangle = records[thread()];
  writeIndices(thread(), isDrawn(triangle) ? ivec3(triangle.a, triangle.b, triangle.c) : ivec3(0));
}

#kernel DistanceAndVisibility 256
writeonly buffer visibleTriangles { Triangle visible[]; };
buffer visibleTriangles_counter { int visibleCount; };
uniform vec3 worldSpaceCameraPosition;

void main() {
  if (thread() >= min(trianglesCount, records.length())) return;
  Triangle triangle = records[thread()];
  triangle.depth = kHidden;
  if (isDrawn(triangle)) {
    vec3 centre = (positionOf(triangle.a) + positionOf(triangle.b) + positionOf(triangle.c)) / 3.0;
    triangle.depth = distance(centre, worldSpaceCameraPosition);
    int slot = atomicAdd(visibleCount, 1);
    if (slot < visible.length()) visible[slot] = triangle;
  }
  records[thread()].depth = triangle.depth;
}

#kernel AssembleIndices 256
readonly buffer Keys { int keys[]; };
uniform int numberOfVisibleTriangles;

void main() {
  if (thread() >= min(numberOfVisibleTriangles, keys.length()) || keys[thread()] >= records.length()) return;
  Triangle triangle = records[keys[thread()]];
  writeIndices(thread(), ivec3(triangle.a, triangle.b, triangle.c));
}
