// Turns a card mesh's vertices into the 64-byte records that the strand kernel reads.
#include "shared/common.glsl"
#include "shared/card.glsl"

#kernel Bake 256
readonly buffer sourceMeshData { float source[]; };
writeonly buffer bakedMesh { CardVertex card[]; };
uniform int vertexBufferStride;
uniform int verticesCount;

void main() {
  int at = thread() * (vertexBufferStride / 4);
  if (thread() >= min(verticesCount, card.length()) || at >= source.length()) return;
  vec2 colour = LOAD2(source, at + 10);
  vec2 uv = LOAD2(source, at + 14);
  card[thread()] = CardVertex(vec4(LOAD3(source, at), colour.r), vec4(LOAD3(source, at + 3), colour.g),
                              LOAD4(source, at + 6), vec4(uv, uv * 2.0));
}
