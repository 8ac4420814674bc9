// Sending the character somewhere: to a spot, to use an object or to attack one.

#include "platform/physics/body.h"
#include "world/core/nav_mesh_tool.h"
#include "world/core/player_data.h"
#include "world/objects/buildable.h"
#include "world/objects/destructible.h"
#include "world/objects/reading_spot.h"
#include "world/objects/selectable.h"
#include "world/player/player_character_combat.h"
#include "world/player/player_character_craft.h"
#include "world/player/player_character_inventory.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kButtonReach = 4.0f;   // How far the action and attack buttons look for a target.
constexpr float kTargetDrift = 1.0f;   // A target that has moved farther than this gets a new path.
constexpr float kCornerRadius = 0.2f;  // This near to a corner of its path, it heads for the next.

}  // namespace

void PlayerCharacter::MoveTo(const Vec3& pos) {
  // Comes first because it clears calculating_path; otherwise CalculateNavmesh would turn the
  // request down while an older one is pending.
  UpdateMoveTo(pos);
  auto_move_timer = 0.0f;
  CalculateNavmesh();
}

// Starts a walk with nothing to use or attack at its end. It forgets the former target, so
// auto_move_select and auto_move_attack must be set after this call, as InteractWith and Attack
// do. Clearing path_found keeps FollowWalk off the corners of the last path.
void PlayerCharacter::UpdateMoveTo(const Vec3& pos) {
  StopAutoMove();
  auto_move = true;
  auto_move_target = auto_move_target_next = pos;
  auto_move_drop = InventoryData::kNoSlot;
  path_found = calculating_path = false;
}

void PlayerCharacter::InteractWith(Selectable* selectable, const Vec3& pos) {
  if (!selectable) return;
  character_craft->CancelCrafting();
  const ReadingSpot* spot = selectable->Sibling<ReadingSpot>();
  MoveTo(spot ? spot->For(Owner().Position()) : selectable->GetClosestInteractPoint(Owner().Position(), pos));
  // An object that cannot be interacted with is still walked to, but nothing is used on arrival.
  if (selectable->CanBeInteracted()) auto_move_select = selectable;
}

void PlayerCharacter::InteractWithNearest() {
  const Vec3 here = Owner().Position();
  if (Selectable* nearest = Selectable::GetNearestAutoInteract(here, kButtonReach)) {
    InteractWith(nearest, nearest->GetClosestInteractPoint(here));
  }
}

void PlayerCharacter::Attack(Destructible* target) {
  if (!character_combat->CanAttack(target)) return;
  character_craft->CancelCrafting();
  MoveTo(target->Owner().Position());
  auto_move_attack = target;
}

void PlayerCharacter::AttackNearest() {
  if (character_combat->HasRangedProjectile()) {
    AttackRanged();
  } else {
    Attack(Destructible::GetNearestAutoAttack(*this, Owner().Position(), kButtonReach));
  }
}

void PlayerCharacter::AttackRanged() { character_combat->DoAttackNoTarget(); }

void PlayerCharacter::StopMove() {
  StopAutoMove();
  move = rigid->velocity = kZero;
}

void PlayerCharacter::StopAutoMove() {
  auto_move = false;
  auto_move_select = nullptr;
  auto_move_attack = nullptr;
  auto_move_drop_inventory.clear();
}

void PlayerCharacter::ResumeAutoMove() {
  // Needs a remembered target. CheckArrival leaves auto_move_attack in place, so an attack can be
  // taken up again, whereas StopAutoMove forgets both targets. A walk to a bare spot is not
  // resumed.
  if (auto_move_select || auto_move_attack) auto_move = true;
}

SceneObject* PlayerCharacter::GetAutoTarget() const {
  if (auto_move_attack) return &auto_move_attack->Owner();
  // Objects of other types yield null, so FollowWalk leaves their goal alone. Their interact point
  // may lie well away from their position: at 3 units, the drift check would take the object for
  // moved and send the character to its middle.
  const bool used_at_its_position = auto_move_select && auto_move_select->type == SelectableType::Interact;
  return used_at_its_position ? &auto_move_select->Owner() : nullptr;
}

InventoryData* PlayerCharacter::GetAutoDropInventory() const {
  return PlayerData::Get()->inventories.Find(auto_move_drop_inventory);
}

void PlayerCharacter::CalculateNavmesh() {
  if (!auto_move || !use_navmesh || calculating_path) return;
  // Set before the request, so that it ends up false even if the answer comes within the call.
  // Until then auto_move_target_next is the goal itself, not a corner.
  calculating_path = true;
  path_found = false;
  auto_move_target_next = auto_move_target;
  NavMeshTool::CalculatePath(Owner().Position(), auto_move_target, NavMeshTool::kWalkable,
                             [this](const NavMeshToolPath& answer) {
                               calculating_path = false;
                               path_found = answer.success;
                               nav_paths = answer.path;
                               path_index = 0;
                             });
}

void PlayerCharacter::FollowWalk() {
  if (!auto_move) return;
  const SceneObject* target = GetAutoTarget();
  if (target && Distance(target->Position(), auto_move_target) > kTargetDrift) {
    auto_move_target = auto_move_target_next = target->Position();
    CalculateNavmesh();
  }
  if (use_navmesh && path_found && path_index < nav_paths.size()) {
    auto_move_target_next = nav_paths[path_index];
    // Height is left out, so a corner above or below the character's origin still counts as
    // reached. With three corners the index ends at 3, and the last corner stays the next target.
    if (Length(Flat(auto_move_target_next - Owner().Position())) < kCornerRadius) ++path_index;
  }
}

void PlayerCharacter::CheckArrival() {
  if (!auto_move || is_action) return;
  // A copy, so that a new walk begun inside Use or StartCraftBuilding cannot change the goal under
  // them.
  const Vec3 goal = auto_move_target;
  const float distance = Distance(Owner().Position(), goal);
  const Buildable* ghost = character_craft->GetCurrentBuildable();

  if (auto_move_select && distance < auto_move_select->use_range) {
    auto_move = false;
    // The walk is ended and the selection emptied before Use runs; done afterwards, this would
    // wipe out a walk that Use itself had started.
    std::exchange(auto_move_select, nullptr)->Use(*this, goal);
  } else if (character_craft->ClickedBuild() && ghost && distance < ghost->build_distance) {
    auto_move = false;
    character_craft->StartCraftBuilding(goal);
  } else if (distance < 2.0f * moving_threshold) {
    auto_move = false;
    character_inventory->DropItem(GetAutoDropInventory(), auto_move_drop);
  }
}

}  // namespace pipkin::Thornmere
