#pragma once

#include "bake/models/model.h"
#include "bake/recipe.h"

namespace pipkin::bake {

// The model that a recipe describes; docs/MODELS.md has the language. Throws ContentError.
Model BuildModel(const Recipe& recipe);

}  // namespace pipkin::bake
