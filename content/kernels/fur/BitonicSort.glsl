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
// Otherwise each thread takes one run of kRunLength keys through every step from dimension `dim` to
// `lastDim` whose pairs lie within the run. It takes them in the same order as a dispatch for each step
// would, so the keys end up the same, for far fewer dispatches.
uniform bool isInRuns;
uniform int lastDim;

const int kRunLength = 256;

float depthOf(int key) { return key < trianglesCount ? values[key].depth : kHidden - 1.0; }

// The pair low and high in the order of low's sequence of `within` keys.
void orderPair(int low, int high, int within) {
  if (high >= min(count, keys.length())) return;
  int lowKey = keys[low];
  int highKey = keys[high];
  float rise = depthOf(highKey) - depthOf(lowKey);
  if ((low & within) == 0 ? rise > 0.0 : rise < 0.0) {
    keys[low] = highKey;
    keys[high] = lowKey;
  }
}

void orderRun(int start) {
  for (int within = dim; within <= lastDim; within *= 2) {
    for (int step = min(within, kRunLength) / 2; step > 0; step /= 2) {
      // Each number with the bit of `step` clear, paired with that number plus step.
      for (int pair = 0; pair < kRunLength / 2; ++pair) {
        int low = start + (pair / step) * step * 2 + pair % step;
        orderPair(low, low + step, within);
      }
    }
  }
}

void main() {
  if (isInRuns) {
    int start = place() * kRunLength;
    if (start < min(count, keys.length())) orderRun(start);
    return;
  }
  int low = place();
  int high = low ^ block;
  if (high > low) orderPair(low, high, dim);
}
