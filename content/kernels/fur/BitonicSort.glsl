// Sorts the numbers of triangles, farthest first. Numbers that stand for no triangle go last.
#include "shared/triangle.glsl"

buffer Keys { int keys[]; };
uniform int count;

// Work beyond this many threads goes on in the next row.
const int kRowThreads = 262144;

int place() { return int(gl_GlobalInvocationID.y) * kRowThreads + int(gl_GlobalInvocationID.x); }

#kernel InitKeys 256
void main() {
  if (place() < min(count, keys.length())) keys[place()] = place();
}

#kernel BitonicSort 256
readonly buffer Values { Triangle values[]; };
uniform int trianglesCount;
uniform int block;
uniform int dim;

float depthOf(int key) { return key < trianglesCount ? values[key].depth : kHidden - 1.0; }

void main() {
  int low = place();
  int high = low ^ block;
  if (high < low || high >= min(count, keys.length())) return;
  int lowKey = keys[low];
  int highKey = keys[high];
  float rise = depthOf(highKey) - depthOf(lowKey);
  if ((low & dim) == 0 ? rise > 0.0 : rise < 0.0) {
    keys[low] = highKey;
    keys[high] = lowKey;
  }
}
