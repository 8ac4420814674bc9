/*
 * Converts between sRGB channels and linear light by the piecewise sRGB curve, a straight line
 * near black and a power above it.
 */
#include "platform/math/color.h"

namespace pipkin {

Color Color::FromLinear(const Vec4& light) {
  const auto encode = [](float c) {
    // The limits match: 0.0031308 * 12.92 is about 0.04045, where Linear switches.
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
  };
  return {encode(light.x), encode(light.y), encode(light.z), light.w};
}

Vec4 Color::Linear() const {
  const auto decode = [](float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
  };
  return {decode(r), decode(g), decode(b), a};
}

}  // namespace pipkin
