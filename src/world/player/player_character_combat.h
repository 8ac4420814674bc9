#pragma once

#include "world/core/enumerations.h"
#include "world/player/player_character.h"

namespace pipkin {
class SoundClip;
}

namespace pipkin::Thornmere {

class CraftData;
class ItemData;
class Projectile;

// Deals and takes a player's damage, and owns their death. An attack is a windup, some strikes and a windout,
// with the character busy throughout; the cooldown follows. The weapon in hand decides all of these when it
// can hit the target, and the fields here when it cannot. A null target can be neither attacked nor reached.
class PlayerCharacterCombat : public PlayerCompanion {
 public:
  bool can_attack = true;
  int hand_damage = 5;
  int base_armor = 0;
  float attack_range = 1.2f;
  float attack_cooldown = 1.0f;
  float attack_windup = 0.7f;
  float attack_windout = 0.4f;
  Ref<SceneObject> hit_fx;
  Ref<SceneObject> death_fx;
  Ref<SoundClip> hit_sound;
  Ref<SoundClip> death_sound;
  SERIALISED(can_attack, hand_damage, base_armor, attack_range, attack_cooldown, attack_windup,
             attack_windout, hit_fx, death_fx, hit_sound, death_sound);

  Event<Destructible* /*target, null for a free shot*/, bool /*ranged*/> onAttack;
  Event<Destructible*> onAttackHit;  // At close quarters only.
  Event<> onDamaged;
  Event<> onDeath;

  // Both are ignored while the character is busy. The second needs a ranged weapon.
  void DoAttack(Destructible* target);
  void DoAttackNoTarget();
  void DoAttackStrike(Destructible* target, bool ranged);
  // Straight ahead or, in free-look, where the camera looks.
  void DoRangedAttackStrike();
  void CancelAttack();
  bool IsAttacking() const { return is_attacking; }

  // Armour never brings a hit below 1.
  void TakeDamage(int damage);
  // For good.
  void Kill();
  bool IsDead() const { return is_dead; }

  bool CanAttack(const Destructible* target) const;
  // Whether a tap on it means to attack it, and not to use it.
  bool CanAutoAttack(const Destructible* target) const;
  bool HasRangedWeapon() const;
  // And ammunition for it in the main inventory.
  bool HasRangedProjectile() const;
  bool CanWeaponAttackRanged(const Destructible* target) const;
  bool CanWeaponHitTarget(const Destructible* target) const;

  float GetAttackRange(const Destructible* target) const;
  // With the target's own girth.
  float GetTargetAttackRange(const Destructible* target) const;
  bool IsAttackTargetInRange(const Destructible* target) const;
  int GetAttackDamage(const Destructible* target) const;
  int GetArmor() const;
  float GetAttackCooldown() const;
  float GetAttackAnimSpeed() const;
  float GetAttackWindup() const;
  float GetAttackWindout() const;
  int GetAttackStrikes(const Destructible* target) const;
  int GetAttackStrikes() const;
  float GetAttackStikesInterval(const Destructible* target) const;
  float GetAttackStikesInterval() const;
  Vec3 GetProjectileSpawnPos() const;

  int CountTotalKilled(const CraftData* craftable) const;
  void ResetKillCount(const CraftData* craftable);
  void ResetKillCount();

  void OnFrame() override;

 private:
  ItemData* Weapon() const;
  float Bonus(BonusType type) const;
  void SetAttacking(bool attacking);
  Routine AttackRun(Ref<Destructible> target);
  Routine AttackRunNoTarget();
  Routine FinishAttack(int strikes, float interval, std::function<void()> strike);
  Projectile* Shoot(const Vec3& direction);
  void Show(SceneObject* fx, SoundClip* sound) const;

  RoutineHandle attack_routine;
  float attack_timer = 0.0f;  // Idle seconds since the last attack.
  bool is_dead = false;
  bool is_attacking = false;
};

}  // namespace pipkin::Thornmere
