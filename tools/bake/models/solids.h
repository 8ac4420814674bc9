#pragma once

#include <optional>

#include "bake/models/model.h"
#include "platform/base/data_node.h"

namespace pipkin::bake {

// The closed surface of the box, sphere, lathe or other solid that the part names, with positions only.
// Nothing when it names none.
std::optional<Mesh> BuildSolid(const DataNode& part);

// Gives each corner the mean normal of the faces there that bend less than `crease` degrees from its own.
void ComputeNormals(Mesh& mesh, float crease);

}  // namespace pipkin::bake
