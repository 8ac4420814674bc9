#pragma once

#include <string>

#include "bake/recipe.h"

namespace pipkin::bake {

// The WAV file of a sound recipe: see docs/SOUNDS.md.
std::string BakeSound(const Recipe& recipe);

}  // namespace pipkin::bake
