#pragma once

#include <cstdint>

#include "platform/math/vector.h"

namespace pipkin {

// Channels from 0 to 1 as a colour picker shows them (sRGB), with straight alpha.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  static constexpr Color Hex(uint32_t rgb) {
    return {(rgb >> 16 & 0xff) / 255.0f, (rgb >> 8 & 0xff) / 255.0f, (rgb & 0xff) / 255.0f};
  }
  static Color From(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }
  static Color FromLinear(const Vec4& light);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Vec4 Vector() const { return {r, g, b, a}; }
  // Proportional to light, for shading and mixing. Alpha is unchanged.
  Vec4 Linear() const;

  bool operator==(const Color&) const = default;
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f};
inline constexpr Color kTransparent{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace pipkin
