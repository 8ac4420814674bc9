#pragma once

#include <cstdint>
#include <iterator>

#include "platform/math/vector.h"

namespace pipkin {

// A small generator whose draws mean the same on every machine. Copy it to save its state.
class RandomGenerator {
 public:
  explicit RandomGenerator(int64_t seed = 0);

  uint32_t Bits();
  // From `min` up to but without `max`; `min` when the range is empty.
  int Int(int min, int max);
  // Both ends can be drawn.
  float Float(float min = 0.0f, float max = 1.0f);
  // Evenly spread within a radius of 1.
  Vec3 InSphere();

  // One item of a list that is not empty.
  template <class List>
  auto& Pick(List& list) {
    return list[Int(0, static_cast<int>(std::size(list)))];
  }

  bool operator==(const RandomGenerator&) const = default;

 private:
  uint64_t state_;
};

// The generator that all game rules share, for the main thread only: `Random().Int(0, 6)`. Seed or restore it
// by assigning to it.
RandomGenerator& Random();

}  // namespace pipkin
