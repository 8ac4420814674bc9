#pragma once

#include "platform/render/mesh.h"

namespace pipkin::Thornmere::WorldGen {

// A closed prism between two heights, on a convex ring that runs clockwise from above. One unit of texture
// covers one of ground.
MeshData CreateFloorMesh(std::span<const Vec3> ring, float top, float bottom);

// The mean of the corners.
Vec3 FindZoneCenter(std::span<const Vec3> ring);

}  // namespace pipkin::Thornmere::WorldGen
