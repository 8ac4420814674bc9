#pragma once

#include "bake/models/model.h"
#include "platform/base/data_node.h"
#include "platform/math/random.h"

// What a part of a model recipe can do to its shape.
namespace pipkin::bake {

// Applies `taper`, `bend` and `lumpy`. True when the part has any, and the normals are therefore stale.
bool Deform(Mesh& mesh, const DataNode& part, RandomGenerator& random);

// Runs the colours along an axis, from one end of the mesh to the other.
void Tint(Mesh& mesh, const std::vector<Vec4>& colours, int axis);

// Makes patches lighter and darker by up to `amount`.
void Mottle(Mesh& mesh, float amount, RandomGenerator& random);

// Applies `repeat`, `ring`, `scatter` and `mirror`. A mirror image follows the twins of the `rig`'s bones.
void Multiply(Mesh& mesh, const DataNode& part, const Model& rig, RandomGenerator& random);

// Wraps texture coordinates once round y, with v from bottom to top and the seam at the back.
void WrapTexture(Mesh& mesh);

}  // namespace pipkin::bake
