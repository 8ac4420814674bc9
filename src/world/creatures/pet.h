#pragma once

#include "platform/scene/event.h"
#include "world/creatures/mind.h"

namespace pipkin::Thornmere {

class Destructible;
class PlayerCharacter;

enum class PetState { Idle = 0, Follow = 2, Attack = 5, Dig = 8, Pet = 10, MoveTo = 15, Dead = 20 };

// The mind of a creature that can be tamed, in place of AnimalWild. While it follows its master it looks for
// work, and when that is done it stays until it is called again. It sets the animator's "Move" and fires
// "Attack", "Dig", "Pet" and "Death".
class Pet : public Mind {
 public:
  float follow_range = 3.0f;
  float detect_range = 5.0f;  // How far it looks for work, and how near its master has to be for that.
  float wander_range = 4.0f;
  float action_duration = 10.0f;  // It fights for at least this many seconds.
  bool can_attack = false;
  bool can_dig = false;
  SERIALISED(follow_range, detect_range, wander_range, action_duration, can_attack, can_dig);

  Event<> onAttack;
  Event<> onDamaged;
  Event<> onDeath;
  Event<> onPet;  // For a scene's scripts to raise.

  // It needs a definition and an id. From then on it travels with its master from scene to scene.
  void TamePet(PlayerCharacter* player);
  void UntamePet();
  void Follow();
  void StopFollow() { StopAction(); }
  void PetPet();
  // Orders from a scene's scripts, which it does not give up by itself.
  void AttackTarget(Destructible* target);
  void MoveToTarget(const Vec3& pos);
  // Also ends following.
  void StopAction();
  void ChangeState(PetState new_state);

  PetState GetState() const { return state; }
  bool HasMaster() const { return master_player >= 0; }
  // Null also when the master is not in this scene.
  PlayerCharacter* GetMaster() const;
  bool PlayerIsFar(float distance) const;
  bool IsFollow() const { return follow; }

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  static constexpr int kNoMaster = -1;

  void SetMaster(int player_id);
  void Idle();
  void KeepUp();
  void LookForWork();
  void StartAttack(Destructible& target);
  void Dig();
  void Fight();

  PetState state = PetState::Idle;
  float state_timer = 0.0f;
  int master_player = kNoMaster;
  bool follow = false;
  bool force_action = false;
  Ref<Destructible> attack_target;
  Ref<SceneObject> action_target;  // The spot to dig.
  RoutineHandle digging;
};

}  // namespace pipkin::Thornmere
