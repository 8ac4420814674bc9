/*
 * Draws repeatable numbers from one 64-bit state that Bits advances; the other draws are built on
 * Bits, so the order of calls matters.
 */
#include "platform/math/random.h"

namespace pipkin {

RandomGenerator::RandomGenerator(int64_t seed) : state_(static_cast<uint64_t>(seed)) {}

// SplitMix64: neighbouring seeds give unrelated streams.
uint32_t RandomGenerator::Bits() {
  uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

int RandomGenerator::Int(int min, int max) {
  if (max <= min) return min;
  const uint64_t span = int64_t{max} - min;
  // Scales 32 bits to the span: for Int(0, 6), 0x80000000 gives 3.
  return static_cast<int>(min + static_cast<int64_t>(Bits() * span >> 32));
}

float RandomGenerator::Float(float min, float max) {
  // A float holds 24 bits exactly, and the divisor lets `t` reach 1.
  const float t = static_cast<float>(Bits() >> 8) / static_cast<float>((1 << 24) - 1);
  return std::lerp(min, max, t);
}

Vec3 RandomGenerator::InSphere() {
  for (;;) {
    const Vec3 point{Float(-1.0f, 1.0f), Float(-1.0f, 1.0f), Float(-1.0f, 1.0f)};
    // Dropping the cube's corners, about half the draws, keeps the spread even.
    if (LengthSquared(point) <= 1.0f) return point;
  }
}

RandomGenerator& Random() {
  static RandomGenerator shared;
  return shared;
}

}  // namespace pipkin
