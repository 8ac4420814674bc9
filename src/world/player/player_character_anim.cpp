/*
 * Turns the state of the character into parameters of an animator, by two routes. What lasts, such
 * as moving or sleeping, is read afresh in each frame and written as switches and numbers. What
 * happens once, such as a blow or a death, arrives through events joined at the start and goes
 * through Fire, which holds back all but the death trigger once the character is dead.
 */
#include "world/player/player_character_anim.h"

#include "platform/animation/animator.h"
#include "world/core/the_game.h"
#include "world/objects/equip_item.h"
#include "world/player/player_character_combat.h"
#include "world/player/player_character_craft.h"
#include "world/player/player_character_inventory.h"

namespace pipkin::Thornmere {

void PlayerCharacterAnim::OnCreate() {
  PlayerCompanion::OnCreate();
  animator = Owner().FindInChildren<Animator>();
  if (!animator) SetEnabled(false);
}

void PlayerCharacterAnim::OnStart() {
  character->Inventory()->onTakeItem.Join(this, [this](Item*) { Fire(take_anim); });
  character->Crafting()->onBuild.Join(this, [this](Buildable*) { Fire(build_anim); });
  character->Combat()->onAttack.Join(this, &PlayerCharacterAnim::OnAttack);
  character->Combat()->onDamaged.Join(this, [this] { Fire(damaged_anim); });
  character->Combat()->onDeath.Join(this, [this] { Fire(death_anim); });
  character->onTriggerAnim.Join(this, [this](const std::string& anim, float) { Fire(anim); });
}

void PlayerCharacterAnim::OnFrame() {
  if (!animator) return;
  const TheGame& game = *TheGame::Get();
  // A pause by the player freezes the animator where it is. A pause by a script leaves it running
  // and only takes back moving and crafting below.
  animator->SetEnabled(!game.IsPausedByPlayer());
  if (!animator->Enabled()) return;

  animator->SetSwitch(move_anim, !game.IsPausedByScript() && character->IsMoving());
  animator->SetSwitch(craft_anim, !game.IsPausedByScript() && character->Crafting()->IsCrafting());
  animator->SetSwitch(sleep_anim, character->IsSleeping());
  animator->SetSwitch(fish_anim, character->IsFishing());
  animator->SetSwitch(ride_anim, character->IsRiding());
  animator->SetSwitch(swim_anim, character->IsSwimming());
  animator->SetSwitch(climb_anim, character->IsClimbing());

  // The angle is taken in space, so rising and falling count as sideways.
  const Vec3 move = character->GetMoveNormalized();
  const Vec3 facing = character->GetFacing();
  // The cross product gives the angle its side, which only the sine keeps. Facing +z and moving
  // along +x at half speed makes +90 degrees, so 0.5 sideways and 0 ahead.
  const float angle = Radians(AngleBetween(facing, move)) * Sign(Cross(facing, move).y);
  animator->SetNumber(move_side_x, Length(move) * std::sin(angle));
  animator->SetNumber(move_side_z, Length(move) * std::cos(angle));
}

void PlayerCharacterAnim::OnAttack(Destructible*, bool ranged) {
  std::string trigger;
  if (const EquipItem* model = character->Inventory()->GetEquippedWeaponMesh()) {
    trigger = ranged ? model->attack_ranged_anim : model->attack_melee_anim;
  }
  // Set before the trigger, so that the attack starts at the right speed.
  if (animator) animator->SetNumber(attack_speed, character->Combat()->GetAttackAnimSpeed());
  Fire(trigger.empty() ? attack_anim : trigger);
}

void PlayerCharacterAnim::Fire(const std::string& trigger) {
  // The panels still work until the game is over, and what is done in them must not raise the dead.
  if (animator && (!character->IsDead() || trigger == death_anim)) animator->Fire(trigger);
}

}  // namespace pipkin::Thornmere
