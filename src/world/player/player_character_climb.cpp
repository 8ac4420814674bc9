/*
 * Carries a character up and down a ladder in place of its normal movement. Climb picks a side,
 * turns movement off and records the ladder; from then on OnFrame works out a speed, sets the
 * position from the ladder plus a fixed sideways offset, and lets CheckEnds decide whether to let
 * go. StopClimb hands movement back, so each way off the ladder goes through it.
 */
#include "world/player/player_character_climb.h"

#include "platform/scene/clock.h"
#include "world/objects/ladder.h"
#include "world/player/player_controls.h"
#include "world/player/player_controls_mouse.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kSettleSeconds = 0.5f;  // After getting on or off, before a button can undo that.
constexpr float kLeastSpeed = 0.1f;
constexpr float kHeightTolerance = 0.1f;
constexpr float kOvershoot = 1.0f;  // Past a tapped floor, so that the climb reaches the end of the ladder.

}  // namespace

void PlayerCharacterClimb::OnStart() {
  if (PlayerControlsMouse* mouse = PlayerControlsMouse::Get()) {
    mouse->onClickFloor.Join(this, &PlayerCharacterClimb::OnClickFloor);
  }
}

void PlayerCharacterClimb::Climb(Ladder* ladder) {
  if (!ladder || !character->IsMovementEnabled() || climb_timer <= kSettleSeconds) return;
  character->StopMove();
  character->DisableMovement();

  Vec3 side = ladder->GetOffsetDir(Owner().Position());
  // With both sides blocked the character keeps its own side.
  if (ladder->IsSideBlocked(side) && !ladder->IsSideBlocked(-side)) side = -side;
  current_offset = Normalised(side) * climb_offset;
  SetLadder(ladder);

  HoldToLadder(Owner().Position().y + current_offset.y);
  Owner().SetRotation(Facing(-current_offset));
}

// Serves both getting on and, with null, getting off; either way a tapped destination is dropped
// and the settle time starts again.
void PlayerCharacterClimb::SetLadder(Ladder* ladder) {
  climb_ladder = ladder;
  climbing = ladder;
  auto_move = false;
  climb_timer = 0.0f;
}

void PlayerCharacterClimb::OnFrame() {
  climb_timer += Clock::FrameTime();
  if (!climbing) return;
  // The ladder went away under the climber: climbing is still true, so StopClimb can give movement
  // back.
  if (!climb_ladder) return StopClimb();

  move_vect = kUp * WantedSpeed();
  HoldToLadder(Owner().Position().y + move_vect.y * Clock::FrameTime());
  CheckEnds();
}

float PlayerCharacterClimb::WantedSpeed() {
  const PlayerControls& controls = character->Controls();
  if (controls.IsMoving()) {
    auto_move = false;
    return controls.GetMove().z * climb_speed;
  }
  const float to_go = auto_move_height - Owner().Position().y;
  return auto_move && std::abs(to_go) > kHeightTolerance ? Sign(to_go) * climb_speed : 0.0f;
}

void PlayerCharacterClimb::HoldToLadder(float height) {
  Owner().SetPosition(WithY(climb_ladder->Owner().Position() + current_offset, height));
  character->FaceTorward(Owner().Position() - current_offset);
}

void PlayerCharacterClimb::CheckEnds() {
  const PlayerControls& controls = character->Controls();
  const Bounds bounds = climb_ladder->GetBounds();
  const float height = Owner().Position().y;

  const bool lets_go = (controls.IsPressAction() || controls.IsPressJump()) && climb_timer > kSettleSeconds;
  // Moving down is required, or a character that gets on while standing on the ground would be let
  // go at once.
  const bool at_foot = move_vect.y < -kLeastSpeed && (character->IsGrounded() || height < bounds.min.y);
  if (lets_go || at_foot) {
    StopClimb();
  } else if (move_vect.y > kLeastSpeed && height > bounds.max.y) {
    StopClimbTop();
  }
}

void PlayerCharacterClimb::OnClickFloor(const Vec3& pos) {
  if (!climbing) return;
  const float height = Owner().Position().y;
  auto_move = true;
  // From height 2, a tap at 5 aims for 6 and a tap at 0 aims for -1.
  auto_move_height = pos.y == height ? height : pos.y + Sign(pos.y - height) * kOvershoot;
}

void PlayerCharacterClimb::StopClimb() {
  if (!climbing) return;
  SetLadder(nullptr);
  character->EnableMovement();
  character->StopMove();
  character->FaceTorward(Owner().Position() - current_offset);
}

void PlayerCharacterClimb::StopClimbTop() {
  if (!climbing) return;
  // Kept aside because StopClimb clears climb_ladder.
  const Ladder* ladder = climb_ladder;
  StopClimb();
  if (ladder) Owner().Move(Facing(-ladder->GetOffsetDir(Owner().Position())) * ladder->top_jump_offset);
}

bool PlayerCharacterClimb::IsMoving() const { return Length(move_vect) > kLeastSpeed; }

}  // namespace pipkin::Thornmere
