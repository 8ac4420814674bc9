#pragma once

#include "platform/assets/assets.h"
#include "platform/math/vector.h"

namespace pipkin {

class Material;
class Mesh;
class SceneObject;

// A file models/<name>.glb, turned to the game's left-handed space. `model: world/chest` on a scene object
// gives it the renderer of the file's top node, if that has a mesh, and the nodes below as children. To
// change a renderer write it beside the key or in `overrides`: `MeshRenderer: {materials: [common/water]}`.
class Model : public Asset {
 public:
  static constexpr std::string_view kFolder = "models";
  static constexpr std::string_view kExtension = ".glb";
  static std::unique_ptr<Model> Read(const std::string& name, const std::string& bytes);

  struct Node {
    std::string name;
    int parent = -1;
    Vec3 position;
    Quat rotation;
    Vec3 scale = kOne;
    Mesh* mesh = nullptr;
    std::vector<Material*> materials;  // One for each part of the mesh.
    std::vector<int> bones;            // The nodes of a skinned mesh's bind poses.
    int root_bone = -1;
  };

  // Keys of one node's local pose, to be joined by straight lines.
  struct Channel {
    enum class Drives { Position, Rotation, Scale };

    std::string node;
    Drives drives = Drives::Position;
    std::vector<float> times;  // Seconds, rising; at least one.
    std::vector<Vec4> values;  // x, y, z, and a rotation's w.
  };

  struct Clip {
    std::string name;
    float seconds = 0.0f;
    std::vector<Channel> channels;
  };

  Model();
  ~Model() override;

  // Node 0 is the top one, and parents come before their children.
  const std::vector<Node>& Nodes() const { return nodes_; }
  const std::vector<Clip>& Clips() const { return clips_; }
  // Both give null for an unknown name.
  const Node* FindNode(std::string_view name) const;
  const Clip* FindClip(std::string_view name) const;

  // What the `model` key does.
  void AddTo(SceneObject& object) const;

 private:
  friend class ModelImporter;

  std::vector<Node> nodes_;
  std::vector<Clip> clips_;
  std::vector<std::unique_ptr<Asset>> owned_;
};

}  // namespace pipkin
