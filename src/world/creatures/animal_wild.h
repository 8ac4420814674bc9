#pragma once

#include "platform/scene/event.h"
#include "world/creatures/mind.h"
#include "world/objects/slow_pulse.h"

namespace pipkin::Thornmere {

class Destructible;
class PlayerCharacter;
class Selectable;

enum class WanderBehavior {
  None = 0,
  WanderNear = 10,  // Around where it began.
  WanderFar = 20,   // Around wherever it is.
};

enum class AnimalBehavior {
  None = 0,             // Does nothing, not even wander.
  Escape = 5,           // Flees on sight.
  PassiveEscape = 10,   // Flees when hurt.
  PassiveDefense = 15,  // Fights when hurt.
  Aggressive = 20,      // Attacks on sight, and gives up after a while.
  VeryAggressive = 25,  // Never gives up.
};

enum class AnimalState { Wander = 0, Alerted = 2, Escape = 4, Attack = 6, MoveTo = 10, Dead = 20 };

// The mind of a ground animal, beside its Character. It sets the animator's "Move" and "Run" and fires
// "Attack", "Damaged" and "Death". Times are in seconds.
class AnimalWild : public Mind {
 public:
  WanderBehavior wander = WanderBehavior::WanderNear;
  AnimalBehavior behavior = AnimalBehavior::PassiveEscape;
  float wander_speed = 2.0f;
  float run_speed = 5.0f;
  float wander_range = 10.0f;
  float wander_interval = 10.0f;
  float detect_range = 5.0f;
  float detect_angle = 360.0f;
  float detect_360_range = 1.0f;  // This near, it notices what is behind it too.
  float reaction_time = 0.5f;
  float action_duration = 10.0f;  // It flees or fights for at least this long.
  SERIALISED(wander, behavior, wander_speed, run_speed, wander_range, wander_interval, detect_range,
             detect_angle, detect_360_range, reaction_time, action_duration);

  Event<> onAttack;
  Event<> onDamaged;
  Event<> onDeath;

  // Orders from a scene's scripts, which it does not give up by itself.
  void AttackTarget(PlayerCharacter* target);
  void AttackTarget(Destructible* target);
  void EscapeTarget(PlayerCharacter* target);
  void EscapeTarget(Destructible* target);
  void MoveToTarget(const Vec3& pos, bool run);

  void StopAction();
  void ChangeState(AnimalState new_state);
  // Takes the nearest threat that it can see as its target, and keeps the old one when there is none.
  void DetectThreat(float range);
  void ReactToThreat();

  AnimalState GetState() const { return state; }
  SceneObject* GetTarget() const;
  bool HasAttackBehavior() const;
  bool HasEscapeBehavior() const;
  // One that stands idle far from the camera stops thinking.
  bool IsActive() const { return is_active; }
  bool IsRunning() const { return IsMoving() && is_running; }

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

 private:
  static constexpr float kLongAgo = 99.0f;
  static constexpr float kFreshLureInterest = 8.0f;

  void SetTarget(PlayerCharacter* player, Destructible* other);
  void Engage(AnimalState reaction);
  void Order(AnimalState reaction, PlayerCharacter* player, Destructible* other);
  void Wander();
  // These two while it has a target.
  void StayAlert();
  bool HasHadEnough() const;
  void SlowUpdate();
  Vec3 FindWanderTarget();
  bool IsThreat(const Selectable& other) const;
  void OnHurtBy(PlayerCharacter* player, Destructible* other);

  Vec3 start_pos;

  AnimalState state = AnimalState::Wander;
  float state_timer = kLongAgo;
  Ref<PlayerCharacter> player_target;
  Ref<Destructible> attack_target;
  bool is_running = false;
  bool is_active = false;
  bool force_action = false;
  float lure_interest = kFreshLureInterest;  // How wide of a lure it aims; each wander halves it.
  SlowPulse update_timer;
};

// Mark objects for a scene's author, and do nothing.
class Animal : public Component {};
class AnimalAnim : public Component {};

}  // namespace pipkin::Thornmere
