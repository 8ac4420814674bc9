/*
 * A jump is an upward fall vector plus a timer that runs down while the character lives. The next
 * one needs that timer spent and ground underfoot.
 */
#include "world/player/player_character_jump.h"

#include "platform/scene/clock.h"

namespace pipkin::Thornmere {

void PlayerCharacterJump::OnFrame() {
  if (character->IsLive()) jump_timer -= Clock::FrameTime();
}

void PlayerCharacterJump::Jump() {
  if (IsJumping() || !character->IsGrounded() || character->IsDoingAction()) return;
  if (character->IsRiding() || character->IsSwimming()) return;
  character->SetFallVect(kUp * jump_power);
  jump_timer = jump_duration;
  onJump.Raise();
}

}  // namespace pipkin::Thornmere
