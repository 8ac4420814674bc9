#pragma once

#include "platform/scene/scene_object.h"

namespace pipkin {

// Swings its object so that the far end trails behind when it is carried about, and springs back. For things
// that no clip turns. Switched off, the object returns to its rest.
//
//   SpringBone: {tip: [0, -0.5, 0], seconds: 0.1, widest: 25}
class SpringBone : public EngineComponent {
 public:
  Vec3 tip = kDown;       // In the object's own space.
  float seconds = 0.12f;  // About how long the tip takes to catch up.
  float widest = 30.0f;   // Degrees from rest.
  SERIALISED(tip, seconds, widest);

  void OnEnable() override;
  void OnLateFrame() override;
  void OnDisable() override { Owner().SetLocalRotation(rest_); }

 private:
  Quat rest_ = kNoRotation;
  Vec3 trailing_;
  Vec3 velocity_;
};

}  // namespace pipkin
