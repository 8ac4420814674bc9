#pragma once

#include "platform/scene/scene_object.h"
#include "world/core/enumerations.h"

namespace pipkin::Thornmere {

class ItemData;
class PlayerCharacter;

// A point on the player's body where equipment is worn.
class EquipAttach : public Component {
 public:
  EquipSlot slot = EquipSlot::None;
  EquipSide side = EquipSide::Default;
  float scale = 1.0f;
  SERIALISED(slot, side, scale);

  PlayerCharacter* GetCharacter() const;
};

// The model of an equipped item. It follows its point after the animators have had their turn, and ends when
// the point is gone.
class EquipItem : public Component {
 public:
  Ref<ItemData> data;
  // The player's triggers while it is held. An empty one leaves the player's own.
  std::string attack_melee_anim = "Attack";
  std::string attack_ranged_anim = "Shoot";
  bool override_timing = false;  // The next two replace the player's own.
  float attack_windup = 0.7f;    // Seconds before the hit,
  float attack_windout = 0.4f;   // and after it.
  // Parts that follow points of their own, like a pair of shoes.
  Ref<SceneObject> child_left;
  Ref<SceneObject> child_right;
  SERIALISED(data, attack_melee_anim, attack_ranged_anim, override_timing, attack_windup, attack_windout,
             child_left, child_right);

  Ref<EquipAttach> target;
  Ref<EquipAttach> target_left;
  Ref<EquipAttach> target_right;

  PlayerCharacter* GetCharacter() const { return target ? target->GetCharacter() : nullptr; }

  void OnStart() override { start_scale = Owner().LocalScale(); }
  void OnLateFrame() override;

 private:
  Vec3 start_scale = kOne;
};

}  // namespace pipkin::Thornmere
