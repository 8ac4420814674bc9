// Ties each curve to the triangle nearest its root. Each strand is searched by one thread, at y = 0.
#include "shared/hair_point.glsl"
#include "shared/skin.glsl"

#kernel Skin 16 16
writeonly buffer hairStrandPoints { float points[]; };
readonly buffer curvePoints { float curves[]; };  // World space.
readonly buffer meshIndexBuffer { int indices[]; };
readonly buffer uvBuffer { vec2 uvs[]; };
uniform mat4 localToWorldMatrix;
uniform mat4 objectRotationMatrix;
uniform mat4 inverseScaleMatrix;
uniform int strandPointsCount;
uniform int maxX;  // Curve points.
uniform int maxY;  // Triangle indices.

void findTriangle(vec3 point, out ivec3 corners, out vec3 weights) {
  float least = 1e30;
  corners = ivec3(0);
  weights = vec3(1.0, 0.0, 0.0);
  for (int i = 0; i + 2 < min(maxY, indices.length()); i += 3) {
    ivec3 tried = ivec3(indices[i], indices[i + 1], indices[i + 2]);
    ivec3 at = tried * kBakedWords;
    mat3 triangle = mat3(LOAD3(skin, at.x), LOAD3(skin, at.y), LOAD3(skin, at.z));
    vec3 nearest = nearestOnTriangle(point, triangle[0], triangle[1], triangle[2]);
    float gap = distance(point, triangle * nearest);
    if (gap < least) {
      least = gap;
      corners = tried;
      weights = nearest;
    }
  }
}

void main() {
  int first = thread() * strandPointsCount;
  if (gl_GlobalInvocationID.y > 0u || first + strandPointsCount > maxX) return;
  mat3 unturn = transpose(mat3(objectRotationMatrix));
  vec3 start = LOAD3(curves, first * 3);
  ivec3 corners;
  vec3 weights;
  findTriangle(mat3(inverseScaleMatrix) * unturn * (start - localToWorldMatrix[3].xyz), corners, weights);
  mat3 toRootFrame = transpose(rootAt(vec3(corners), weights).frame) * unturn;
  vec2 uv = mat3x2(uvs[corners.x], uvs[corners.y], uvs[corners.z]) * weights;

  vec3 previous = start;
  float travelled = 0.0;
  for (int i = first; i < first + strandPointsCount; ++i) {
    vec3 point = LOAD3(curves, i * 3);
    vec3 offset = toRootFrame * (point - start);
    travelled += distance(previous, point);
    previous = point;
    int at = i * kPointWords;
    STORE3(points, at + kPointWeights, weights)
    STORE3(points, at + kPointCorners, vec3(corners))
    STORE3(points, at + kPointOffset, offset)
    points[at + kPointDistance] = travelled;
    STORE2(points, at + kPointUv, uv)
  }
}
