#pragma once

#include "platform/scene/per_run.h"
#include "platform/scene/scene_object.h"

namespace pipkin::runner {

// The thrown ball. It breaks the first barrel or pot ahead of it, and bursts on anything solid.
class ShurikenController : public Component {
 public:
  // Where the last of each was broken.
  static inline PerRun<Vec3> brokenBarrrel, brokenPot;
  static inline PerRun<bool> isShurikenTouches;

  float speed = 0.0f;
  Ref<SceneObject> particalEffect;
  Vec3 rayOffset;
  SERIALISED(speed, particalEffect, rayOffset);

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnContactBegin(const Contact& contact) override;
  void OnViewExit() override { Owner().Destroy(); }
  void Break(SceneObject& target, std::string_view counter);
};

}  // namespace pipkin::runner
