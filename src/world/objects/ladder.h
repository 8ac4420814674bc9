#pragma once

#include "platform/math/shapes.h"
#include "platform/scene/scene_object.h"

namespace pipkin::Thornmere {

class PlayerCharacter;

// Using it starts a climb. Its origin is at its foot, and it can be climbed from in front and from behind.
class Ladder : public Component {
 public:
  Vec3 top_jump_offset;  // Where a climber steps off at the top, as seen by the climber.
  SERIALISED(top_jump_offset);

  void ClimbLadder(PlayerCharacter& character);

  Bounds GetBounds() const;
  // How far in front of it or behind it a point is, as a vector.
  Vec3 GetOffsetDir(const Vec3& player_pos) const;
  // These are as they were at its start.
  bool IsSideBlocked(const Vec3& dir) const;
  bool IsFrontBlocked() const { return front_blocked; }
  bool IsBackBlocked() const { return back_blocked; }

  void OnCreate() override;
  void OnStart() override;

 private:
  Ref<Collider> collide;
  bool front_blocked = false;
  bool back_blocked = false;
};

}  // namespace pipkin::Thornmere
