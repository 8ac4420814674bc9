#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/shapes.h"

// A model as the baker holds it: in the game's left-handed space, in metres.
namespace pipkin::bake {

enum class Finish { Matte, Glossy, Emissive, Blend };

struct Vertex {
  Vec3 position;
  Vec3 normal;
  // Linear. Alpha is opacity under Finish::Blend and otherwise the length of fur.
  Vec4 colour{1.0f};
  Vec2 uv;
  // The nodes that move it, and their shares.
  glm::ivec4 nodes{0};
  Vec4 weights{1.0f, 0.0f, 0.0f, 0.0f};
};

// Triangles share no vertices until they are written.
struct Triangle {
  std::array<Vertex, 3> corners;
  Finish finish = Finish::Matte;
  // Which of a skinned model's meshes it belongs to.
  int skin = 0;

  // Points outward and is twice as long as the area.
  Vec3 AreaVector() const {
    return Cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
  }
};

using Mesh = std::vector<Triangle>;

template <class AnyMesh, class Visit>
void ForEachVertex(AnyMesh& mesh, const Visit& visit) {
  for (auto& triangle : mesh) {
    for (auto& vertex : triangle.corners) visit(vertex);
  }
}

Bounds BoundsOf(const Mesh& mesh);
// Keeps normals and winding right, also when the matrix mirrors.
void Transform(Mesh& mesh, const Mat4& matrix);

// A bone, or a part of a prop that moves. At rest it is neither turned nor scaled.
struct ModelNode {
  std::string name;
  // Comes earlier in the model's list; -1 for the root.
  int parent = -1;
  // In the model's space.
  Vec3 pivot;
};

// How far a node is from rest.
struct NodePose {
  Vec3 move;
  Vec3 turn;  // Euler angles.
  Vec3 scale = kOne;
};

// One entry for each node.
using Pose = std::vector<NodePose>;

struct ModelClip {
  std::string name;
  float seconds = 1.0f;
  // Evenly spaced, the first at the start and the last at the end.
  std::vector<Pose> frames;
};

struct Model {
  Mesh mesh;
  // The first is the root.
  std::vector<ModelNode> nodes;
  // The names of the skinned meshes; empty for a prop.
  std::vector<std::string> skins;
  std::vector<ModelClip> clips;

  // -1 when there is none.
  int FindNode(std::string_view name) const;
  // The node of the other side ("ArmL" for "ArmR"), or the same one when it has no twin.
  int Twin(int node) const;
  // From the parent's pivot to the node's.
  Vec3 Offset(int node) const;

  // For each node, the matrix that takes a point at rest to where the pose puts it.
  std::vector<Mat4> Motions(const Pose& pose) const;
  Mesh Posed(const Pose& pose) const;
};

// "ArmL" for "ArmR" and the reverse; any other name as it is.
std::string OtherSide(std::string name);

}  // namespace pipkin::bake
