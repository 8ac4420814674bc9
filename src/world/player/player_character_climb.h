#pragma once

#include "world/player/player_character.h"

namespace pipkin::Thornmere {

class Ladder;

// Holds the character to a ladder, where forward is up and a tap on a floor heads for that floor's height.
class PlayerCharacterClimb : public PlayerCompanion {
 public:
  float climb_speed = 2.0f;
  float climb_offset = 0.5f;  // From the ladder.
  SERIALISED(climb_speed, climb_offset);

  // On the side where the character stands, unless only the other is free.
  void Climb(Ladder* ladder);
  // Lets go where it is, or steps off over the top.
  void StopClimb();
  void StopClimbTop();
  void OnClickFloor(const Vec3& pos);

  bool IsClimbing() const { return climbing; }
  bool IsMoving() const;

  void OnStart() override;
  void OnFrame() override;

 private:
  float WantedSpeed();
  void SetLadder(Ladder* ladder);
  void HoldToLadder(float height);
  void CheckEnds();

  Ref<Ladder> climb_ladder;
  bool climbing = false;
  Vec3 move_vect;
  Vec3 current_offset;  // From the ladder to the character.
  bool auto_move = false;
  float auto_move_height = 0.0f;
  float climb_timer = 0.0f;  // Since it last got on or off.
};

}  // namespace pipkin::Thornmere
