/*
 * Moves meshes and works out where a pose puts them. Posed gets one matrix for each node from
 * Motions, blends them by each vertex's weights and applies the result to a copy of the mesh.
 * Transform applies a single matrix in place. Both go through Move, so normals are treated alike.
 */
#include "bake/models/model.h"

namespace pipkin::bake {
namespace {

// The cofactors keep a normal square to its surface without an inverse, which a scale of zero would lack.
Vec3 ApplyToNormal(const Mat3& m, const Vec3& normal) {
  const Mat3 cofactors(Cross(m[1], m[2]), Cross(m[2], m[0]), Cross(m[0], m[1]));
  // Cofactors equal the inverse transpose times the determinant, so a mirroring matrix would turn
  // the normal round without this sign.
  const Vec3 turned = cofactors * normal * Sign(glm::determinant(m));
  return turned == kZero ? normal : glm::normalize(turned);
}

void Move(Vertex& vertex, const Mat4& matrix) {
  vertex.position = ApplyToPoint(matrix, vertex.position);
  vertex.normal = ApplyToNormal(Mat3(matrix), vertex.normal);
}

}  // namespace

Bounds BoundsOf(const Mesh& mesh) {
  Bounds bounds = Bounds::Nothing();
  ForEachVertex(mesh, [&](const Vertex& vertex) { bounds.Include(vertex.position); });
  return bounds;
}

void Transform(Mesh& mesh, const Mat4& matrix) {
  ForEachVertex(mesh, [&](Vertex& vertex) { Move(vertex, matrix); });
  // A mirror reverses the winding, so two corners trade places to keep faces outward.
  if (glm::determinant(Mat3(matrix)) >= 0.0f) return;
  for (Triangle& triangle : mesh) std::swap(triangle.corners[1], triangle.corners[2]);
}

int Model::FindNode(std::string_view name) const {
  // The root bears the model's name, which a part may share.
  const auto found = std::ranges::find(nodes.begin() + 1, nodes.end(), name, &ModelNode::name);
  return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
}

int Model::Twin(int node) const {
  const int twin = FindNode(OtherSide(nodes[node].name));
  return twin < 0 || node == 0 ? node : twin;
}

Vec3 Model::Offset(int node) const {
  return nodes[node].parent < 0 ? kZero : nodes[node].pivot - nodes[nodes[node].parent].pivot;
}

std::vector<Mat4> Model::Motions(const Pose& pose) const {
  std::vector<Mat4> motions;
  for (size_t index = 0; index < nodes.size(); ++index) {
    const ModelNode& node = nodes[index];
    const NodePose& own = pose[index];
    // Read from the right: the pivot goes to the origin, the node scales and turns there, then
    // returns to its pivot plus the move.
    const Mat4 about_pivot = PoseMatrix(node.pivot + own.move, FromEuler(own.turn), own.scale) *
                             PoseMatrix(-node.pivot, kNoRotation, kOne);
    // The parent's matrix is ready because parents come earlier in the list.
    motions.push_back(node.parent < 0 ? about_pivot : motions[node.parent] * about_pivot);
  }
  return motions;
}

Mesh Model::Posed(const Pose& pose) const {
  const std::vector<Mat4> motions = Motions(pose);
  Mesh posed = mesh;
  ForEachVertex(posed, [&](Vertex& vertex) {
    // Starts from zero, not identity, because the weighted matrices are summed into it.
    Mat4 motion(0.0f);
    for (int slot = 0; slot < 4; ++slot) motion += motions[vertex.nodes[slot]] * vertex.weights[slot];
    Move(vertex, motion);
  });
  return posed;
}

std::string OtherSide(std::string name) {
  if (name.ends_with('L') || name.ends_with('R')) name.back() = name.back() == 'L' ? 'R' : 'L';
  return name;
}

}  // namespace pipkin::bake
