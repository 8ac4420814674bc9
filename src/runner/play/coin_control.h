#pragma once

#include "platform/scene/per_run.h"
#include "platform/scene/scene_object.h"

namespace pipkin {
class BoxCollider;
}

namespace pipkin::runner {

// A coin. The magnet works by growing every coin's trigger until the runner touches it from afar.
class coinControl : public Component {
 public:
  static inline PerRun<bool> isONMagetPower;

  // What flies to the runner; the coin's own object when absent.
  Ref<SceneObject> coinTrans;
  SERIALISED(coinTrans);

  void MoveToPlayer();
  void resetSize();

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnViewExit() override;
  void OnDisable() override;
  void Grow();

  Ref<BoxCollider> box;
  Vec3 originalScale;
  bool moveToPlayer = false;
};

}  // namespace pipkin::runner
