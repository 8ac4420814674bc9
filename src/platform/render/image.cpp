/*
 * Decodes picture files into images, encodes images as PNG and makes plain filled ones. Both
 * directions pass through UpsideDown, since files and images order their rows oppositely. Whatever
 * channels a file has, decoding asks stb for four bytes a pixel to match Pixel.
 */
#include "platform/render/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <memory>
#include <stdexcept>

namespace pipkin {
namespace {

constexpr int kLongestSide = 8192;

// Files begin with the top row.
Image UpsideDown(Int2 size, const Pixel* pixels) {
  Image turned{size, std::vector<Pixel>(size.x * size.y)};
  for (int y = 0; y < size.y; ++y) {
    // With a height of 3, row 0 comes from row 2, row 1 from itself and row 2 from row 0.
    std::copy_n(pixels + (size.y - 1 - y) * size.x, size.x, turned.pixels.begin() + y * size.x);
  }
  return turned;
}

void Append(void* file, void* bytes, int count) {
  static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), count);
}

}  // namespace

Pixel Pixel::From(const Color& color) {
  // Clamping comes first because a byte cannot hold more: 0.2 gives 51, and 1.4 gives 255.
  const auto byte = [](float channel) { return static_cast<uint8_t>(RoundToInt(Clamp01(channel) * 255.0f)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Image Image::Filled(Int2 size, const Color& color) {
  // A negative side becomes 0, which gives an image without pixels.
  size = glm::max(size, 0);
  return {size, std::vector<Pixel>(size.x * size.y, Pixel::From(color))};
}

Image Image::Decode(std::string_view bytes) {
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  Int2 size;
  // Reads only the header, so an oversized picture is refused before its pixels are unpacked.
  if (stbi_info_from_memory(data, length, &size.x, &size.y, nullptr) &&
      std::max(size.x, size.y) > kLongestSide) {
    throw std::runtime_error("the picture is too large");
  }
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(data, length, &size.x, &size.y, nullptr, sizeof(Pixel)), stbi_image_free);
  if (!pixels) throw std::runtime_error("not a readable picture");
  return UpsideDown(size, reinterpret_cast<const Pixel*>(pixels.get()));
}

std::string Image::EncodePng() const {
  std::string file;
  if (pixels.empty()) return file;
  stbi_write_png_to_func(Append, &file, size.x, size.y, sizeof(Pixel),
                         UpsideDown(size, pixels.data()).pixels.data(), 0);
  return file;
}

}  // namespace pipkin
