/*
 * Finds nodes and clips by name and builds a model's objects in a scene. AddTo makes one object
 * for each node, in the nodes' order, so that a node index also picks its object, and only then
 * adds the renderers.
 */
#include "platform/render/model.h"

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace pipkin {
namespace {

template <class Item>
const Item* Named(const std::vector<Item>& items, std::string_view name) {
  // Of several items with one name the first is found.
  const auto found = std::ranges::find(items, name, &Item::name);
  return found == items.end() ? nullptr : &*found;
}

void AddRenderer(const Model::Node& node, SceneObject& object, const std::vector<SceneObject*>& objects) {
  const auto dress = [&](MeshRenderer& renderer) {
    renderer.mesh = node.mesh;
    renderer.materials.assign(node.materials.begin(), node.materials.end());
  };
  if (node.bones.empty()) {
    object.Add<MeshRenderer>(dress);
    return;
  }
  object.Add<SkinnedRenderer>([&](SkinnedRenderer& renderer) {
    dress(renderer);
    for (const int bone : node.bones) renderer.bones.push_back(objects[bone]);
    renderer.root_bone = objects[node.root_bone];
  });
}

}  // namespace

Model::Model() = default;
Model::~Model() = default;

const Model::Node* Model::FindNode(std::string_view name) const { return Named(nodes_, name); }
const Model::Clip* Model::FindClip(std::string_view name) const { return Named(clips_, name); }

void Model::AddTo(SceneObject& object) const {
  std::vector<SceneObject*> objects{&object};
  // Node 0 is `object` itself, which keeps its own pose. The model must have at least that node.
  for (const Node& node : std::span(nodes_).subspan(1)) {
    SceneObject* child = objects.emplace_back(SceneObject::Create(node.name, objects[node.parent]));
    child->SetLocalPose(node.position, node.rotation, node.scale);
    child->SetLayer(object.Layer());
  }
  // A second pass is needed: a mesh on node 1 may name bones 2 and 3, which would not exist yet in
  // the first.
  for (size_t i = 0; i < nodes_.size(); ++i) {
    if (nodes_[i].mesh) AddRenderer(nodes_[i], *objects[i], objects);
  }
}

}  // namespace pipkin
