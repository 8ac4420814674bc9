#pragma once

#include <string>

#include "bake/recipe.h"

namespace pipkin::bake {

// The PNG file of a picture recipe: see docs/PICTURES.md.
std::string BakePicture(const Recipe& recipe);

}  // namespace pipkin::bake
