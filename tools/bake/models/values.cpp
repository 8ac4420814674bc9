/*
 * Turns recipe nodes into the numbers, matrices, bone indexes and curves that model building works
 * with. The readers keep no state: each takes a node and returns a plain value, and input that
 * cannot be used is reported through the node's own Fail, which ties the message to the place in
 * the recipe. Single values and lists are read alike by way of OneOrMany.
 */
#include "bake/models/values.h"

namespace pipkin::bake {

Vec3 Vector3Or(const DataNode& map, std::string_view key, const Vec3& fallback) {
  const DataNode* value = map.Find(key);
  return value ? value->Vector3() : fallback;
}

int ReadAxis(const DataNode& value) { return Choice(value, {"x", "y", "z"}); }

Mat4 ReadPlacement(const DataNode& map) {
  const Vec3 scale = Vector3Or(map, "scale", kOne);
  // The product is 0 as soon as one factor is. Such a scale would flatten the part and leave a
  // matrix without an inverse.
  if (scale.x * scale.y * scale.z == 0.0f) map.Fail("a scale cannot be 0");
  return PoseMatrix(Vector3Or(map, "at", kZero), FromEuler(Vector3Or(map, "turn", kZero)), scale);
}

Mat4 MirrorMatrix(int axis) {
  Mat4 matrix(1.0f);
  // Axis 0 takes (2, 3, 4) to (-2, 3, 4). The determinant is -1, so triangles sent through this
  // matrix change their winding.
  matrix[axis][axis] = -1.0f;
  return matrix;
}

int ReadNode(const Model& model, const DataNode& name) {
  const int node = model.FindNode(name.Text());
  if (node < 0) name.Fail(fmt::format("there is no bone \"{}\"", name.Text()));
  return node;
}

std::vector<float> ReadFloats(const DataNode& value) {
  std::vector<float> numbers;
  for (const DataNode& item : OneOrMany(value)) numbers.push_back(item.Float());
  // Ramp reads its first stop without a check, so an empty list has to be stopped here.
  if (numbers.empty()) value.Fail("expected a number");
  return numbers;
}

std::vector<Vec4> ReadColours(const Recipe& recipe, const DataNode& value) {
  std::vector<Vec4> colours;
  for (const DataNode& item : OneOrMany(value)) colours.push_back(recipe.Colour(item).Linear());
  if (colours.empty()) value.Fail("expected a colour");
  return colours;
}

const std::vector<DataNode>& Members(const DataNode& value) {
  return value.IsList() ? value.Items() : value.Entries();
}

std::vector<Vec3> ReadPath(const DataNode& list, int steps, bool closed) {
  std::vector<Vec3> given;
  for (const DataNode& item : list.Items()) {
    given.push_back(item.Items().size() == 2 ? Vec3(item.Vector2(), 0.0f) : item.Vector3());
  }
  const int count = static_cast<int>(given.size());
  // An open path needs two ends for a span. This also guards the given.back() below.
  if (count < (closed ? 3 : 2)) list.Fail("too few points");
  const auto at = [&](int index) {
    // Spans ask for points from -1 to count + 1. A closed path wraps them round, while an open one
    // repeats its end points.
    return given[closed ? (index + count) % count : Clamp(index, 0, count - 1)];
  };

  std::vector<Vec3> path;
  for (int span = 0; span < (closed ? count : count - 1); ++span) {
    const Vec3 a = at(span - 1), b = at(span), c = at(span + 1), d = at(span + 2);
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      // Catmull-Rom.
      path.push_back(
          b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
    }
  }
  // Each span leaves out its own end, which the next span begins with. Three open points at 4
  // steps thus give 2 * 4 + 1 = 9 points, but a closed path gives 3 * 4 = 12 and does not repeat
  // its first.
  if (!closed) path.push_back(given.back());
  return path;
}

}  // namespace pipkin::bake
