/*
 * Makes and combines the pixel layers of a picture. An effect typically takes the alpha of a
 * bitmap as a mask, spreads, shifts or blurs it, paints it with a colour and composites it back;
 * EncodePng then turns the result into a file. Colours stay multiplied by alpha until that last
 * step, which the blending sums rely on. Reading outside a raster gives zero but writing there is
 * not checked, so results get an area large enough before they are filled.
 */
#include "bake/pictures/bitmap.h"

#include <stb_image_write.h>

namespace pipkin::bake {
namespace {

constexpr Int2 kNeighbours[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
// Anything fainter rounds to an alpha of 0 in the file.
constexpr float kFaintest = 0.5f / 255.0f;

// A running mean along one axis. `radius` need not be whole.
template <class T>
Raster<T> BoxBlurred(const Raster<T>& from, float radius, int axis) {
  const PixelArea& area = from.Area();
  Raster<T> to(area);
  Int2 step;
  step[axis] = 1;
  const int whole = static_cast<int>(radius);
  // A radius of 1.5 gives whole 1, part 0.5 and weight 1/4: three pixels count fully and the two
  // beyond them by half, 4 in total.
  const float part = radius - whole, weight = 1.0f / (2.0f * radius + 1.0f);
  for (Int2 start = area.low; area.Holds(start); start += 1 - step) {
    T sum{};
    // Pixels before the start lie outside the area and are zero, so only those ahead are added.
    for (int i = 0; i <= whole; ++i) sum += from.At(start + step * i);
    for (Int2 p = start; area.Holds(p); p += step) {
      const T ahead = from.At(p + step * (whole + 1));
      to[p] = (sum + (ahead + from.At(p - step * (whole + 1))) * part) * weight;
      // Moves the window on by one pixel, which keeps the cost the same for any radius.
      sum += ahead - from.At(p - step * whole);
    }
  }
  return to;
}

// Straight colours, flooded outward from the visible pixels.
Raster<Vec3> BledColours(const Bitmap& bitmap, const PixelArea& area) {
  Raster<Vec3> colours(area);
  Raster<char> known(area);
  std::vector<Int2> queue;
  area.Each([&](Int2 p) {
    const Vec4 pixel = bitmap.At(p);
    if (pixel.a < kFaintest) return;
    // Undoes the multiplication by alpha; the test above rules out a division by 0.
    colours[p] = Vec3(pixel) / pixel.a;
    known[p] = true;
    queue.push_back(p);
  });
  // The queue grows while it is read, so colours advance one step at a time and a clear pixel is
  // reached first from the nearest visible one. With nothing visible, all stay black.
  for (size_t next = 0; next < queue.size(); ++next) {
    for (const Int2& step : kNeighbours) {
      const Int2 p = queue[next] + step;
      if (!area.Holds(p) || known[p]) continue;
      colours[p] = colours[queue[next]];
      known[p] = true;
      queue.push_back(p);
    }
  }
  return colours;
}

}  // namespace

Mask AlphaOf(const Bitmap& bitmap) {
  Mask mask(bitmap.Area());
  mask.Area().Each([&](Int2 p) { mask[p] = bitmap.At(p).a; });
  return mask;
}

Bitmap Painted(const Mask& mask, const Color& colour) {
  Bitmap bitmap(mask.Area());
  mask.Area().Each([&](Int2 p) { bitmap[p] = Premultiplied(colour) * mask.At(p); });
  return bitmap;
}

Mask Spread(const Mask& mask, float distance) {
  // One pixel more than the distance, because a pixel's own coverage adds up to 1. At distance 2 a
  // full pixel gives 1 to a pixel 2 away and 0 at 3; a half covered one gives 0.5 at 2.
  const int reach = CeilToInt(distance) + 1;
  Mask spread = mask.Over(mask.Area().Grown(reach));
  mask.Area().Each([&](Int2 p) {
    const float cover = mask.At(p);
    const auto solid = [&](Int2 step) { return mask.At(p + step) > 1.0f - kFaintest; };
    // Inner pixels are skipped to save time, since those nearer the edge reach farther out.
    if (cover < kFaintest || (solid({}) && std::ranges::all_of(kNeighbours, solid))) return;
    // A pixel's coverage says how far past its centre the true edge lies.
    PixelArea{p - reach, p + reach + 1}.Each(
        [&](Int2 q) { spread[q] = std::max(spread[q], Clamp01(distance + cover - Length(Vec2(q - p)))); });
  });
  return spread;
}

Mask Shifted(const Mask& mask, Vec2 offset) {
  const Int2 whole(offset);
  // The offset is cut to whole pixels here, and the extra pixel on each side holds the fraction.
  // With 2.5, a pixel mixes those 3 and 2 before it in equal parts.
  Mask shifted(PixelArea{mask.Area().low + whole, mask.Area().high + whole}.Grown(1));
  shifted.Area().Each([&](Int2 p) { shifted[p] = mask.Sample(Vec2(p) + 0.5f - offset); });
  return shifted;
}

template <class T>
Raster<T> Blurred(const Raster<T>& raster, float radius) {
  if (radius <= 0.0f) return raster;
  // Three boxes in a row are as good as a bell curve.
  constexpr int kPasses = 3;
  const float box = radius / 2.0f;
  // Room for all three boxes: a radius of 4 makes boxes of radius 2 and grows the area by 6 on
  // each side.
  Raster<T> blurred = raster.Over(raster.Area().Grown(kPasses * CeilToInt(box)));
  // Even passes blur along x and odd ones along y, three of each.
  for (int pass = 0; pass < 2 * kPasses; ++pass) blurred = BoxBlurred(blurred, box, pass % 2);
  return blurred;
}
// The template's body is in this file, so other files can link only to the types listed here.
template Mask Blurred(const Mask&, float);
template Bitmap Blurred(const Bitmap&, float);

void Composite(Bitmap& onto, const Bitmap& layer, Blend blend) {
  if (blend == Blend::Over || blend == Blend::Behind) {
    const PixelArea both = onto.Area().Joined(layer.Area());
    // The joined area contains the old one, so an equal size means that nothing has to grow. The
    // other two blends change nothing where the picture is clear and need no room.
    if (both.Size() != onto.Area().Size()) onto = onto.Over(both);
  }
  layer.Area().Within(onto.Area()).Each([&](Int2 p) {
    const Vec4 top = layer.At(p);
    Vec4& pixel = onto[p];
    switch (blend) {
      case Blend::Over:
        pixel = top + pixel * (1.0f - top.a);
        break;
      case Blend::Behind:
        pixel += top * (1.0f - pixel.a);
        break;
      case Blend::Inside:
        // The alpha comes out as it was, so the layer colours the shape without changing its
        // outline.
        pixel = top * pixel.a + pixel * (1.0f - top.a);
        break;
      case Blend::Erase:
        pixel *= 1.0f - top.a;
        break;
    }
  });
}

std::string EncodePng(const Bitmap& bitmap, Int2 size) {
  constexpr int kChannels = 4;
  // Starts at the origin: whatever was drawn outside the size is cut off, and parts never drawn
  // are clear.
  const PixelArea area{{}, size};
  const Raster<Vec3> colours = BledColours(bitmap, area);
  std::vector<unsigned char> bytes;
  area.Each([&](Int2 p) {
    const Vec4 pixel(colours.At(p), bitmap.At(p).a);
    for (int c = 0; c < kChannels; ++c) bytes.push_back(RoundToInt(Clamp01(pixel[c]) * 255.0f));
  });
  std::string file;
  const auto append = [](void* to, void* data, int count) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(data), count);
  };
  stbi_write_png_to_func(append, &file, size.x, size.y, kChannels, bytes.data(), 0);
  return file;
}

}  // namespace pipkin::bake
