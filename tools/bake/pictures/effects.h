#pragma once

#include "bake/pictures/bitmap.h"
#include "bake/recipe.h"

namespace pipkin::bake {

// Applies the effects that `layer` asks for (bevel, outline, shadow and so on) to what it drew. `unit` is the
// number of pixels in one of the layer's units. Light falls from above however the layer is turned.
void ApplyEffects(Bitmap& drawn, const Recipe& recipe, const DataNode& layer, float unit, Int2 picture_size);

}  // namespace pipkin::bake
