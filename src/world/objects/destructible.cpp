/*
 * Keeps an object's hit points and carries it from its first hit to its removal. Damage passes
 * through ApplyDamage to SetHP, which saves the new value under the object's id; once hp is down
 * to zero, TakeDamage calls Kill, which gives out the rewards and leaves the flag, the records and
 * the destruction to KillNoLoot. OnCreate has to run before OnStart, because it notes the authored
 * hp as the maximum before a saved value replaces it. OnFrame runs the shake, the health bar and
 * the healing.
 */
#include "world/objects/destructible.h"

#include "platform/audio/sound_clip.h"
#include "platform/physics/collider.h"
#include "platform/scene/clock.h"
#include "world/objects/item.h"
#include "world/objects/loot.h"
#include "world/objects/object_tools.h"
#include "world/objects/plant.h"
#include "world/objects/selectable.h"
#include "world/player/player_character.h"
#include "world/player/player_character_combat.h"
#include "world/player/the_audio.h"
#include "world/ui/world_gauges.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kEffectRange = 20.0f;  // From the camera.
constexpr float kLeastRegen = 0.01f;
constexpr float kCenterHeight = 0.1f;
constexpr float kNearestLoot = 0.5f;
constexpr float kFarthestLoot = 1.0f;

constexpr float kHitShakeSeconds = 0.2f;
constexpr float kSettleSeconds = 0.5f;
constexpr float kSettleRate = 4.0f;

// One frame's jolt: a figure of eight, wider than it is deep.
Vec3 Jolt(float seconds) {
  // Sideways it swings 8 times a second and in depth 4 times, which draws the eight.
  return {std::cos(seconds * kPi * 16.0f) * 0.02f, 0.0f, std::sin(seconds * kPi * 8.0f) * 0.01f};
}

Destructible* NearestAwake(const Vec3& pos, float range, const std::function<bool(Destructible&)>& test) {
  const Selectable* nearest = Selectable::GetNearest(pos, range, [&](const Selectable& each) {
    // Selectables without a Destructible drop out first, so `test` can take a reference.
    return each.GetDestructible() && test(*each.GetDestructible());
  });
  return nearest ? nearest->GetDestructible() : nullptr;
}

}  // namespace

Destructible* Destructible::GetNearest(const Vec3& pos, float range) {
  return NearestAwake(pos, range, [](Destructible&) { return true; });
}

Destructible* Destructible::GetNearestAutoAttack(PlayerCharacter& character, const Vec3& pos, float range) {
  return NearestAwake(pos, range,
                      [&](Destructible& each) { return character.Combat()->CanAutoAttack(&each); });
}

void Destructible::OnCreate() {
  select = Sibling<Selectable>();
  colliders = RefsTo(Owner().FindAllInChildren<Collider>());
  max_hp = hp;
}

void Destructible::OnStart() {
  const PlayerData& game = *PlayerData::Get();
  if (game.IsObjectRemoved(GetUID())) return Owner().Destroy();
  if (const std::string key = GetHpUID(); game.HasCustomInt(key)) hp = game.GetCustomInt(key);
}

void Destructible::OnFrame() {
  if (is_shaking) Shake();
  if (hp >= max_hp) return;
  // The bar is made only once something is missing, so an unhurt object carries none.
  if (hp > 0 && !hbar && hp_bar) {
    hbar = hp_bar->Copy(&Owner())->Find<HPBar>();
    if (hbar) hbar->target = this;
  }
  // It shakes and shows its bar in a pause too, but heals only while game hours pass.
  if (!dead && hp_regen > kLeastRegen && !IsWorldPaused()) Regenerate();
}

void Destructible::Regenerate() {
  hp_regen_val += TheGame::Get()->HoursThisFrame();
  if (hp_regen_val < 1.0f) return;
  // The remainder is kept: 0.7 hours and then 0.4 make 1.1, which heals one point and leaves 0.1
  // toward the next.
  hp_regen_val -= 1.0f;
  ++hp;
}

void Destructible::TakeDamage(Character& attacker, int damage) {
  if (dead) return;
  // onDamaged is raised in here, so it comes before the attacker's own event, and both come before
  // a death that this hit causes.
  ApplyDamage(damage);
  onDamagedByCharacter.Raise(attacker);
  if (hp <= 0) Kill();
}

void Destructible::TakeDamage(PlayerCharacter& attacker, int damage) {
  if (dead) return;
  ApplyDamage(damage);
  onDamagedByPlayer.Raise(attacker);
  if (hp <= 0) Kill();
}

void Destructible::TakeDamage(int damage) {
  // Needs no check for the dead, since ApplyDamage and Kill each make their own.
  ApplyDamage(damage);
  if (hp <= 0) Kill();
}

void Destructible::ApplyDamage(int damage) {
  if (dead) return;
  // With armor 3 a hit of 10 costs 7; with armor 5 a hit of 2 would give -3 and so costs 1. The
  // sum is done in 64 bits, where no pair of ints can overflow. The result may be below zero until
  // KillNoLoot sets it to 0.
  SetHP(hp - std::max<int64_t>(int64_t{damage} - armor, 1));
  if (shake_on_hit) ShakeFX(1.0f, kHitShakeSeconds);
  PlayIfSeen(hit_fx, hit_sound);
  onDamaged.Raise();
}

void Destructible::Heal(int value) {
  if (!dead) SetHP(std::min<int64_t>(int64_t{hp} + value, max_hp));
}

void Destructible::SetHP(int64_t value) {
  hp = Saturated(value);
  PlayerData::Get()->SetCustomInt(GetHpUID(), hp);
}

void Destructible::Kill() {
  if (dead) return;
  // Loot, storage and effects use the object's position, id and Selectable, so they come before
  // the step that destroys it.
  SpawnLoots();
  GiveXPLoot();
  DropStorage();
  KillFX();
  KillNoLoot();
}

void Destructible::KillNoLoot() {
  // Sets the flag and tests it in one step, so a second call returns here, even one made by a
  // listener of onDeath.
  if (std::exchange(dead, true)) return;
  hp = 0;
  // The body may stay for destroy_delay seconds, and in that time it should no longer be hit or
  // stand in the way.
  SetAllEnabled(colliders, false);
  PlayerData& game = *PlayerData::Get();
  // OnStart asks for this mark, so that an object killed earlier does not come back when its scene
  // loads again.
  game.RemoveObject(GetUID());
  game.RemoveSpawnedObject(GetUID());
  game.RemoveCustomInt(GetHpUID());
  onDeath.Raise();
  select ? select->Destroy(destroy_delay) : Owner().DestroyAfter(destroy_delay);
}

void Destructible::KillIn(float delay) {
  // Kill looks at `dead` when the delay is over, so an object that died in the meantime pays out
  // only once.
  After(delay, [this] { Kill(); });
}

void Destructible::SpawnLoots() {
  for (SData* entry : loots) SpawnLoot(entry);
}

void Destructible::SpawnLoot(SData* entry, int quantity) {
  if (!entry || quantity < 1) return;
  const Vec3 pos = GetLootRandomPos();
  // The kind of the entry decides: plants start at stage 0, constructions and spawns are made as
  // they are, and the rest goes to DrawItem, whose count may be 0, in which case nothing drops.
  if (auto* plant = dynamic_cast<PlantData*>(entry)) {
    Plant::Create(plant, pos, 0);
  } else if (dynamic_cast<ConstructionData*>(entry) || dynamic_cast<SpawnData*>(entry)) {
    SObject::Create(entry, pos);
  } else if (const ItemDrop drop = DrawItem(entry, quantity); drop.quantity > 0) {
    Item::Create(drop.item, pos, drop.quantity);
  }
}

Vec3 Destructible::GetLootRandomPos() const {
  return Owner().Position() + RandomOffset(kNearestLoot, kFarthestLoot);
}

void Destructible::GiveXPLoot() {
  // The amount is not shared out: with xp 10 and two players, each gains 10.
  for (const PlayerCharacter* player : PlayerCharacter::GetAll()) player->Data()->GainXP(xp);
}

void Destructible::DropStorage() {
  const InventoryData* storage = InventoryData::Get(InventoryType::Storage, GetUID());
  if (!storage) return;
  for (const auto& [slot, stack] : storage->items) {
    if (stack->quantity <= 0) continue;
    // Passing on durability and id lets the stack go on as the same one on the ground.
    Item::Create(stack->GetItem(), GetLootRandomPos(), stack->quantity, stack->durability, stack->uid);
  }
}

void Destructible::KillFX() { PlayIfSeen(death_fx, death_sound); }

void Destructible::PlayIfSeen(const SceneObject* fx, SoundClip* sound) const {
  if (!select || !select->IsActive() || !select->IsNearCamera(kEffectRange)) return;
  ShowEffect(fx, Owner().Position());
  TheAudio::SFX("destruct", sound, TheAudio::kEffectVolume);
}

void Destructible::ShakeFX(float intensity, float duration) {
  is_shaking = true;
  shake_center = Owner().Position();
  shake_timer = duration;
  shake_intensity = intensity;
}

void Destructible::Shake() {
  shake_timer -= Clock::FrameTime();
  if (shake_timer > 0.0f) {
    Owner().Move(Jolt(shake_timer) * shake_intensity);
  } else if (shake_timer > -kSettleSeconds) {
    // Moves part of the remaining way in each frame, about a fifteenth at 60 frames a second.
    // After a hit the jolts last 0.2 seconds and this another 0.5.
    Owner().SetPosition(Lerp(Owner().Position(), shake_center, kSettleRate * Clock::FrameTime()));
  } else {
    is_shaking = false;
  }
}

Vec3 Destructible::GetCenter() const {
  return attack_center ? attack_center->Position() : Owner().Position() + kUp * kCenterHeight;
}

}  // namespace pipkin::Thornmere
