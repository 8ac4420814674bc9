#pragma once

#include <string>

#include "bake/models/model.h"

namespace pipkin::bake {

// The bytes of a binary glTF file. That format is right-handed, so x is negated.
std::string EncodeGlb(const Model& model);

}  // namespace pipkin::bake
