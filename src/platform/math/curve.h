#pragma once

#include <vector>

namespace pipkin {

// A value over time, drawn through keys as cubic Bezier segments. Level before the first key and after the
// last.
struct Curve {
  // Which of a key's two weights count; the other handles reach a third of the way along their segment.
  enum class Weighting { None = 0, In = 1, Out = 2, Both = 3 };

  struct Key {
    float time = 0.0f;
    float value = 0.0f;
    float in_slope = 0.0f;
    float out_slope = 0.0f;
    float in_weight = 0.0f;  // Share of the segment's duration.
    float out_weight = 0.0f;
    Weighting weighting = Weighting::None;

    bool operator==(const Key&) const = default;
  };

  std::vector<Key> keys;  // In order of time.

  static Curve Constant(float value) { return Line(0.0f, value, 1.0f, value); }
  static Curve Line(float start_time, float start_value, float end_time, float end_value);

  // 0 without keys.
  float At(float time) const;

  bool operator==(const Curve&) const = default;
};

}  // namespace pipkin
