// Copies the fur mesh's vertices into tightly packed 88-byte records.
#include "shared/common.glsl"

#kernel Copy 256
readonly buffer sourceMeshData { uint source[]; };
writeonly buffer copiedData { uint copy[]; };
uniform int vertexBufferStride;

const int kRecordWords = 22;

void main() {
  int from = thread() * (vertexBufferStride / 4);
  int to = thread() * kRecordWords;
  if (from + kRecordWords > source.length() || to + kRecordWords > copy.length()) return;
  for (int word = 0; word < kRecordWords; ++word) copy[to + word] = source[from + word];
}
