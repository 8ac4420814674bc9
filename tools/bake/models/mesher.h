#pragma once

#include <functional>
#include <vector>

#include "platform/math/shapes.h"

namespace pipkin::bake {

// Negative inside a body; near its surface, about the distance to it.
using Field = std::function<float(const Vec3&)>;

// Triangles that share their points.
struct Net {
  std::vector<Vec3> points;
  std::vector<Int3> faces;
};

// The closed surface of a body within `bounds`, in about `triangles` well-shaped triangles that are smaller
// where it curves more.
Net MeshField(const Field& field, const Bounds& bounds, int triangles);

// Makes edges run where the net passes through the surface of `field`.
void Cut(Net& net, const Field& field);

}  // namespace pipkin::bake
