#pragma once

#include "world/player/player_character.h"

namespace pipkin::Thornmere {

// Lets the character jump: it rises at a steady speed for a moment, and then gravity takes over.
class PlayerCharacterJump : public PlayerCompanion {
 public:
  float jump_power = 10.0f;
  float jump_duration = 0.2f;
  SERIALISED(jump_power, jump_duration);

  Event<> onJump;

  // Only from the ground, on foot and when not busy.
  void Jump();
  bool IsJumping() const { return jump_timer > 0.0f; }
  float GetJumpTimer() const { return jump_timer; }

  void OnFrame() override;

 private:
  float jump_timer = 0.0f;
};

}  // namespace pipkin::Thornmere
