/*
 * Holds the model of worn equipment, and its separate left and right parts, to their attach points
 * on the body in each late frame.
 */
#include "world/objects/equip_item.h"

#include "world/player/player_character.h"

namespace pipkin::Thornmere {

PlayerCharacter* EquipAttach::GetCharacter() const {
  return Owner().FindInParents<PlayerCharacter>(Search::AlsoInactive);
}

void EquipItem::OnLateFrame() {
  if (!target) return Owner().Destroy();
  const auto attach = [this](SceneObject* part, const EquipAttach* point) {
    if (!part || !point) return;
    part->SetPose(point->Owner().Position(), point->Owner().Rotation());
    // Starts from the unscaled size each time, or the factor would build up frame by frame.
    part->SetLocalScale(start_scale * point->scale);
  };
  attach(&Owner(), target);
  attach(child_right, target_right);
  attach(child_left, target_left);
}

}  // namespace pipkin::Thornmere
