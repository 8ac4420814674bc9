#pragma once

#include "platform/scene/scene_object.h"

// How the home animal chooses its coat: grown fur, a pre-made one, or none.
namespace pipkin {

class SkinnedRenderer;
namespace TuftwickGroomingTool {
class FurRenderer;
}

// On a device that can run the fur's kernels, swaps the pre-made coat for grown fur.
class PlayerSkin : public Component {
 public:
  Ref<TuftwickGroomingTool::FurRenderer> FurRend;
  Ref<SceneObject> FurMesh;
  SERIALISED(FurRend, FurMesh);

  void OnStart() override;
};

// Shows the furred animal from shader level 45 on, and the plain one below.
class FurSetting : public Component {
 public:
  Ref<SceneObject> FurObj;
  Ref<SceneObject> StandardObj;
  SERIALISED(FurObj, StandardObj);

  void OnStart() override;
};

// Makes this object's skinned renderer, such as a pre-made coat's, move with a body and vanish with it.
class SecondSkin : public Component {
 public:
  Ref<SkinnedRenderer> body;
  SERIALISED(body);

  void OnCreate() override;
  void OnLateFrame() override;

 private:
  Ref<SkinnedRenderer> coat;
};

}  // namespace pipkin
