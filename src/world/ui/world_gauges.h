#pragma once

#include "platform/scene/scene_object.h"

namespace pipkin {
class UiGroup;
class UiImage;
}  // namespace pipkin

// Gauges that stand in the world, turned toward the camera, and destroy their own object when they are done.
namespace pipkin::Thornmere {

class Destructible;

// Shows while its target is damaged.
class HPBar : public Component {
 public:
  Ref<UiImage> fill;
  Ref<Destructible> target;
  SERIALISED(fill, target);

  void OnStart() override;
  void OnFrame() override;

 private:
  void Draw(float share);

  Ref<UiGroup> canvas_group;
};

// Fills while something takes its time. It goes on when the game is paused.
class ActionProgress : public Component {
 public:
  Ref<UiImage> fill;
  float duration = 0.0f;  // Seconds.
  bool manual = false;    // It shows `manual_value`, 0 to 1, and stays until it is destroyed.
  float manual_value = 0.0f;
  SERIALISED(fill, duration, manual, manual_value);

  void OnFrame() override;

 private:
  float timer = 0.0f;
};

}  // namespace pipkin::Thornmere
