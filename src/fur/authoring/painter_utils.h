#pragma once

#include <string>

#include "platform/scene/scene_object.h"

namespace pipkin {
class Material;
class Mesh;
}  // namespace pipkin

namespace pipkin::TuftwickGroomingTool {

struct MeshProperties;

namespace PainterUtils {

// Null unless the object has just one kind of mesh renderer, plain or skinned.
Mesh* getMeshWithoutTransform(const SceneObject& object);
// Among the children of `parent` or, when that is null, anywhere in the scene.
SceneObject* findExistingFurObject(const std::string& name, const SceneObject* parent);

}  // namespace PainterUtils

// What the brush's circle is drawn with. Placing and drawing it is up to whoever hosts the tool.
class SceneDisk : public Component {
 public:
  // An inactive object that has one.
  static SceneObject* createDisk(const std::string& name);

  Ref<Mesh> disk;
  Ref<Material> material;

  // Gives it the quad and the circle's material.
  void reset();
  // Does nothing: the host knows how it wants the circle to look.
  void setup(const MeshProperties& /*hit*/, float /*size*/, float /*falloffBrushDiscSize*/,
             float /*fillOpacity*/) {}
};

}  // namespace pipkin::TuftwickGroomingTool
