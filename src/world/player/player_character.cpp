/*
 * Ties the player's components together and turns input into orders for them. Buttons are read in
 * OnFrame, while mouse clicks arrive as events joined in OnStart; both can lead to building,
 * attacking or interacting. Questions about state are passed to the component that holds it, and
 * movement speed combines their answers. The sibling pointers are filled in OnCreate, so almost
 * nothing here works before that.
 */
#include "world/player/player_character.h"

#include "platform/base/log.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "world/core/player_character_data.h"
#include "world/core/the_game.h"
#include "world/creatures/animal_ride.h"
#include "world/objects/destructible.h"
#include "world/objects/selectable.h"
#include "world/player/player_character_anim.h"
#include "world/player/player_character_attribute.h"
#include "world/player/player_character_climb.h"
#include "world/player/player_character_combat.h"
#include "world/player/player_character_craft.h"
#include "world/player/player_character_inventory.h"
#include "world/player/player_character_jump.h"
#include "world/player/player_character_ride.h"
#include "world/player/player_character_swim.h"
#include "world/player/player_controls.h"
#include "world/player/player_controls_mouse.h"
#include "world/ui/key_controls_ui.h"
#include "world/ui/player_ui.h"
#include "world/ui/the_ui.h"

namespace pipkin::Thornmere {

PlayerCharacter* PlayerCharacter::Get(int player_id) {
  return players_list.First([&](PlayerCharacter& player) { return player.player_id == player_id; });
}

PlayerCharacter* PlayerCharacter::GetNearest(const Vec3& pos, float range) {
  return players_list.Nearest(pos, range);
}

// Names the first missing need, or gives an empty text when all are present. What it lists is used
// elsewhere without a null test. Jumping, swimming, climbing and riding are optional, and are
// tested before use; keep the two groups apart when adding a component.
std::string_view PlayerCharacter::MissingNeed() const {
  if (!Sibling<Body>()) return "a Body beside it";
  if (!Owner().FindInChildren<CapsuleCollider>()) return "a CapsuleCollider on it or below it";
  if (!Sibling<PlayerCharacterAttribute>()) return "a PlayerCharacterAttribute beside it";
  if (!Sibling<PlayerCharacterCombat>()) return "a PlayerCharacterCombat beside it";
  if (!Sibling<PlayerCharacterCraft>()) return "a PlayerCharacterCraft beside it";
  if (!Sibling<PlayerCharacterInventory>()) return "a PlayerCharacterInventory beside it";
  return {};
}

void PlayerCharacter::OnCreate() {
  // The lowest id wins whatever the order of creation: players made as 2, 0, 1 leave 0 here. On
  // equal ids the earlier one stays.
  if (!player_first || player_id < player_first->player_id) player_first = this;
  players_list.Join(this);

  rigid = Sibling<Body>();
  collide = Owner().FindInChildren<CapsuleCollider>();
  character_attr = Sibling<PlayerCharacterAttribute>();
  character_combat = Sibling<PlayerCharacterCombat>();
  character_craft = Sibling<PlayerCharacterCraft>();
  character_inventory = Sibling<PlayerCharacterInventory>();
  character_jump = Sibling<PlayerCharacterJump>();
  character_swim = Sibling<PlayerCharacterSwim>();
  character_climb = Sibling<PlayerCharacterClimb>();
  character_ride = Sibling<PlayerCharacterRide>();
  character_anim = Sibling<PlayerCharacterAnim>();

  facing = Owner().Forward();
  prev_pos = Owner().Position();
  fall_vect = kDown * fall_speed;
}

void PlayerCharacter::OnStart() {
  // Without mouse controls in the scene, the player is driven by buttons alone.
  if (PlayerControlsMouse* mouse = PlayerControlsMouse::Get()) {
    mouse->onClickFloor.Join(this, &PlayerCharacter::OnClickFloor);
    mouse->onClickObject.Join(this, &PlayerCharacter::OnClickObject);
    mouse->onRelease.Join(this, &PlayerCharacter::OnMouseRelease);
  }
  TheGame::Get()->onPause.Join(this, &PlayerCharacter::OnPause);
  if (player_id < 0)
    Log::Error("Player ID should be 0 or more: -1 is reserved to indicate neutral (no player)");
}

void PlayerCharacter::OnFrame() {
  if (!IsLive()) return;
  // While riding, this is the animal's position, so the record follows the mount.
  Data()->position = GetPosition();
  CheckArrival();
  if (!character_combat->CanAttack(auto_move_attack)) auto_move_attack = nullptr;
  // Only the buttons depend on the controls; the arrival check and the attack target are looked
  // after even while a full panel is open.
  if (IsControlsEnabled()) ReadButtons();
}

void PlayerCharacter::ReadButtons() {
  const PlayerControls& controls = Controls();
  const KeyControlsUI* panels = KeyControlsUI::Get(player_id);
  // When a gamepad's focus is in a panel, its buttons belong to that panel. Other controls are not
  // held back by panel focus.
  const bool pad_is_in_a_panel = controls.IsGamePad() && panels && panels->IsPanelFocus();

  if (!is_action && !pad_is_in_a_panel) {
    if (controls.IsPressAction()) {
      // The action button serves two purposes, and a building that is ready to be placed comes
      // before interaction.
      if (character_craft->CanBuild()) {
        character_craft->StartCraftBuilding();
      } else {
        InteractWithNearest();
      }
    }
    if (controls.IsPressAttack() && character_combat->can_attack) AttackNearest();
    if (controls.IsPressJump() && character_jump) character_jump->Jump();
  }
  // Stands outside the panel test above, so a gamepad can confirm a building even while its focus
  // is in a panel.
  if (controls.IsPressUISelect() && !is_action && character_craft->CanBuild()) {
    character_craft->StartCraftBuilding();
  }
}

void PlayerCharacter::OnClickFloor(const Vec3& pos) {
  if (!controls_enabled) return;
  BreakOffAction();
  // Has to come before the build mode test, which would otherwise return and leave the crafting
  // uncancelled.
  if (character_craft->ClickedBuild()) character_craft->CancelCrafting();
  // The ghost is dragged about, and placed when the pointer is lifted.
  if (character_craft->IsBuildMode()) return;

  MoveTo(pos);
  if (const PlayerUI* hud = PlayerUI::Get(player_id)) {
    // The slot is noted at the click, not on arrival. Its index means nothing without the
    // inventory it belongs to, so that id is kept beside it, empty if there is none.
    const InventoryData* inventory = hud->GetSelectedSlotInventory();
    auto_move_drop = hud->GetSelectedSlotIndex();
    auto_move_drop_inventory = inventory ? inventory->uid : "";
  }
}

void PlayerCharacter::OnClickObject(Selectable* selectable, const Vec3& pos) {
  if (!controls_enabled || !selectable) return;
  // While building, a click on an object counts as a click on the floor, so the object is neither
  // selected nor used.
  if (character_craft->IsBuildMode()) return OnClickFloor(pos);

  BreakOffAction();
  // Listeners hear of the selection before the choice between attacking and interacting is made.
  selectable->Select();
  if (character_combat->CanAutoAttack(selectable->GetDestructible())) {
    Attack(selectable->GetDestructible());
  } else {
    InteractWith(selectable, pos);
  }
}

void PlayerCharacter::OnMouseRelease(const Vec3& pos) { character_craft->TryBuildAt(pos); }

void PlayerCharacter::OnPause(bool paused) {
  // The velocity is cleared so that the body does not carry its motion through the pause; it is
  // not put back on resuming.
  if (paused) rigid->velocity = kZero;
}

void PlayerCharacter::DisableControls() {
  controls_enabled = false;
  // The flag only turns away new input, so a walk that is already under way has to be stopped as
  // well.
  StopAutoMove();
}

void PlayerCharacter::DisableMovement() {
  movement_enabled = false;
  StopAutoMove();
}

void PlayerCharacter::EnableCollider() { collide->SetEnabled(true); }
void PlayerCharacter::DisableCollider() { collide->SetEnabled(false); }
void PlayerCharacter::Kill() { character_combat->Kill(); }

PlayerCharacterData* PlayerCharacter::Data() const { return PlayerCharacterData::Get(player_id); }
InventoryData* PlayerCharacter::GetInventoryData() const { return character_inventory->GetInventoryData(); }
InventoryData* PlayerCharacter::EquipData() const { return character_inventory->EquipData(); }

// OrIdle lets callers use the result as a reference, without a null test, even when this player
// has no controls.
const PlayerControls& PlayerCharacter::Controls() const {
  return PlayerControls::OrIdle(PlayerControls::Get(player_id));
}

// Null unless riding, so it also serves as the test for being mounted.
AnimalRide* PlayerCharacter::Mount() const { return IsRiding() ? character_ride->GetAnimal() : nullptr; }

Vec3 PlayerCharacter::GetPosition() const { return (Mount() ? Mount()->Owner() : Owner()).Position(); }

// A `move_speed` of 4, a bonus of 0.25 and a multiplier of 0.5 give 1.25 * 4 * 0.5 = 2.5. Swimming
// replaces the base speed, but the bonus and the multiplier still apply.
float PlayerCharacter::GetMoveSpeed() const {
  const float boost = 1.0f + character_attr->GetBonusEffectTotal(BonusType::SpeedBoost);
  return boost * (IsSwimming() ? character_swim->swim_speed : move_speed) * character_attr->GetSpeedMult();
}

Vec3 PlayerCharacter::GetMoveNormalized() const {
  const float speed = GetMoveSpeed();
  // The length is the share of full speed, at most 1: at speed 4, a move of 2 gives 0.5 and one of
  // 6 gives 1. A speed of zero is caught first, since it would be a divisor.
  return speed > 0.0f ? Normalised(move) * Clamp01(Length(move) / speed) : kZero;
}

bool PlayerCharacter::IsMoving() const {
  if (Mount()) return Mount()->IsMoving();
  if (IsClimbing()) return character_climb->IsMoving();
  // Height is left out, so falling alone is not moving. The threshold is a share of the speed: at
  // speed 4 and a threshold of 0.25, the move must exceed 1.
  return Length(Flat(move)) > GetMoveSpeed() * moving_threshold;
}

bool PlayerCharacter::IsControlsEnabled() const {
  const TheUI* ui = TheUI::Get();
  return controls_enabled && !(ui && ui->IsFullPanelOpened());
}

// The flag is only one condition: an action, riding or climbing blocks ordinary movement without
// changing it, so nothing needs restoring when they end.
bool PlayerCharacter::IsMovementEnabled() const {
  return movement_enabled && !is_action && !IsRiding() && !IsClimbing();
}

bool PlayerCharacter::IsDead() const { return character_combat->IsDead(); }
// A paused game also counts as not live, so use IsDead to tell whether the player has died.
bool PlayerCharacter::IsLive() const { return !TheGame::Get()->IsPaused() && !IsDead(); }
bool PlayerCharacter::IsRiding() const { return character_ride && character_ride->IsRiding(); }
bool PlayerCharacter::IsSwimming() const { return character_swim && character_swim->IsSwimming(); }
bool PlayerCharacter::IsClimbing() const { return character_climb && character_climb->IsClimbing(); }
bool PlayerCharacter::IsJumping() const { return character_jump && character_jump->IsJumping(); }

bool PlayerCharacter::IsNearGroup(const GroupData* group) const {
  const Selectable* nearest = Selectable::GetNearestGroup(group, Owner().Position(), kAnyRange);
  // The search has no practical limit of its own; the `use_range` of the nearest member decides
  // the answer.
  return nearest && nearest->IsInUseRange(Owner().Position());
}

}  // namespace pipkin::Thornmere
