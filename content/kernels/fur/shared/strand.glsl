// The 228-byte strand record, in an array `uint strandWords[]` that the includer declares.
#include "skin.glsl"

const int kStrandWords = 57;
const int kBend = 0;         // xyz: where the tip leans, in the root's frame. w: 1 if the card faces the camera.
const int kPlacedHeight = 4; // 0 once erased. Unlike the next two, it stays while the layer is hidden.
const int kHeight = 9;
const int kWidth = 14;
const int kCardFront = 20;   // The card's three axes in the root's frame.
const int kCardUp = 24;
const int kCardSide = 28;
const int kGroomed = 35;     // 0 until the first groom pass.
const int kRootUv = 36;
const int kAtlasCorner = 38;
const int kCorners = 40;
const int kWeights = 43;
const int kWind = 46;
const int kGuide = 47;
const int kClumpMask = 48;
const int kTwist = 49;       // x: turns along the strand. y: their radius, as a share of its length.
const int kOverride = 53;    // Linear and premultiplied: alpha is how much of the material's colour it covers.

const float kCardHeight = 0.12;

int strandCount() { return strandWords.length() / kStrandWords; }
float strand1(int at) { return uintBitsToFloat(strandWords[at]); }
vec2 strand2(int at) { return vec2(strand1(at), strand1(at + 1)); }
vec3 strand3(int at) { return vec3(strand2(at), strand1(at + 2)); }
vec4 strand4(int at) { return vec4(strand3(at), strand1(at + 3)); }
Root rootOf(int at) { return rootAt(strand3(at + kCorners), strand3(at + kWeights)); }

// A strand at rest, in its object's own space.
struct Shape {
  vec3 root;
  vec3 normal;
  vec3 up;
  vec3 side;
  vec3 bend;
  vec2 twist;
  float size;
};

Shape shapeOf(int at) {
  Root root = rootOf(at);
  return Shape(root.position, root.frame[1], root.frame * strand3(at + kCardUp),
               root.frame * strand3(at + kCardSide), root.frame * strand3(at + kBend), strand2(at + kTwist),
               kCardHeight * strand1(at + kHeight) * strand1(at + kGroomed));
}

// `t` runs from 0 at the root to 1 at the tip.
vec3 pointOf(Shape shape, float t) {
  float angle = kTurn * shape.twist.x * t;
  vec3 curl = shape.side * sin(angle) + cross(shape.up, shape.side) * (cos(angle) - 1.0);
  vec3 line = unit(shape.up + shape.bend * t, shape.normal);
  return shape.root + (line + curl * shape.twist.y) * (t * shape.size);
}
