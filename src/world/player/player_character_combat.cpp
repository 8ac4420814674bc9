/*
 * Runs a player's attacks as timed routines, and takes the damage that comes back. OnFrame counts
 * idle time and, once the auto-attack target is in range and the cooldown has passed, starts
 * AttackRun; a free shot goes through AttackRunNoTarget. Both mark the character busy, wait for
 * the windup and pass a strike to FinishAttack, which repeats it and then frees the character. A
 * strike either hurts the target directly or goes to Shoot, which spends ammunition. TakeDamage
 * lowers the health attribute, while death comes through Kill.
 */
#include "world/player/player_character_combat.h"

#include "platform/audio/sound_clip.h"
#include "platform/scene/clock.h"
#include "world/core/item_data.h"
#include "world/core/player_character_data.h"
#include "world/objects/destructible.h"
#include "world/objects/equip_item.h"
#include "world/objects/projectile.h"
#include "world/objects/selectable.h"
#include "world/player/player_character_attribute.h"
#include "world/player/player_character_inventory.h"
#include "world/player/the_audio.h"
#include "world/player/the_camera.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kAttackUnderWay = -10.0f;  // The attack timer, far from any cooldown.
constexpr float kLeastInterval = 0.01f;
constexpr float kLeastAnimSpeed = 0.01f;
constexpr float kInvulnerable = 0.5f;  // Up to this the bonus only takes its share off each hit.
constexpr float kAimDistance = 10.0f;

// The camera while the player aims with it; otherwise null.
const TheCamera* AimingCamera() {
  const TheCamera* camera = TheCamera::Get();
  return camera && camera->IsFreeRotation() ? camera : nullptr;
}

}  // namespace

void PlayerCharacterCombat::OnFrame() {
  // Time spent on another action does not count toward the cooldown either, because the timer
  // stands still while the character is busy.
  if (!character->IsLive() || character->IsDoingAction()) return;
  attack_timer += Clock::FrameTime();

  Destructible* target = character->GetAutoAttackTarget();
  if (!IsAttackTargetInRange(target)) return;
  character->FaceTorward(target->Owner().Position());
  character->PauseAutoMove();
  if (attack_timer > GetAttackCooldown()) DoAttack(target);
}

void PlayerCharacterCombat::DoAttack(Destructible* target) {
  if (!character->IsDoingAction()) attack_routine = StartRoutine(AttackRun(target));
}

void PlayerCharacterCombat::DoAttackNoTarget() {
  if (!character->IsDoingAction() && HasRangedWeapon()) attack_routine = StartRoutine(AttackRunNoTarget());
}

// Whether the attack is ranged is settled before the windup and kept for its strikes, while the
// number of strikes and their interval are read after it, from what is in hand by then.
Routine PlayerCharacterCombat::AttackRun(Ref<Destructible> target) {
  SetAttacking(true);
  const bool ranged = CanWeaponAttackRanged(target);
  onAttack.Raise(target, ranged);
  if (target) character->FaceTorward(target->Owner().Position());
  co_await Seconds(GetAttackWindup());

  const std::function<void()> strike = [this, target, ranged] { DoAttackStrike(target, ranged); };
  co_await FinishAttack(GetAttackStrikes(target), GetAttackStikesInterval(target), strike);
}

Routine PlayerCharacterCombat::AttackRunNoTarget() {
  SetAttacking(true);
  if (AimingCamera()) character->FaceTorward(Owner().Position() + AimingCamera()->GetFacingFront());
  onAttack.Raise(nullptr, true);
  co_await Seconds(GetAttackWindup());

  const std::function<void()> strike = [this] { DoRangedAttackStrike(); };
  co_await FinishAttack(GetAttackStrikes(), GetAttackStikesInterval(), strike);
}

Routine PlayerCharacterCombat::FinishAttack(int strikes, float interval, std::function<void()> strike) {
  // Wear is charged once per attack, before the first strike, however many strikes follow and
  // whether or not they land.
  character->Inventory()->UpdateAllEquippedItemsDurability(true, -1.0f);
  for (int i = 0; i < strikes; ++i) {
    strike();
    // The wait follows the last strike too. With the default fields and normal speed, a
    // bare-handed attack keeps the character busy for 0.7 + 0.01 + 0.4 = 1.11 seconds.
    co_await Seconds(interval);
  }
  co_await Seconds(GetAttackWindout());
  SetAttacking(false);
}

// Keeps the flag, the timer and the character's busy state in step. The cooldown is counted from
// the end of an attack, since that sets the timer to 0.
void PlayerCharacterCombat::SetAttacking(bool attacking) {
  is_attacking = attacking;
  attack_timer = attacking ? kAttackUnderWay : 0.0f;
  character->SetDoingAction(attacking);
}

void PlayerCharacterCombat::CancelAttack() {
  if (!is_attacking) return;
  SetAttacking(false);
  character->StopAutoMove();
  // Without this the routine would still strike after the cancel.
  StopRoutine(attack_routine);
}

void PlayerCharacterCombat::DoAttackStrike(Destructible* target, bool ranged) {
  // A ranged attack that runs out of ammunition partway does not turn into a blow; one whose
  // weapon has left the hand does, if the target is near enough.
  if (target && ranged && Weapon()) {
    if (CanWeaponAttackRanged(target)) Shoot(target->GetCenter() - GetProjectileSpawnPos());
  } else if (IsAttackTargetInRange(target)) {
    target->TakeDamage(*character, GetAttackDamage(target));
    onAttackHit.Raise(target);
  }
}

void PlayerCharacterCombat::DoRangedAttackStrike() {
  // The weapon may have changed during the windup, and Shoot needs one in hand.
  if (!HasRangedWeapon()) return;
  const TheCamera* camera = AimingCamera();
  Projectile* shot = Shoot(camera ? camera->GetFacingDir() : Owner().Forward());
  // It leaves the bow toward the middle of the view, and then flies along it.
  if (shot && camera) shot->SetInitialCurve(camera->GetAimDir(*character, kAimDistance), kAimDistance);
}

// Null, with nothing used up, when there is no ammunition that can fly.
Projectile* PlayerCharacterCombat::Shoot(const Vec3& direction) {
  const ItemData* weapon = Weapon();
  const Stack stack = character->Inventory()->GetFirstItemInGroup(weapon->projectile_group);
  ItemData* ammunition = stack ? stack->GetItem() : nullptr;
  const SceneObject* original = ammunition ? ammunition->projectile_prefab.Get() : nullptr;
  // Tested before UseItem, so that ammunition without a projectile is not spent.
  if (!original || !original->Find<Projectile>()) return nullptr;

  character->Inventory()->UseItem(ammunition);
  Projectile* shot = original->Copy(GetProjectileSpawnPos(), Facing(direction))->Find<Projectile>();
  shot->shooter = character;
  shot->dir = Normalised(direction);
  shot->damage = weapon->damage;
  return shot;
}

void PlayerCharacterCombat::TakeDamage(int damage) {
  const float invulnerable = Bonus(BonusType::Invulnerable);
  if (is_dead || invulnerable > kInvulnerable) return;
  // With damage 20, armour 5 and a bonus of 0.2, the hit comes to 15, the bonus takes 3 off, and
  // 12 is lost.
  int taken = std::max(damage - GetArmor(), 1);
  taken -= RoundToInt(invulnerable * static_cast<float>(taken));
  if (taken < 1) return;

  character->Attributes()->AddAttribute(AttributeType::Health, -static_cast<float>(taken));
  character->Inventory()->UpdateAllEquippedItemsDurability(false, -1.0f);
  character->StopSleep();
  if (TheCamera::Get()) TheCamera::Get()->Shake();
  Show(hit_fx, hit_sound);
  onDamaged.Raise();
}

void PlayerCharacterCombat::Kill() {
  if (is_dead) return;
  character->StopMove();
  // Whoever dies in their sleep must not leave the clock hurrying on toward the game-over panel.
  character->StopSleep();
  is_dead = true;
  Show(death_fx, death_sound);
  onDeath.Raise();
}

void PlayerCharacterCombat::Show(SceneObject* fx, SoundClip* sound) const {
  TheAudio::SFX("player", sound, TheAudio::kEffectVolume);
  if (fx) fx->Copy(Owner().Position(), fx->Rotation());
}

ItemData* PlayerCharacterCombat::Weapon() const { return character->EquipData()->GetEquippedWeaponData(); }

float PlayerCharacterCombat::Bonus(BonusType type) const {
  return character->Attributes()->GetBonusEffectTotal(type);
}

bool PlayerCharacterCombat::CanAttack(const Destructible* target) const {
  if (!can_attack || !target || !target->CanBeAttacked()) return false;
  // A required item replaces the group check: with it equipped even an ally can be attacked, and
  // without it not even an enemy.
  return target->required_item ? character->EquipData()->HasItemInGroup(target->required_item)
                               : target->attack_group != AttackGroup::Ally;
}

// A target that is neither an enemy nor in need of an item is attacked on a tap only if that tap
// could not use it instead.
bool PlayerCharacterCombat::CanAutoAttack(const Destructible* target) const {
  if (!CanAttack(target)) return false;
  const Selectable* selectable = target->GetSelectable();
  return target->required_item || target->attack_group == AttackGroup::Enemy ||
         !(selectable && selectable->CanAutoInteract());
}

bool PlayerCharacterCombat::HasRangedWeapon() const { return Weapon() && Weapon()->IsRangedWeapon(); }

bool PlayerCharacterCombat::HasRangedProjectile() const {
  return HasRangedWeapon() && character->GetInventoryData()->HasItemInGroup(Weapon()->projectile_group);
}

bool PlayerCharacterCombat::CanWeaponAttackRanged(const Destructible* target) const {
  return target && target->CanAttackRanged() && HasRangedProjectile();
}

// The switch between the weapon's figures and the bare-hand fields. A purely ranged weapon with no
// ammunition fails here, so its holder fights with the default range of 1.2 and damage of 5.
bool PlayerCharacterCombat::CanWeaponHitTarget(const Destructible* target) const {
  return Weapon() && (Weapon()->IsMeleeWeapon() || CanWeaponAttackRanged(target));
}

float PlayerCharacterCombat::GetAttackRange(const Destructible* target) const {
  return CanWeaponHitTarget(target) ? Weapon()->range : attack_range;
}

float PlayerCharacterCombat::GetTargetAttackRange(const Destructible* target) const {
  // A range of 1.2 against a hit_range of 0.5 reaches to just under 1.7.
  return GetAttackRange(target) + (target ? target->hit_range : 0.0f);
}

bool PlayerCharacterCombat::IsAttackTargetInRange(const Destructible* target) const {
  return target && Distance(Owner().Position(), target->Owner().Position()) < GetTargetAttackRange(target);
}

int PlayerCharacterCombat::GetAttackDamage(const Destructible* target) const {
  const int damage = CanWeaponHitTarget(target) ? Weapon()->damage : hand_damage;
  return RoundToInt((1.0f + Bonus(BonusType::AttackBoost)) * static_cast<float>(damage));
}

// The boost applies to base_armor as well as to what is worn: 2 of its own, 8 worn and a boost of
// 0.5 give 15.
int PlayerCharacterCombat::GetArmor() const {
  int armor = base_armor;
  for (const auto& [slot, worn] : character->EquipData()->items) {
    if (const ItemData* item = worn->GetItem()) armor += item->armor;
  }
  return armor + RoundToInt(static_cast<float>(armor) * Bonus(BonusType::ArmorBoost));
}

float PlayerCharacterCombat::GetAttackCooldown() const {
  return (Weapon() ? Weapon()->attack_cooldown : attack_cooldown) / character->Attributes()->GetAttackMult();
}

float PlayerCharacterCombat::GetAttackAnimSpeed() const {
  // A weapon whose speed is left near zero counts as having none, which also keeps the windup and
  // windout from being divided by it.
  const bool has_own_speed = Weapon() && Weapon()->attack_anim_speed > kLeastAnimSpeed;
  return (has_own_speed ? Weapon()->attack_anim_speed : 1.0f) * character->Attributes()->GetAttackMult();
}

float PlayerCharacterCombat::GetAttackWindup() const {
  // The model of the weapon in hand can bring its own timing, which is still scaled by the
  // animation speed.
  const EquipItem* model = character->Inventory()->GetEquippedWeaponMesh();
  return (model && model->override_timing ? model->attack_windup : attack_windup) / GetAttackAnimSpeed();
}

float PlayerCharacterCombat::GetAttackWindout() const {
  const EquipItem* model = character->Inventory()->GetEquippedWeaponMesh();
  return (model && model->override_timing ? model->attack_windout : attack_windout) / GetAttackAnimSpeed();
}

int PlayerCharacterCombat::GetAttackStrikes(const Destructible* target) const {
  return CanWeaponHitTarget(target) ? GetAttackStrikes() : 1;
}

int PlayerCharacterCombat::GetAttackStrikes() const {
  return Weapon() ? std::max(Weapon()->strike_per_attack, 1) : 1;
}

float PlayerCharacterCombat::GetAttackStikesInterval(const Destructible* target) const {
  return CanWeaponHitTarget(target) ? GetAttackStikesInterval() : kLeastInterval;
}

float PlayerCharacterCombat::GetAttackStikesInterval() const {
  return Weapon() ? std::max(Weapon()->strike_interval, kLeastInterval) : kLeastInterval;
}

Vec3 PlayerCharacterCombat::GetProjectileSpawnPos() const {
  const ItemData* weapon = Weapon();
  const EquipAttach* hand =
      weapon ? character->Inventory()->GetEquipAttachment(weapon->equip_slot, weapon->equip_side) : nullptr;
  // Without a weapon or an attachment point, the shot starts just above the character's own
  // position.
  return hand ? hand->Owner().Position() : Owner().Position() + kUp;
}

int PlayerCharacterCombat::CountTotalKilled(const CraftData* craftable) const {
  return craftable ? character->Data()->GetKillCount(craftable->id) : 0;
}

void PlayerCharacterCombat::ResetKillCount(const CraftData* craftable) {
  if (craftable) character->Data()->ResetKillCount(craftable->id);
}

void PlayerCharacterCombat::ResetKillCount() { character->Data()->ResetKillCount(); }

}  // namespace pipkin::Thornmere
