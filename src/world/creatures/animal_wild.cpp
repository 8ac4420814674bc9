/*
 * Drives a Character through a small state machine. It wanders until a look around finds a threat,
 * stays alert for the reaction time, then flees or fights, and returns to wandering when it has
 * had enough or the target is gone. OnFrame advances the state, while a slower pulse does the
 * costly looking. Damage and scripted orders skip the alert and go straight to Engage. ChangeState
 * zeroes the timer by which these waits are measured, and lets nothing leave Dead.
 */
#include "world/creatures/animal_wild.h"

#include "platform/animation/animator.h"
#include "world/creatures/lure.h"
#include "world/creatures/senses.h"
#include "world/objects/object_tools.h"
#include "world/player/player_character.h"

namespace pipkin::Thornmere {
namespace {

// It thinks while the camera is within twice its own sight, or this share of the range at which it sleeps.
constexpr float kThinkingShare = 0.8f;
constexpr float kSecondsBeforeRetarget = 1.0f;
// Being hurt does not change a mind that was made up less than this long ago.
constexpr float kSecondsOfResolve = 2.0f;

// Below the first it aims around the lure itself instead of half way there; at the second it starts afresh.
constexpr float kHookedInterest = 4.0f;
constexpr float kSpentInterest = 0.2f;
constexpr float kNearestToLure = 1.0f;

}  // namespace

void AnimalWild::OnCreate() {
  if (!TakeCharacter()) return;
  start_pos = Owner().Position();
  // Spreads out the pulses of animals created together, so that they do not all look around in the
  // same frame.
  update_timer.seconds = Stagger();
  if (wander != WanderBehavior::None) character->FaceAtRandom();
}

void AnimalWild::OnStart() {
  character->onAttack.Join(this, [this] {
    Animate("Attack");
    onAttack.Raise();
  });
  Destructible* destruct = character->GetDestructible();
  if (!destruct) return;
  destruct->onDamagedByPlayer.Join(this, [this](PlayerCharacter& player) { OnHurtBy(&player, nullptr); });
  destruct->onDamagedByCharacter.Join(
      this, [this](Character& other) { OnHurtBy(nullptr, other.GetDestructible()); });
  destruct->onDamaged.Join(this, [this] {
    onDamaged.Raise();
    Animate("Damaged");
  });
  destruct->onDeath.Join(this, [this] {
    // Comes before the event, so that listeners already see a dead animal and a StopAction from
    // them cannot bring it back to wandering.
    ChangeState(AnimalState::Dead);
    onDeath.Raise();
    Animate("Death");
  });
}

void AnimalWild::OnPhysicsStep() {
  if (IsWorldPaused()) return;
  const Selectable* selectable = character->GetSelectable();
  // Only an animal that stands still may stop thinking, so walks, flights and fights are finished
  // however far the camera is. With a detect_range of 5 and an active_range of 50, an idle one
  // thinks while the camera is within 40, the larger of 10 and 40.
  const bool idle = (state == AnimalState::Wander || state == AnimalState::Dead) && !IsMoving();
  is_active =
      !idle || !selectable ||
      selectable->IsNearCamera(std::max(2.0f * detect_range, kThinkingShare * selectable->active_range));
}

void AnimalWild::OnFrame() {
  const bool paused = IsWorldPaused();
  // Comes before the return, so that the pose freezes with a pause and moves again after it, for
  // the dead too.
  if (animator) animator->SetEnabled(!paused);
  if (paused || state == AnimalState::Dead || behavior == AnimalBehavior::None || !is_active) return;
  if (character->IsBuilding()) return;

  state_timer += Clock::FrameTime();
  // MoveTo is left out because MoveToTarget has already chosen between walking and running.
  if (state != AnimalState::MoveTo) is_running = state == AnimalState::Escape || state == AnimalState::Attack;
  character->move_speed = is_running ? run_speed : wander_speed;

  // The order matters: the check for a lost target stands ahead of StayAlert and HasHadEnough,
  // which use the target without asking. MoveTo is exempt, since it needs no target.
  if (state == AnimalState::Wander) {
    Wander();
  } else if (state != AnimalState::MoveTo && !GetTarget()) {
    // What it watched, fled or fought is gone. It calms down, and looks about again from the next frame.
    return StopAction();
  } else if (state == AnimalState::Alerted) {
    StayAlert();
  } else if (HasHadEnough()) {
    StopAction();
  }
  if (update_timer.Beats(kLookInterval, kLookJitter)) SlowUpdate();

  if (!animator) return;
  animator->SetSwitch("Move", IsMoving());
  animator->SetSwitch("Run", IsRunning());
}

void AnimalWild::Wander() {
  // The timer starts at kLongAgo, so a new animal sets off without waiting out the default
  // interval of 10. After a fight or flight it waits the whole interval.
  if (state_timer > wander_interval && wander != WanderBehavior::None) {
    state_timer = Stagger();
    character->MoveTo(FindWanderTarget());
  }
  if (character->IsStuck()) character->Stop();
}

Vec3 AnimalWild::FindWanderTarget() {
  const Vec3 pos = Owner().Position();
  const Lure* lure = Lure::GetNearestInRange(pos);
  if (!lure)
    return (wander == WanderBehavior::WanderFar ? pos : start_pos) + RandomOffset(0.0f, wander_range);

  const Vec3 bait = lure->Owner().Position();
  // A fresh interest of 8 aims half way to the bait with a radius of 8, then of 4. At 2 it aims
  // around the bait itself, and from 1 down the radius stays at 1. After 0.25 the halved value
  // falls below kSpentInterest, and the next wander begins at 8 again.
  const Vec3 centre = lure_interest < kHookedInterest ? bait : pos + Flat(bait - pos) * 0.5f;
  const float radius = Clamp(lure_interest, kNearestToLure, wander_range);
  lure_interest *= 0.5f;
  if (lure_interest <= kSpentInterest) lure_interest = kFreshLureInterest;
  return centre + RandomOffset(radius, radius);
}

void AnimalWild::StayAlert() {
  character->FaceTorward(GetTarget()->Position());
  if (state_timer > reaction_time) ReactToThreat();
}

// Of fleeing, fighting or going where it was sent.
bool AnimalWild::HasHadEnough() const {
  // Asked before force_action, which MoveToTarget sets too; otherwise an ordered walk would never
  // end by arriving.
  if (state == AnimalState::MoveTo) return character->HasReachedMoveTarget();
  const SceneObject* target = GetTarget();
  if (force_action || state_timer <= action_duration) return false;
  const Vec3 pos = Owner().Position();
  // Flight ends by level distance alone, so height does not count. A fight ends when the target is
  // beyond detect_range or the animal has strayed that far from where it began.
  if (state == AnimalState::Escape) return Length(Flat(target->Position() - pos)) > detect_range;
  return behavior != AnimalBehavior::VeryAggressive &&
         (Distance(pos, target->Position()) > detect_range || Distance(pos, start_pos) > detect_range);
}

void AnimalWild::SlowUpdate() {
  // The passive behaviours are missing because they react only to being hurt.
  const bool watchful = behavior == AnimalBehavior::Escape || behavior == AnimalBehavior::Aggressive ||
                        behavior == AnimalBehavior::VeryAggressive;
  if (state == AnimalState::Wander && watchful) {
    DetectThreat(detect_range);
    if (!GetTarget()) return;
    character->Stop();
    ChangeState(AnimalState::Alerted);
  } else if (state == AnimalState::Attack && character->IsStuck() && !character->IsAttacking() &&
             state_timer > kSecondsBeforeRetarget) {
    // Stuck and not in mid-strike, it looks for a target in sight, and attacks the old one again
    // if it finds none. Engaging zeroes state_timer, which spaces out these retries and starts
    // action_duration afresh.
    DetectThreat(detect_range);
    ReactToThreat();
  }
}

void AnimalWild::DetectThreat(float range) {
  const Vec3 pos = Owner().Position();
  const auto consider = [&](const Vec3& at, PlayerCharacter* player, Destructible* other) {
    if (Distance(pos, at) >= range || !IsInSight(Owner(), at, detect_angle, detect_360_range)) return;
    // Narrowing the range makes the nearest win: after a player at 4, a creature at 3 replaces it
    // but one at 4 does not. Players go first and so win ties.
    range = Distance(pos, at);
    SetTarget(player, other);
  };
  for (PlayerCharacter* player : PlayerCharacter::GetAll())
    consider(player->Owner().Position(), player, nullptr);
  for (const Selectable* other : Selectable::GetAllActive()) {
    if (IsThreat(*other)) consider(other->GetPosition(), nullptr, other->GetDestructible());
  }
}

bool AnimalWild::IsThreat(const Selectable& other) const {
  const Destructible* theirs = other.GetDestructible();
  if (!theirs || &other.Owner() == &Owner()) return false;
  if (HasEscapeBehavior()) return IsPredatorOf(other, *character);
  const bool rival =
      theirs->attack_group == AttackGroup::Enemy && !AreTeamMates(theirs, character->GetDestructible());
  return HasAttackBehavior() && (rival || theirs->attack_group == AttackGroup::Ally);
}

void AnimalWild::ReactToThreat() {
  if (!GetTarget() || IsDead()) return;
  // No behaviour is in both groups, so at most one of these two lines engages.
  if (HasAttackBehavior()) Engage(AnimalState::Attack);
  if (HasEscapeBehavior()) Engage(AnimalState::Escape);
}

void AnimalWild::Engage(AnimalState reaction) {
  ChangeState(reaction);
  if (reaction == AnimalState::Escape) return character->Escape(GetTarget());
  player_target ? character->Attack(player_target.Get()) : character->Attack(attack_target.Get());
}

void AnimalWild::OnHurtBy(PlayerCharacter* player, Destructible* other) {
  // A new animal has its timer at kLongAgo and so reacts to the first blow at once.
  if (IsDead() || state_timer < kSecondsOfResolve) return;
  SetTarget(player, other);
  ReactToThreat();
}

void AnimalWild::AttackTarget(PlayerCharacter* target) { Order(AnimalState::Attack, target, nullptr); }
void AnimalWild::AttackTarget(Destructible* target) { Order(AnimalState::Attack, nullptr, target); }
void AnimalWild::EscapeTarget(PlayerCharacter* target) { Order(AnimalState::Escape, target, nullptr); }
void AnimalWild::EscapeTarget(Destructible* target) { Order(AnimalState::Escape, nullptr, target); }

void AnimalWild::Order(AnimalState reaction, PlayerCharacter* player, Destructible* other) {
  if (!player && !other) return;
  SetTarget(player, other);
  // Stays set until StopAction, so neither time nor distance ends the ordered fight or flight.
  force_action = true;
  Engage(reaction);
}

void AnimalWild::MoveToTarget(const Vec3& pos, bool run) {
  is_running = run;
  force_action = true;
  ChangeState(AnimalState::MoveTo);
  character->MoveTo(pos);
}

void AnimalWild::StopAction() {
  character->Stop();
  is_running = force_action = false;
  SetTarget(nullptr, nullptr);
  ChangeState(AnimalState::Wander);
}

void AnimalWild::ChangeState(AnimalState new_state) {
  if (state == AnimalState::Dead) return;
  state = new_state;
  state_timer = 0.0f;
  // Any change of state makes the next lure start from the wide aim again.
  lure_interest = kFreshLureInterest;
}

void AnimalWild::SetTarget(PlayerCharacter* player, Destructible* other) {
  // Callers pass at most one of the two, and writing both clears the other kind, so a player and a
  // creature are never targets together.
  player_target = player;
  attack_target = other;
}

SceneObject* AnimalWild::GetTarget() const {
  if (player_target) return &player_target->Owner();
  return attack_target ? &attack_target->Owner() : nullptr;
}

bool AnimalWild::HasAttackBehavior() const {
  return behavior == AnimalBehavior::PassiveDefense || behavior == AnimalBehavior::Aggressive ||
         behavior == AnimalBehavior::VeryAggressive;
}

bool AnimalWild::HasEscapeBehavior() const {
  return behavior == AnimalBehavior::Escape || behavior == AnimalBehavior::PassiveEscape;
}

}  // namespace pipkin::Thornmere
