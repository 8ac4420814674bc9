/*
 * Keeps what the creature is after and carries out following, fleeing and striking. Orders that
 * send it somewhere pass through SetOff, which wipes the previous target, and add their own
 * settings afterwards. Each frame UpdateFollowEscape renews the destination from the target's
 * position, then UpdateAttacking starts a strike when reach and cooldown allow, takes it through
 * windup, hit and end, and repeats the attack order.
 */
#include "platform/audio/sound_clip.h"
#include "world/creatures/character.h"
#include "world/objects/destructible.h"
#include "world/objects/selectable.h"
#include "world/player/player_character.h"
#include "world/player/player_character_combat.h"
#include "world/player/the_audio.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kEscapeLead = 4.0f;  // It runs for a point this far ahead.
// It closes in to this share of its reach, so that a small step does not take its victim out of it.
constexpr float kCloseEnough = 0.8f;
constexpr float kNearestFacedPoint = 0.01f;
constexpr float kSoundRange = 20.0f;  // From the camera.

}  // namespace

void Character::SetOff(const Vec3& destination, SceneObject* new_target) {
  target = new_target;
  attack_target = nullptr;
  attack_player = nullptr;
  move_target = move_target_avoid = destination;
  move_timer = 0.0f;
  is_moving = true;
  // Cleared here, so a caller that wants either flag must set it after this call.
  is_escaping = direct_move = false;
}

void Character::MoveTo(const Vec3& pos) {
  SetOff(pos, nullptr);
  CalculateNavmesh();
}

void Character::DirectMoveTo(const Vec3& pos) {
  SetOff(pos, nullptr);
  direct_move = true;
}

// The point is just one unit away, so the order has to be repeated for it to keep going.
void Character::DirectMoveToward(const Vec3& dir) { DirectMoveTo(Owner().Position() + Normalised(dir)); }

void Character::Follow(SceneObject* leader) {
  if (!leader) return;
  SetOff(leader->Position(), leader);
  CalculateNavmesh();
}

void Character::Escape(SceneObject* threat) {
  if (!threat) return;
  const Vec3 pos = Owner().Position();
  // Mirrors the threat through its own position: with the threat 3 to the east, it sets off for a
  // point 3 to the west.
  SetOff(pos - (threat->Position() - pos), threat);
  is_escaping = true;
}

void Character::Attack(PlayerCharacter* victim) {
  if (!attack_enabled || !victim || victim->IsDead()) return;
  Follow(&victim->Owner());
  // Set after Follow, because SetOff clears both victims.
  attack_player = victim;
}

void Character::Attack(Destructible* victim) {
  if (!attack_enabled || !victim || victim == destruct || !victim->CanBeAttacked()) return;
  Follow(&victim->Owner());
  attack_target = victim;
}

void Character::Stop() {
  SetOff(Owner().Position(), nullptr);
  // SetOff has just marked it as moving; it was called to drop the target and the victims.
  is_moving = is_attacking = false;
  HaltBody();
}

void Character::StopMove() {
  move_target = Owner().Position();
  is_moving = false;
}

void Character::FaceTorward(const Vec3& pos) {
  const Vec3 offset = Flat(pos - Owner().Position());
  // A point almost underfoot gives no usable direction, so the old facing stays.
  if (Length(offset) > kNearestFacedPoint) facing = Normalised(offset);
}

void Character::FaceAtRandom() {
  Owner().SetRotation(FromEuler(0.0f, Random().Float(0.0f, 360.0f), 0.0f));
  facing = Owner().Forward();
}

bool Character::HasReachedMoveTarget(float distance) const {
  return Distance(Owner().Position(), move_target) < distance;
}

SceneObject* Character::GetAttackTarget() const {
  if (attack_player) return &attack_player->Owner();
  return attack_target ? &attack_target->Owner() : nullptr;
}

float Character::GetAttackTargetHitRange() const {
  // Only a Destructible adds its own size; against a player the reach is attack_range alone.
  return attack_range + (attack_target ? attack_target->hit_range : 0.0f);
}

bool Character::IsAttacking() const {
  return HasAttackTarget() && Distance(Owner().Position(), target->Position()) < GetAttackTargetHitRange();
}

void Character::UpdateFollowEscape() {
  // During a strike ContinueStrike holds it in place, and a new destination would pull it away.
  if (!target || is_attacking) return;
  const Vec3 offset = Flat(target->Position() - Owner().Position());
  if (is_escaping) {
    // Renewed each frame, the point stays 4 ahead, beyond the braking distance, so it flees at
    // full pace.
    move_target = Owner().Position() - Normalised(offset) * kEscapeLead;
  } else if (is_moving) {
    move_target = target->Position();
    // With a reach of 1 plus a victim's hit_range of 1, it closes in to 1.6. Without a victim
    // follow_distance decides.
    const bool arrived = GetAttackTarget() ? Length(offset) < kCloseEnough * GetAttackTargetHitRange()
                                           : HasReachedMoveTarget(follow_distance);
    if (arrived) StopMove();
  }
}

void Character::UpdateAttacking() {
  if (!HasAttackTarget()) {
    // The victim went away or attacking was switched off in the middle of a strike.
    if (is_attacking) Stop();
    return;
  }
  // Measured up front, as a listener to onAttack or the Stop below may clear the target.
  const float distance = Distance(Owner().Position(), target->Position());
  if (!is_attacking && attack_timer > attack_cooldown && IsAttacking()) StartAttackStrike();
  // Whoever heard of the strike may have called it off.
  if (is_attacking && target) ContinueStrike();
  if ((attack_target && attack_target->IsDead()) || (attack_player && attack_player->IsDead())) Stop();
  if (distance < kCloseEnough * GetAttackTargetHitRange()) StopMove();
}

void Character::StartAttackStrike() {
  is_attacking = true;
  is_moving = attack_hit = false;
  attack_timer = 0.0f;
  onAttack.Raise();
}

void Character::ContinueStrike() {
  move_target = move_target_avoid = Owner().Position();
  FaceTorward(target->Position());
  // By default the hit falls after 0.5 seconds and the strike ends after 1. The timer then
  // restarts, so the next strike begins a little over 4 seconds after this one did.
  if (!attack_hit && attack_timer > attack_windup) DoAttackStrike();
  if (attack_timer <= attack_duration) return;
  is_attacking = false;
  attack_timer = 0.0f;
  is_moving = true;
  // The victim is passed as a plain pointer, so it survives SetOff clearing the field it came
  // from.
  attack_target ? Attack(attack_target.Get()) : Attack(attack_player.Get());
}

void Character::DoAttackStrike() {
  // Marked whether or not it lands, so a strike gets a single try.
  attack_hit = true;
  // Reach is tested again, so a victim that backed off during the windup is spared; the sound
  // plays regardless.
  if (IsAttacking()) {
    if (attack_target) {
      attack_target->TakeDamage(*this, attack_damage);
    } else {
      attack_player->Combat()->TakeDamage(attack_damage);
    }
  }
  if (selectable && selectable->IsNearCamera(kSoundRange))
    TheAudio::SFX("character", attack_audio, TheAudio::kEffectVolume);
}

}  // namespace pipkin::Thornmere
