#pragma once

#include "bake/models/portrait.h"
#include "bake/pictures/bitmap.h"
#include "bake/recipe.h"

namespace pipkin::bake {

// The model of a `model` layer, posed and ready to be drawn as often as the layer is repeated.
class Sitter {
 public:
  // Unless the layer says otherwise, the model is framed to fit a picture of `picture_units`.
  Sitter(const Recipe& recipe, const DataNode& layer, Vec2 picture_units);

  // In the layer's units, from its origin.
  Vec2 Frame() const { return frame_; }
  Bitmap Draw(const Mat3& to_pixels, const PixelArea& limit) const;

 private:
  Model model_;
  ModelView view_;
  Vec2 frame_;
};

}  // namespace pipkin::bake
