/*
 * Evaluates a keyed curve. At finds the keys on either side of a time and shapes a Bezier segment
 * from their slopes and weights. Uneven handles make time run unevenly along the segment, so
 * ParameterAt first finds the parameter that matches the time.
 */
#include "platform/math/curve.h"

#include "platform/math/scalar.h"

namespace pipkin {
namespace {

constexpr float kThird = 1.0f / 3.0f;

float Bezier(float a, float b, float c, float d, float t) {
  const float s = 1.0f - t;
  return s * s * s * a + 3.0f * s * s * t * b + 3.0f * s * t * t * c + t * t * t * d;
}

// The Bezier parameter at which a segment with these handle lengths has covered `share` of its duration.
float ParameterAt(float share, float out_weight, float in_weight) {
  // With both handles at a third, the time polynomial reduces to the parameter itself, so no
  // search is needed.
  if (share == 0.0f || (out_weight == kThird && in_weight == kThird)) return share;
  float low = 0.0f;
  float high = 1.0f;
  // Bisection works because time never runs backwards for weights from 0 to 1. Each round halves
  // the interval, one round per bit of a float's precision.
  for (int bit = 0; bit < std::numeric_limits<float>::digits; ++bit) {
    const float middle = (low + high) * 0.5f;
    (Bezier(0.0f, out_weight, 1.0f - in_weight, 1.0f, middle) < share ? low : high) = middle;
  }
  return (low + high) * 0.5f;
}

float Weight(const Curve::Key& key, Curve::Weighting side, float weight) {
  return key.weighting == side || key.weighting == Curve::Weighting::Both ? weight : kThird;
}

}  // namespace

Curve Curve::Line(float start_time, float start_value, float end_time, float end_value) {
  // Two keys at one time would divide by zero.
  const float slope = start_time == end_time ? 0.0f : (end_value - start_value) / (end_time - start_time);
  return {{{start_time, start_value, 0.0f, slope}, {end_time, end_value, slope, 0.0f}}};
}

float Curve::At(float time) const {
  if (keys.empty()) return 0.0f;
  // Finds the first key strictly later than `time`. Of keys that share a time the last one
  // therefore wins, and the duration below is above zero.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const Key& from = next[-1];
  const Key& to = *next;
  const float duration = to.time - from.time;
  const float out_weight = Weight(from, Weighting::Out, from.out_weight);
  const float in_weight = Weight(to, Weighting::In, to.in_weight);
  return Bezier(from.value, from.value + from.out_slope * out_weight * duration,
                to.value - to.in_slope * in_weight * duration, to.value,
                ParameterAt((time - from.time) / duration, out_weight, in_weight));
}

}  // namespace pipkin
