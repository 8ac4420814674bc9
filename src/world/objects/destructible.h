#pragma once

#include "platform/scene/event.h"
#include "world/objects/saved_component.h"

namespace pipkin {
class SoundClip;
}

namespace pipkin::Thornmere {

class Character;
class GroupData;
class HPBar;
class PlayerCharacter;
class SData;
class Selectable;

enum class AttackGroup { Neutral = 0, Ally = 10, Enemy = 20, CantAttack = 50 };

// Hit points, and what happens when they run out. Both damage and death are saved under the object's id.
class Destructible : public SavedComponent {
 public:
  int hp = 100;           // As authored, also the most it can have.
  int armor = 0;          // Taken off every hit, which still costs at least 1.
  float hp_regen = 0.0f;  // A switch: above 0.01, one point comes back each game hour.
  AttackGroup attack_group = AttackGroup::Neutral;
  Ref<GroupData> team_group;     // Creatures leave their own team alone.
  Ref<GroupData> required_item;  // A player needs a tool of this group.
  bool attack_melee_only = true;
  float hit_range = 1.0f;  // Its size, which attackers add to their reach.
  int xp = 0;
  std::vector<Ref<SData>> loots;
  bool shake_on_hit = true;
  float destroy_delay = 0.0f;  // Seconds for which its body stays.
  Ref<SceneObject> attack_center;
  Ref<SceneObject> hp_bar;
  Ref<SceneObject> hit_fx;
  Ref<SceneObject> death_fx;
  Ref<SoundClip> hit_sound;
  Ref<SoundClip> death_sound;
  SERIALISED(hp, armor, hp_regen, attack_group, team_group, required_item, attack_melee_only, hit_range, xp,
             loots, shake_on_hit, destroy_delay, attack_center, hp_bar, hit_fx, death_fx, hit_sound,
             death_sound);

  Event<Character&> onDamagedByCharacter;
  Event<PlayerCharacter&> onDamagedByPlayer;
  Event<> onDamaged;
  Event<> onDeath;

  // Among objects that are awake and strictly within `range`, or null.
  static Destructible* GetNearest(const Vec3& pos, float range);
  static Destructible* GetNearestAutoAttack(PlayerCharacter& character, const Vec3& pos, float range);

  // The dead ignore all of these.
  void TakeDamage(Character& attacker, int damage);
  void TakeDamage(PlayerCharacter& attacker, int damage);
  void TakeDamage(int damage);
  // Never kills.
  void ApplyDamage(int damage);
  void Heal(int value);
  void Kill();
  // Nor experience, spilled storage or effects.
  void KillNoLoot();
  void KillIn(float delay);

  // The steps of Kill.
  void SpawnLoots();
  // `quantity` counts for items only.
  void SpawnLoot(SData* entry, int quantity = 1);
  Vec3 GetLootRandomPos() const;
  void GiveXPLoot();
  void DropStorage();
  void KillFX();

  void ShakeFX(float intensity, float duration);

  bool IsDead() const { return dead; }
  int GetMaxHP() const { return max_hp; }
  Selectable* GetSelectable() const { return select; }
  std::string GetHpUID() const { return GetSubUID("hp"); }
  // Where attackers aim.
  Vec3 GetCenter() const;
  bool CanBeAttacked() const { return attack_group != AttackGroup::CantAttack && !dead; }
  bool CanAttackRanged() const { return CanBeAttacked() && !attack_melee_only; }

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void SetHP(int64_t value);
  void PlayIfSeen(const SceneObject* fx, SoundClip* sound) const;
  void Shake();
  void Regenerate();

  Ref<Selectable> select;
  std::vector<Ref<Collider>> colliders;
  Ref<HPBar> hbar;
  bool dead = false;
  int max_hp = 0;
  float hp_regen_val = 0.0f;  // Game hours toward the next point.

  bool is_shaking = false;
  Vec3 shake_center;
  float shake_timer = 0.0f;  // Below zero it settles back.
  float shake_intensity = 1.0f;
};

}  // namespace pipkin::Thornmere
