/*
 * Registers render classes under their names, and a "model" key that adds a model's contents to
 * the object carrying it.
 */
#include "platform/app/engine_classes.h"
#include "platform/render/camera.h"
#include "platform/render/lights.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/registration.h"

namespace pipkin {

void RegisterRenderClasses() {
  Register<Material>("Material");
  Register<Model>("Model");
  Register<Texture>("Texture");

  Register<Atmosphere>("Atmosphere");
  Register<Camera>("Camera");
  Register<MeshRenderer>("MeshRenderer");
  Register<PointLight>("PointLight");
  Register<SkinnedRenderer>("SkinnedRenderer");
  Register<SpriteRenderer>("SpriteRenderer");
  Register<Sun>("Sun");

  // This is a key of the object itself, not a component. The handler reads the value as a
  // reference to a model, and when that comes out null the object is left as it was.
  RegisterObjectKey("model", [](SceneObject& object, const DataNode& value) {
    Ref<Model> model;
    ReadValue(model, value, {});
    if (model) model->AddTo(object);
  });
}

}  // namespace pipkin
