/*
 * Runs a tameable creature as a state machine: OnFrame advances state_timer and calls the handler
 * of the current state, and ChangeState restarts that timer. Following turns into attacking or
 * digging when LookForWork finds a target. StopAction leads back to Idle and clears the targets,
 * the order flag and the wish to follow. The master's id is held in master_player and stored in
 * PlayerData, from which OnStart restores it before it resumes following.
 */
#include "world/creatures/pet.h"

#include "platform/animation/animator.h"
#include "world/creatures/senses.h"
#include "world/objects/dig_spot.h"
#include "world/objects/object_tools.h"
#include "world/player/player_character.h"

namespace pipkin::Thornmere {
namespace {

constexpr char kMasterTag[] = "master";

constexpr float kSecondsBeforeFollowing = 2.0f;
constexpr float kSecondsBetweenWanders = 5.0f;
constexpr float kLeastWanderRange = 0.1f;
constexpr float kPettingSeconds = 2.0f;

constexpr float kDigReach = 1.0f;
constexpr float kDigSeconds = 1.0f;
constexpr float kDigPatience = 10.0f;  // Seconds.
constexpr float kHighestPrey = 10.0f;

}  // namespace

void Pet::OnCreate() {
  if (!TakeCharacter()) return;
  character->FaceAtRandom();
  character->onAttack.Join(this, [this] {
    Animate("Attack");
    onAttack.Raise();
  });
  character->onDamaged.Join(this, [this] { onDamaged.Raise(); });
  character->onDeath.Join(this, [this] {
    // Comes before the event, so that listeners of onDeath already see the state Dead.
    ChangeState(PetState::Dead);
    Animate("Death");
    onDeath.Raise();
  });
}

void Pet::OnStart() {
  const PlayerData& game = *PlayerData::Get();
  if (game.IsObjectRemoved(GetUID())) return Owner().Destroy();
  if (const std::string key = GetSubUID(kMasterTag); game.HasCustomInt(key))
    master_player = game.GetCustomInt(key);
  Follow();
}

void Pet::OnFrame() {
  if (IsWorldPaused() || state == PetState::Dead || character->IsBuilding()) return;
  state_timer += Clock::FrameTime();
  // These tests are not exclusive: a handler may change the state, and a later line then acts on
  // it in the same frame. Idle can pass to KeepUp that way, and KeepUp to Dig or Fight.
  if (state == PetState::Idle) Idle();
  if (state == PetState::Follow) KeepUp();
  if (state == PetState::Dig) Dig();
  if (state == PetState::Attack) Fight();
  if (state == PetState::MoveTo && character->HasReachedMoveTarget()) StopAction();
  if (state == PetState::Pet && state_timer > kPettingSeconds)
    ChangeState(HasMaster() ? PetState::Follow : PetState::Idle);
  if (animator) animator->SetSwitch("Move", IsMoving());
}

void Pet::Idle() {
  if (state_timer > kSecondsBeforeFollowing && follow && HasMaster()) {
    ChangeState(PetState::Follow);
  } else if (state_timer > kSecondsBetweenWanders && wander_range > kLeastWanderRange) {
    // Restarting between -1 and 1 puts the next wander 4 to 6 seconds away instead of exactly 5.
    state_timer = Stagger();
    character->MoveTo(Owner().Position() + RandomOffset(0.0f, wander_range));
  }
  if (character->IsStuck()) character->Stop();
}

void Pet::KeepUp() {
  // GetMaster() cannot be null here, since PlayerIsFar is true only for a master who is present.
  if (!IsMoving() && PlayerIsFar(follow_range)) character->Follow(&GetMaster()->Owner());
  if (!follow) return ChangeState(PetState::Idle);
  if (!PlayerIsFar(detect_range)) LookForWork();
}

void Pet::LookForWork() {
  if (!can_attack && !can_dig) return;
  const Vec3 pos = Owner().Position();
  // The first match in the list's order is taken, not the nearest one.
  for (const Selectable* other : Selectable::GetAllActive()) {
    if (&other->Owner() == &Owner() || Distance(pos, other->GetPosition()) >= detect_range) continue;
    Destructible* foe = other->GetDestructible();
    if (can_attack && foe && foe->attack_group == AttackGroup::Enemy && !foe->required_item)
      return StartAttack(*foe);
    if (can_dig && other->Sibling<DigSpot>()) {
      ChangeState(PetState::Dig);
      attack_target = nullptr;
      action_target = &other->Owner();
      return character->MoveTo(other->GetPosition());
    }
  }
}

void Pet::Dig() {
  if (!action_target || state_timer > kDigPatience) return StopAction();
  // Dig runs every frame, so a running routine must not be started again. The patience above goes
  // on counting while it walks and digs.
  if (digging.Running() || Distance(Owner().Position(), action_target->Position()) >= kDigReach) return;
  character->Stop();
  character->FaceTorward(action_target->Position());
  Animate("Dig");
  digging = After(kDigSeconds, [this] {
    // The spot is looked up again after the wait, as it may have gone in the meantime.
    if (auto* spot = action_target ? action_target->Find<DigSpot>() : nullptr) spot->Dig();
    StopAction();
  });
}

void Pet::StartAttack(Destructible& target) {
  ChangeState(PetState::Attack);
  attack_target = &target;
  action_target = nullptr;
  character->Attack(&target);
}

void Pet::Fight() {
  if (!attack_target || attack_target->IsDead()) return StopAction();
  const Vec3 offset = attack_target->Owner().Position() - Owner().Position();
  // By default an unforced fight ends after 10 seconds, once the foe is more than 5 away or the
  // master more than 10. An order rules out tiring, but the height limit below still applies.
  const bool tired = !force_action && state_timer > action_duration;
  const bool strayed = Length(offset) > detect_range || PlayerIsFar(2.0f * detect_range);
  if ((tired && strayed) || offset.y > kHighestPrey) StopAction();
}

void Pet::TamePet(PlayerCharacter* player) {
  if (!player || !character->data || HasMaster() || !HasUID() || IsDead()) return;
  PetPet();
  // Has to follow PetPet, whose StopAction clears this flag. When the petting is over, OnFrame
  // switches to Follow, and KeepUp would drop to Idle without it.
  follow = true;
  character->Adopt();
  SetMaster(player->player_id);
  PlayerCharacterData::Get(master_player)->AddPet(GetUID(), character->data->id);
}

void Pet::UntamePet() {
  if (!HasMaster() || !HasUID()) return;
  StopAction();
  // The record is found through master_player, so it must be removed before SetMaster overwrites
  // that id.
  PlayerCharacterData::Get(master_player)->RemovePet(GetUID());
  SetMaster(kNoMaster);
}

void Pet::SetMaster(int player_id) {
  master_player = player_id;
  // The -1 of an untamed pet is stored too, and HasMaster still reads it as no master after
  // loading.
  PlayerData::Get()->SetCustomInt(GetSubUID(kMasterTag), player_id);
}

void Pet::Follow() {
  if (!HasMaster()) return;
  StopAction();
  follow = true;
  ChangeState(PetState::Follow);
}

void Pet::PetPet() {
  StopAction();
  ChangeState(PetState::Pet);
  Animate("Pet");
}

void Pet::AttackTarget(Destructible* target) {
  if (!target) return;
  force_action = true;
  StartAttack(*target);
}

void Pet::MoveToTarget(const Vec3& pos) {
  force_action = true;
  attack_target = nullptr;
  action_target = nullptr;
  ChangeState(PetState::MoveTo);
  character->MoveTo(pos);
}

void Pet::StopAction() {
  character->Stop();
  force_action = follow = false;
  attack_target = nullptr;
  action_target = nullptr;
  ChangeState(PetState::Idle);
}

void Pet::ChangeState(PetState new_state) {
  // Death is final: no later order or StopAction can replace it.
  if (state == PetState::Dead) return;
  // Whatever comes between it and a half-dug hole, the hole is given up.
  StopRoutine(digging);
  state = new_state;
  state_timer = 0.0f;
}

PlayerCharacter* Pet::GetMaster() const {
  return HasMaster() ? PlayerCharacter::Get(master_player) : nullptr;
}

// False when there is no master in the scene, so an absent master counts as near.
bool Pet::PlayerIsFar(float distance) const {
  const PlayerCharacter* master = GetMaster();
  return master && Distance(Owner().Position(), master->Owner().Position()) > distance;
}

}  // namespace pipkin::Thornmere
