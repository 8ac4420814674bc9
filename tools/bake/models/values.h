#pragma once

#include <vector>

#include "bake/models/model.h"
#include "bake/recipe.h"

// The kinds of value that several sections of a model recipe share.
namespace pipkin::bake {

// Turning by this again and again spreads things evenly round a circle.
inline constexpr float kGoldenAngle = 137.508f;

Vec3 Vector3Or(const DataNode& map, std::string_view key, const Vec3& fallback);

// 0, 1 or 2 for "x", "y" or "z".
int ReadAxis(const DataNode& value);

// The matrix of the map's `scale`, `turn` and `at`.
Mat4 ReadPlacement(const DataNode& map);

// Takes a point to its mirror image along the axis.
Mat4 MirrorMatrix(int axis);

int ReadNode(const Model& model, const DataNode& name);

// One number or a list of them.
std::vector<float> ReadFloats(const DataNode& value);

// One colour or a list of them, in linear light.
std::vector<Vec4> ReadColours(const Recipe& recipe, const DataNode& value);

// The items of a list or the values of a map. Naming them lets another recipe change one.
const std::vector<DataNode>& Members(const DataNode& value);

// The points of a list (a missing z is 0), with `steps` - 1 more between each two on a smooth curve.
std::vector<Vec3> ReadPath(const DataNode& list, int steps, bool closed = false);

// The value at `t`, 0 to 1, among evenly spaced stops.
template <class T>
T Ramp(const std::vector<T>& stops, float t) {
  const float place = Clamp01(t) * (stops.size() - 1);
  const size_t low = static_cast<size_t>(place);
  return Lerp(stops[low], stops[std::min(low + 1, stops.size() - 1)], place - low);
}

}  // namespace pipkin::bake
