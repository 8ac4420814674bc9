#pragma once

#include "platform/scene/scene_object.h"

namespace pipkin {
class Sun;
}

namespace pipkin::Thornmere {

// Turns the game's clock and weather into light, and puts far objects to sleep. It goes on during a pause.
class TheRender : public Component {
 public:
  // Null in a scene without a sun.
  Sun* GetDirectionalLight() const;
  float GetLightMult() const;
  // Wakes the selectables near where the camera looks, and puts the others to sleep.
  void SlowUpdate();

  void OnStart() override;
  void OnFrame() override;

 private:
  void EaseLight(float weather_factor, float step);

  Ref<Sun> dir_light;
  Quat start_rot;  // The sun as authored, which is how it stands at noon.
  float update_timer = 0.0f;
};

}  // namespace pipkin::Thornmere
