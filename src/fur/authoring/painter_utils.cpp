/*
 * Finds the mesh and the fur object that the grooming tool works with, and builds the object that
 * carries the brush's circle. A created disk is set up at once with its quad and blended material,
 * but stays inactive until someone else activates it.
 */
#include "fur/authoring/painter_utils.h"

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scenes.h"

namespace pipkin::TuftwickGroomingTool {

Mesh* PainterUtils::getMeshWithoutTransform(const SceneObject& object) {
  const std::vector<MeshRenderer*> renderers = object.FindAll<MeshRenderer>();
  const size_t skinned = object.FindAll<SkinnedRenderer>().size();
  // The skinned renderers are compared with the full count: three renderers with none or three
  // skinned pass, while three with one skinned are a mix and give null.
  const bool isOneKind = !renderers.empty() && (skinned == 0 || skinned == renderers.size());
  return isOneKind ? renderers.front()->mesh.Get() : nullptr;
}

SceneObject* PainterUtils::findExistingFurObject(const std::string& name, const SceneObject* parent) {
  return parent ? parent->Child(name) : Scenes::FindNamed(name);
}

SceneObject* SceneDisk::createDisk(const std::string& name) {
  SceneObject* object = SceneObject::Create(name);
  object->SetActive(false);
  object->Add<SceneDisk>()->reset();
  return object;
}

void SceneDisk::reset() {
  disk = Assets::Load<Mesh>("quad");
  material = Assets::Keep(std::make_unique<Material>("fur/Hidden/BrushCircleShader"), this);
  material->blend = {Blend::Factor::SourceAlpha, Blend::Factor::OneMinusSourceAlpha};
  // The circle shows from both sides and, with depth off, is neither hidden by the surface it lies
  // on nor hides anything itself.
  material->cull = Material::Cull::None;
  material->depth_test = material->depth_write = false;
  // After blended fur.
  material->queue = Material::kUsualBlendedQueue + 1;
}

}  // namespace pipkin::TuftwickGroomingTool
