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

// Each thread holds the keys whose places differ only in the bits of `ownedBits`, and takes them through
// `steps` steps of the network, from `dim` and `block` on. A step pairs each place with the one `block` further
// on, and orders the pair as the run of `dim` keys that it lies in wants: falling, or rising in every other run.
// The block of each of these steps is an owned bit, so the thread holds both keys of every pair and needs
// nobody else's, and the keys end up as after a dispatch for each step.
#kernel BitonicSort 256
readonly buffer Values { Triangle values[]; };
uniform int trianglesCount;
uniform int block;
uniform int dim;
uniform int steps;
uniform int ownedBits;

// As in the sorter. The loops over a thread's keys have fixed lengths, so that they can be unrolled and the
// keys kept in registers.
const int kOwnedBits = 4;
const int kOwnedKeys = 1 << kOwnedBits;

int length;
int places[kOwnedKeys];
int sorted[kOwnedKeys];
float depths[kOwnedKeys];

float depthOf(int key) { return key < trianglesCount ? values[key].depth : kHidden - 1.0; }

void orderPair(int low, int high, int within) {
  if (places[high] >= length) return;
  float rise = depths[high] - depths[low];
  if ((places[low] & within) == 0 ? rise > 0.0 : rise < 0.0) {
    int key = sorted[low];
    float depth = depths[low];
    sorted[low] = sorted[high];
    depths[low] = depths[high];
    sorted[high] = key;
    depths[high] = depth;
  }
}

void orderPairs(int pairBit, int within) {
  for (int low = 0; low < kOwnedKeys; ++low) {
    if ((low & pairBit) == 0) orderPair(low, low | pairBit, within);
  }
}

void main() {
  length = min(count, keys.length());
  // This thread's number, with a 0 let in at each owned bit, is the first of its keys. With fewer owned bits,
  // the rest lie beyond the keys.
  ivec4 bits;
  int rest = ownedBits;
  int first = place();
  for (int at = 0; at < kOwnedBits; ++at) {
    int bit = rest & -rest;
    rest &= rest - 1;
    bits[at] = bit == 0 ? length << at : bit;
    first = (first & ~(bits[at] - 1)) * 2 | (first & (bits[at] - 1));
  }
  if (first >= length) return;

  for (int i = 0; i < kOwnedKeys; ++i) {
    places[i] = first | (i & 1) * bits[0] | (i >> 1 & 1) * bits[1] | (i >> 2 & 1) * bits[2] | (i >> 3) * bits[3];
    if (places[i] < length) {
      sorted[i] = keys[places[i]];
      depths[i] = depthOf(sorted[i]);
    }
  }

  int within = dim;
  int apart = block;
  for (int step = 0; step < steps; ++step) {
    int at = bitCount(ownedBits & (apart - 1));
    if (at == 0) {
      orderPairs(1, within);
    } else if (at == 1) {
      orderPairs(2, within);
    } else if (at == 2) {
      orderPairs(4, within);
    } else {
      orderPairs(8, within);
    }
    apart /= 2;
    if (apart == 0) {
      within *= 2;
      apart = within / 2;
    }
  }

  for (int i = 0; i < kOwnedKeys; ++i) {
    if (places[i] < length) keys[places[i]] = sorted[i];
  }
}
