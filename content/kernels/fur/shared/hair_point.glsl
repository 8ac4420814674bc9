// The 48-byte record of one point of a curve.
const int kPointWords = 12;
const int kPointWeights = 0;  // Of its root; for unskinned hair, its own position.
const int kPointCorners = 3;
const int kPointOffset = 6;   // From its root, in the root's frame and in world units.
const int kPointDistance = 9;
const int kPointUv = 10;
