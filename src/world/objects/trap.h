#pragma once

#include "platform/scene/scene_object.h"

namespace pipkin::Thornmere {

class Character;
class GroupData;

// Springs on a creature that walks into its trigger, at the cost of one use of its construction. Every trap
// is armed when its scene starts.
class Trap : public Component {
 public:
  int damage = 50;
  Ref<GroupData> target_group;  // Without it, any creature.
  Ref<SceneObject> active_model;
  Ref<SceneObject> triggered_model;
  SERIALISED(damage, target_group, active_model, triggered_model);

  // Arms it again.
  void Activate();
  bool IsActive() const { return !triggered; }

  void OnStart() override { SetSprung(false); }
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void Trigger(Character& victim);
  void SetSprung(bool sprung);

  bool triggered = false;
  float trigger_timer = 0.0f;  // Seconds since it was armed.
};

}  // namespace pipkin::Thornmere
