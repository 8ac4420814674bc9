#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

namespace pipkin {

// As a colour picker shows it (sRGB), with straight alpha.
struct Pixel {
  static Pixel From(const Color& color);
  Color ToColor() const { return Color::From(Vec4(r, g, b, a) / 255.0f); }
  bool operator==(const Pixel&) const = default;

  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 255;
};

// A picture in main memory. Row 0 is the bottom one.
struct Image {
  static Image Filled(Int2 size, const Color& color);
  // From a PNG or JPG file's bytes. Throws std::runtime_error.
  static Image Decode(std::string_view bytes);

  // The bytes of a file.
  std::string EncodePng() const;

  Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
  const Pixel& At(int x, int y) const { return pixels[y * size.x + x]; }

  Int2 size;
  std::vector<Pixel> pixels;
};

}  // namespace pipkin
