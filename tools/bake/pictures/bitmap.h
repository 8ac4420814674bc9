#pragma once

#include <string>
#include <vector>

#include "platform/math/color.h"

namespace pipkin::bake {

// The pixels from `low` up to but without `high`; y runs down.
struct PixelArea {
  Int2 low;
  Int2 high;

  bool IsEmpty() const { return high.x <= low.x || high.y <= low.y; }
  bool Holds(Int2 p) const { return p.x >= low.x && p.y >= low.y && p.x < high.x && p.y < high.y; }
  Int2 Size() const { return glm::max(high - low, 0); }
  PixelArea Grown(int by) const { return IsEmpty() ? *this : PixelArea{low - by, high + by}; }
  PixelArea Within(const PixelArea& o) const { return {glm::max(low, o.low), glm::min(high, o.high)}; }
  PixelArea Joined(const PixelArea& o) const {
    return IsEmpty() ? o : o.IsEmpty() ? *this : PixelArea{glm::min(low, o.low), glm::max(high, o.high)};
  }

  template <class Visit>
  void Each(const Visit& visit) const {
    for (int y = low.y; y < high.y; ++y) {
      for (int x = low.x; x < high.x; ++x) visit(Int2(x, y));
    }
  }
};

// Values over an area, and zero everywhere else.
template <class T>
class Raster {
 public:
  explicit Raster(const PixelArea& area = {}, const T& value = T())
      : area_(area), values_(area.Size().x * area.Size().y, value) {}

  const PixelArea& Area() const { return area_; }
  T& operator[](Int2 p) { return values_[Index(p)]; }
  T At(Int2 p) const { return area_.Holds(p) ? values_[Index(p)] : T(); }

  // Between pixels, whose centres lie at the halves.
  T Sample(Vec2 point) const {
    const Vec2 corner = glm::floor(point - 0.5f), t = point - 0.5f - corner;
    const Int2 p(corner);
    return Lerp(Lerp(At(p), At(p + Int2(1, 0)), t.x), Lerp(At(p + Int2(0, 1)), At(p + 1), t.x), t.y);
  }

  Raster Over(const PixelArea& area) const {
    Raster moved(area);
    area.Within(area_).Each([&](Int2 p) { moved[p] = At(p); });
    return moved;
  }

 private:
  size_t Index(Int2 p) const {
    return (p.y - area_.low.y) * (area_.high.x - area_.low.x) + p.x - area_.low.x;
  }

  PixelArea area_;
  std::vector<T> values_;
};

// Coverage from 0 to 1.
using Mask = Raster<float>;
// sRGB colours multiplied by their alpha.
using Bitmap = Raster<Vec4>;

inline Vec4 Premultiplied(const Color& c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

Mask AlphaOf(const Bitmap& bitmap);
Bitmap Painted(const Mask& mask, const Color& colour);

// Distances are in pixels. The results grow to hold what spreads.
Mask Spread(const Mask& mask, float distance);
Mask Shifted(const Mask& mask, Vec2 offset);
template <class T>
Raster<T> Blurred(const Raster<T>& raster, float radius);

enum class Blend { Over, Behind, Inside, Erase };
void Composite(Bitmap& onto, const Bitmap& layer, Blend blend);

// A PNG file with straight alpha. Clear pixels take the colour of the nearest visible ones, so that filtering
// leaves no dark fringe.
std::string EncodePng(const Bitmap& bitmap, Int2 size);

}  // namespace pipkin::bake
