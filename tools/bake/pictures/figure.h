#pragma once

#include <optional>
#include <vector>

#include "bake/pictures/bitmap.h"
#include "bake/recipe.h"

namespace pipkin::bake {

// Lines through points, with curves already cut into short pieces.
struct Figure {
  struct Contour {
    std::vector<Vec2> points;
    bool closed = true;
  };
  struct Bounds {
    Vec2 low{kInfinity};
    Vec2 high{-kInfinity};
  };

  std::vector<Contour> contours;

  Bounds Measure() const;
  Figure Transformed(const Mat3& matrix) const;
  // The pixels that it touches, with a margin.
  PixelArea Reach(float margin, const PixelArea& limit) const;
  // The inside, by winding number, if `filled`; and a line with round ends that reaches `pen` to each side.
  Mask Cover(bool filled, float pen, const PixelArea& limit) const;
};

// The keys of a layer that make a figure.
extern const Keys kFigureKeys;

// Nothing when the layer has none of those keys.
std::optional<Figure> ReadFigure(const DataNode& layer);

}  // namespace pipkin::bake
