// Stands every guide and every card on the skin, in the shape that the groom gave it.
uniform int clumpYCoordinates;  // Card rows.

// One thread for each point of each guide.
#kernel UpdateClumpsPositionKernel 256
readonly buffer clumpsBuffer { uint strandWords[]; };
writeonly buffer clumpPointsPosition { vec4 points[]; };
uniform float clumpPointsCount;
#include "shared/strand.glsl"
#ifdef IS_CHILD_CLUMP
readonly buffer parentClumpPointsPosition { vec4 guidePoints[]; };
#include "shared/clump.glsl"
#endif

void main() {
  int guide = thread() / clumpYCoordinates;
  int row = thread() % clumpYCoordinates;
  if (thread() >= min(int(clumpPointsCount), points.length()) || guide >= strandCount()) return;
  int at = guide * kStrandWords;
  Shape shape = shapeOf(at);
  vec3 point = pointOf(shape, float(row) / float(clumpYCoordinates - 1));
#ifdef IS_CHILD_CLUMP
  point = clumped(point, shape.size, int(strandWords[at + kGuide]), strand1(at + kClumpMask), row);
#endif
  points[thread()] = vec4(point, shape.size);
}

// One thread for each strand, so that its root is worked out once. With VERLET_ENABLED it only says where the
// nodes belong, and the solver places the vertices.
#kernel UpdateFurMeshKernel 256
#include "shared/card.glsl"
readonly buffer hairStrandsBuffer { uint strandWords[]; };
readonly buffer cardMesh { CardVertex card[]; };
#include "shared/strand.glsl"
#include "shared/fur_mesh.glsl"
#ifdef HAS_CLUMPS
readonly buffer clumpPointsPosition { vec4 guidePoints[]; };
#include "shared/clump.glsl"
#endif
#ifdef VERLET_ENABLED
#include "shared/nodes.glsl"
writeonly buffer _RestPositions { Rest rests[]; };
#endif

uniform int cardMeshVerticesCount;
uniform int layerVertexStartIndex;
uniform int layerVerticesCount;
uniform mat4 localToWorldMatrix;
uniform mat4 objectRotationMatrix;
uniform float objectGlobalScale;
uniform float extraScale;  // Widens the strands that a coarse level of detail leaves.
uniform bool hasCamera;

vec3 toWorld(vec3 point) { return (localToWorldMatrix * vec4(point, 1.0)).xyz; }

// Half of a vertex changes only when it is groomed.
void paintCard(int at, int first) {
  vec4 colour = strand4(at + kOverride);
  vec2 corner = strand2(at + kAtlasCorner);
  vec2 onSkin = strand2(at + kRootUv);
  float wind = strand1(at + kWind);
  int last = cardMeshVerticesCount - 1;
  if (isPainted(first + last, colour, corner + card[last].uvs.xy, onSkin, wind)) return;
  for (int i = 0; i <= last; ++i) {
    vec4 uvs = card[i].uvs;
    paintVertex(first + i, colour, corner + uvs.xy, uvs.zw, onSkin, wind);
  }
}

void main() {
  int at = thread() * kStrandWords;
  int first = layerVertexStartIndex + thread() * cardMeshVerticesCount;
  if (thread() >= min(strandCount(), layerVerticesCount / cardMeshVerticesCount)) return;
  if (!hasVertices(first + cardMeshVerticesCount)) return;
  paintCard(at, first);

  int rows = int(card[cardMeshVerticesCount - 1].normal.w) + 1;
  int columns = cardMeshVerticesCount / rows;
  Shape shape = shapeOf(at);
  vec3 skinNormal = mat3(objectRotationMatrix) * shape.normal;
  vec3 side = mat3(objectRotationMatrix) * shape.side;
  float width = strand1(at + kWidth) * strand1(at + kGroomed) * abs(objectGlobalScale) * extraScale;
  bool facesCamera = hasCamera && strand1(at + kBend + 3) > 0.0;
#ifdef HAS_CLUMPS
  int guide = int(strandWords[at + kGuide]);
  float mask = strand1(at + kClumpMask);
#endif
#ifdef VERLET_ENABLED
  int node = layerVertexStartIndex / 2 + thread() * rows;
  if (node + rows > nodes.length()) return;
  nodes[node].skin = vec4(skinNormal, strand1(at + kWind));
  nodes[node].side = vec4(side, float(facesCamera));
#else
  vec3 previous = toWorld(shape.root);
  vec3 chord = toWorld(pointOf(shape, 1.0)) - previous;
  if (facesCamera) side = sideToCamera(previous, chord, side);
#endif

  for (int row = 0; row < rows; ++row) {
    vec4 edge = card[row * columns].place;
    vec3 point = pointOf(shape, edge.y / kCardHeight);
#ifdef HAS_CLUMPS
    point = clumped(point, shape.size, guide, mask, row);
#endif
    point = toWorld(point);
#ifdef VERLET_ENABLED
    rests[node + row].place = vec4(point, edge.w);
    rests[node + row].row.xy = vec2(-edge.z * width, float(first + row * 2));
#else
    vec3 normal = shadingNormal(row == 0 ? chord : point - previous, side, skinNormal);
    for (int i = row * columns; i < (row + 1) * columns; ++i) {
      placeVertex(first + i, point + side * (card[i].place.z * width), normal, side);
    }
    previous = point;
#endif
  }
}
