#pragma once

#include "platform/render/mesh.h"

namespace pipkin {

// Nothing unless `name` is one of the shapes that Mesh lists.
std::optional<MeshData> BuiltInMesh(std::string_view name);

}  // namespace pipkin
