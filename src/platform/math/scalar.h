#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace pipkin {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees) { return degrees * (kPi / 180.0f); }
constexpr float Degrees(float radians) { return radians * (180.0f / kPi); }

// Tolerates low > high: the low bound is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

// 1 for zero.
constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

// For numbers, vectors and colours. Lerp keeps `t` within 0 to 1; Extrapolate does not.
template <class T>
constexpr T Extrapolate(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return Extrapolate(from, to, Clamp01(t));
}

// How far `value` lies from `from` toward `to`, 0 to 1.
constexpr float Unlerp(float from, float to, float value) {
  return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

// Eases 0 to 1 in and out.
constexpr float Smooth01(float t) {
  t = Clamp01(t);
  return t * t * (3.0f - 2.0f * t);
}

// Moves by at most `step` and stops exactly on the target.
inline float StepToward(float current, float target, float step) {
  return std::abs(target - current) <= step ? target : current + Sign(target - current) * step;
}

// Wraps into 0 to `length`, negative values too.
inline float Wrap(float value, float length) {
  return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

// The shortest turn between two angles in degrees, -180 to 180.
inline float TurnBetween(float from, float to) {
  const float turn = Wrap(to - from, 360.0f);
  return turn > 180.0f ? turn - 360.0f : turn;
}
inline float LerpAngle(float from, float to, float t) { return from + TurnBetween(from, to) * Clamp01(t); }

// Halves round to even.
inline float Round(float value) { return std::nearbyint(value); }

// Drops the fraction. NaN and anything beyond the range of int give the lowest int.
constexpr int Truncate(float value) {
  return value >= -2147483648.0f && value < 2147483648.0f ? static_cast<int>(value)
                                                          : std::numeric_limits<int>::min();
}
inline int RoundToInt(float value) { return Truncate(Round(value)); }
inline int FloorToInt(float value) { return Truncate(std::floor(value)); }
inline int CeilToInt(float value) { return Truncate(std::ceil(value)); }

// Equal but for rounding error.
inline bool AlmostEqual(float a, float b) {
  return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

// A critically damped spring that arrives in about `seconds`. The caller keeps `velocity` between frames.
float SpringToward(float current, float target, float& velocity, float seconds, float frame_time);
float SpringTowardAngle(float current, float target, float& velocity, float seconds, float frame_time);

}  // namespace pipkin
