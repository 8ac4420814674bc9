/*
 * Turns recipes into items, creatures, buildings and plants, by two routes.
 * StartCraftingOrBuilding sends buildings and plants to a ghost and other things straight to
 * StartCrafting. The ghost route goes through EnterBuildMode, then a spot chosen with TryBuildAt
 * or StartCraftBuilding, and joins the first route at StartCrafting. One timer, advanced in
 * OnFrame, serves both, and CompleteCrafting looks at current_buildable to tell whether to finish
 * the ghost or make the thing outright. current_crafting is what is being made now;
 * current_build_data is what the ghost would become.
 */
#include "world/player/player_character_craft.h"

#include "platform/audio/sound_clip.h"
#include "platform/scene/clock.h"
#include "world/core/player_character_data.h"
#include "world/creatures/character.h"
#include "world/objects/buildable.h"
#include "world/objects/construction.h"
#include "world/objects/craft_station.h"
#include "world/objects/plant.h"
#include "world/player/player_character_inventory.h"
#include "world/player/player_controls.h"
#include "world/player/the_audio.h"
#include "world/ui/player_ui.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kInstant = 0.01f;  // A recipe that takes less time is made at once.
constexpr float kConfirmDelay = 0.5f;
constexpr float kAdmireSeconds = 1.0f;  // The character is busy for this long after a build.
// How far in front of the character each kind is put.
constexpr float kGhostAhead = 1.0f;
constexpr float kConstructionAhead = 1.0f;
constexpr float kPlantAhead = 0.4f;
constexpr float kCreatureAhead = 0.8f;

void Play(SoundClip* sound) { TheAudio::SFX("craft", sound, TheAudio::kEffectVolume); }

}  // namespace

void PlayerCharacterCraft::OnStart() {
  if (PlayerUI* hud = PlayerUI::Get(character->player_id)) {
    hud->onCancelSelection.Join(this, &PlayerCharacterCraft::CancelBuilding);
  }
}

void PlayerCharacterCraft::OnFrame() {
  if (!character->IsLive()) return;
  build_timer += Clock::FrameTime();
  craft_timer += Clock::FrameTime();

  const PlayerControls& controls = character->Controls();
  if (controls.IsPressUICancel() || controls.IsPressPause()) CancelBuilding();
  // Walking to a chosen spot does not trip this, because current_crafting is not set until the
  // building itself starts.
  if (current_crafting && character->IsMoving()) CancelCrafting();
  if (current_crafting && craft_timer > current_crafting->craft_duration) CompleteCrafting();
}

bool PlayerCharacterCraft::CanCraft(const CraftData* item, bool skip_near) const {
  if (!item) return false;
  const PlayerCharacterInventory& inventory = *character->Inventory();
  const CraftCostData cost = item->GetCraftCost();

  GroupCounts named;
  // With 2 of an ingredient named and 3 more wanted from a group it belongs to, the inventory must
  // hold 5 of that group.
  for (const auto& [ingredient, count] : cost.craft_items) {
    if (!inventory.HasItem(ingredient, count)) return false;
    AddCraftCostItemsGroups(named, *ingredient, count);
  }
  for (const auto& [group, count] : cost.craft_fillers) {
    if (!inventory.HasItemInGroup(group, CountCraftCostGroup(named, group) + count)) return false;
  }
  for (const auto& [requirement, count] : cost.craft_requirements) {
    if (CountRequirements(requirement) < count) return false;
  }
  // A tool of the right group among the equipment does as well as standing near such a thing.
  return skip_near || !cost.craft_near || character->IsNearGroup(cost.craft_near) ||
         inventory.EquipData()->HasItemInGroup(cost.craft_near);
}

int PlayerCharacterCraft::CountRequirements(CraftData* requirement) const {
  const ItemData* item = CraftData::GetItem(requirement);
  return item ? character->Inventory()->CountItem(item) : CraftData::CountSceneObjects(requirement);
}

void PlayerCharacterCraft::AddCraftCostItemsGroups(GroupCounts& item_groups, const ItemData& item,
                                                   int quantity) {
  for (const GroupData* group : item.groups) item_groups[group] += quantity;
}

int PlayerCharacterCraft::CountCraftCostGroup(const GroupCounts& item_groups, const GroupData* group) {
  const auto found = item_groups.find(group);
  return found == item_groups.end() ? 0 : found->second;
}

void PlayerCharacterCraft::PayCraftingCost(const CraftData* item) {
  if (!item) return;
  const CraftCostData cost = item->GetCraftCost();
  // Named items go first: if fillers were taken before them, a filler could use up an ingredient
  // that is asked for by name.
  for (const auto& [ingredient, count] : cost.craft_items) character->Inventory()->UseItem(ingredient, count);
  for (const auto& [group, count] : cost.craft_fillers) character->Inventory()->UseItemInGroup(group, count);
}

void PlayerCharacterCraft::StartCraftingOrBuilding(CraftData* data) {
  if (!CanCraft(data)) return;
  if (data->GetConstruction()) {
    CraftConstructionBuildMode(data->GetConstruction());
  } else if (data->GetPlant()) {
    CraftPlantBuildMode(data->GetPlant(), 0);
  } else {
    // Creatures come this way too, and are made without a ghost.
    StartCrafting(data);
  }
  Play(data->craft_sound);
}

void PlayerCharacterCraft::StartCrafting(CraftData* data) {
  // One craft at a time: a second request is dropped, not queued.
  if (!data || current_crafting) return;
  current_crafting = data;
  craft_timer = 0.0f;
  character->StopMove();
  craft_progress = character->ShowProgress(data->craft_duration);
  // Finished within this call, with no frame in between, so callers must expect that
  // current_crafting may be null again on return.
  if (data->craft_duration < kInstant) CompleteCrafting();
}

// The recipe is cleared last because both branches read it. A ghost that is refused at this point
// stays, unpaid, while the timer ends.
void PlayerCharacterCraft::CompleteCrafting() {
  if (current_buildable) {
    CompleteBuilding();
  } else {
    CraftCraftable(current_crafting);
  }
  current_crafting = nullptr;
}

void PlayerCharacterCraft::CancelCrafting() {
  StopTimer();
  CancelBuilding();
}

void PlayerCharacterCraft::StopTimer() {
  current_crafting = nullptr;
  if (craft_progress) craft_progress->Destroy();
}

void PlayerCharacterCraft::CraftCraftable(CraftData* data) {
  if (!data) return;
  // A definition is of one kind only, and each of these ignores null.
  CraftItem(data->GetItem());
  CraftConstruction(data->GetConstruction());
  CraftPlant(data->GetPlant(), 0);
  CraftCharacter(data->GetCharacter());
}

void PlayerCharacterCraft::CraftItem(ItemData* item, bool pay_craft_cost) {
  // Charge also turns away null, before the item's quantity is read.
  if (!Charge(item, pay_craft_cost)) return;
  character->Inventory()->GainItem(item, item->craft_quantity);
  Count(item);
}

Construction* PlayerCharacterCraft::CraftConstruction(ConstructionData* construct, bool pay_craft_cost) {
  if (!Charge(construct, pay_craft_cost)) return nullptr;
  Construction* made = Construction::Create(construct, Ahead(kConstructionAhead));
  Count(construct);
  return made;
}

Plant* PlayerCharacterCraft::CraftPlant(PlantData* plant, int stage, bool pay_craft_cost) {
  if (!Charge(plant, pay_craft_cost)) return nullptr;
  Plant* made = Plant::Create(plant, Ahead(kPlantAhead), stage);
  Count(plant);
  return made;
}

Character* PlayerCharacterCraft::CraftCharacter(CharacterData* creature, bool pay_craft_cost) {
  if (!Charge(creature, pay_craft_cost)) return nullptr;
  Character* made = Character::Create(creature, Ahead(kCreatureAhead));
  Count(creature);
  return made;
}

// Asks without taking, which is what a ghost needs: its cost is paid in CompleteBuilding. With
// pay_craft_cost false the recipe's other conditions are waived as well.
bool PlayerCharacterCraft::CanStart(const CraftData* data, bool pay_craft_cost) const {
  return data && (!pay_craft_cost || CanCraft(data));
}

bool PlayerCharacterCraft::Charge(const CraftData* data, bool pay_craft_cost) {
  if (!CanStart(data, pay_craft_cost)) return false;
  if (pay_craft_cost) PayCraftingCost(data);
  return true;
}

// Ghost builds do not pass through here: they add to the same tally but raise onBuild in place of
// onCraft.
void PlayerCharacterCraft::Count(CraftData* data) {
  character->Data()->AddCraftCount(data->id);
  onCraft.Raise(data);
}

Vec3 PlayerCharacterCraft::Ahead(float distance) const {
  return Owner().Position() + character->GetFacing() * distance;
}

void PlayerCharacterCraft::CraftConstructionBuildMode(ConstructionData* item, bool pay_craft_cost,
                                                      BuildCallback callback) {
  if (!CanStart(item, pay_craft_cost)) return;
  EnterBuildMode(Construction::CreateBuildMode(item, Ahead(kGhostAhead)), pay_craft_cost,
                 std::move(callback));
}

void PlayerCharacterCraft::CraftPlantBuildMode(PlantData* plant, int stage, bool pay_craft_cost,
                                               BuildCallback callback) {
  if (!CanStart(plant, pay_craft_cost)) return;
  // Unlike the other ghosts, this one starts at the character's own position, not ahead of it.
  EnterBuildMode(Plant::CreateBuildMode(plant, Owner().Position(), stage), pay_craft_cost,
                 std::move(callback));
}

void PlayerCharacterCraft::CraftCharacterBuildMode(CharacterData* item, bool pay_craft_cost,
                                                   BuildCallback callback) {
  if (!CanStart(item, pay_craft_cost)) return;
  EnterBuildMode(Character::CreateBuildMode(item, Ahead(kGhostAhead)), pay_craft_cost, std::move(callback));
}

void PlayerCharacterCraft::EnterBuildMode(Craftable* ghost, bool pay_craft_cost, BuildCallback callback) {
  // Clears the earlier ghost and timer. The new ghost is not touched, as it is not in
  // current_buildable yet.
  CancelCrafting();
  if (!ghost) return;
  // What cannot be placed would otherwise stay, unpaid and unsaved.
  if (!ghost->GetBuildable()) return ghost->Owner().Destroy();

  current_buildable = ghost->GetBuildable();
  current_build_data = ghost->GetData();
  build_pay_cost = pay_craft_cost;
  build_callback = std::move(callback);
  // Starts the wait that CanBuild checks before the ghost can be confirmed.
  build_timer = 0.0f;
  current_buildable->StartBuild(*character);
}

void PlayerCharacterCraft::TryBuildAt(const Vec3& pos) {
  // The flag is tested first so that a later tap cannot shift a ghost whose spot is chosen.
  if (clicked_build || !SettleGhostAt(pos)) return;
  clicked_build = true;
  character->MoveTo(pos);
}

void PlayerCharacterCraft::StartCraftBuilding() {
  if (current_buildable) StartCraftBuilding(current_buildable->Owner().Position());
}

void PlayerCharacterCraft::StartCraftBuilding(const Vec3& pos) {
  // A running timer is ruled out before SettleGhostAt, which moves the ghost. Without a ghost,
  // current_build_data is null and CanAffordBuild refuses.
  if (current_crafting || !CanAffordBuild(current_build_data) || !SettleGhostAt(pos)) return;
  // A very short recipe completes the whole build inside this call.
  StartCrafting(current_build_data);
  character->FaceTorward(pos);
}

void PlayerCharacterCraft::CompleteBuilding() {
  if (current_buildable) CompleteBuilding(current_buildable->Owner().Position());
}

void PlayerCharacterCraft::CompleteBuilding(const Vec3& pos) {
  // Asked again because the ingredients or the spot may have changed while the timer ran. Without
  // a running craft the recipe is null and nothing is built.
  if (!CanAffordBuild(current_crafting) || !SettleGhostAt(pos)) return;
  // Copied because ForgetGhost clears both members before the sound, the event and the callback
  // need them.
  Buildable* built = current_buildable;
  const BuildCallback callback = build_callback;
  character->FaceTorward(pos);
  // Payment waits until the spot has been accepted, so a refused build costs nothing.
  if (build_pay_cost) PayCraftingCost(current_crafting);
  built->FinishBuild();
  character->Data()->AddCraftCount(current_crafting->id);

  // First, because cancelling the selection also does away with a ghost.
  ForgetGhost();
  character->StopAutoMove();
  if (PlayerUI* hud = PlayerUI::Get(character->player_id)) hud->CancelSelection();
  Play(built->build_audio);
  onBuild.Raise(built);
  if (callback) callback(built);
  character->TriggerAction(kAdmireSeconds);
}

// The character may have walked away from the station by now.
bool PlayerCharacterCraft::CanAffordBuild(const CraftData* data) const {
  // A build that is not to be paid for needs nothing but a recipe.
  return data && (!build_pay_cost || CanCraft(data, true));
}

// False without a ghost, and where it cannot stand.
bool PlayerCharacterCraft::SettleGhostAt(const Vec3& pos) {
  if (!current_buildable) return false;
  // The ghost is moved before it is tested, so a refusal leaves it at the new spot with the
  // position still temporary.
  current_buildable->SetBuildPositionTemporary(pos);
  if (!current_buildable->CheckIfCanBuild()) return false;
  current_buildable->SetBuildPosition(pos);
  return true;
}

void PlayerCharacterCraft::CancelBuilding() {
  // With no ghost this does nothing more than clear the fields, so OnFrame can call it on a key
  // press without asking first.
  if (current_buildable) {
    current_buildable->Owner().Destroy();
    // Only the callback takes the item that the ghost came from: without it the timer would make a free one.
    if (!build_pay_cost) StopTimer();
  }
  ForgetGhost();
}

// Drops the references without destroying the object, so it serves a finished build as well as a
// cancelled one. build_pay_cost is left as it was and is set again by EnterBuildMode.
void PlayerCharacterCraft::ForgetGhost() {
  current_buildable = nullptr;
  current_build_data = nullptr;
  build_callback = nullptr;
  clicked_build = false;
}

bool PlayerCharacterCraft::IsBuildMode() const {
  return current_buildable && current_buildable->IsBuilding();
}
bool PlayerCharacterCraft::CanBuild() const { return IsBuildMode() && build_timer > kConfirmDelay; }

float PlayerCharacterCraft::GetCraftProgress() const {
  const float duration = current_crafting ? current_crafting->craft_duration : 0.0f;
  // Three quarters of a second into a 3-second recipe gives 0.25; idle or instant crafting gives
  // 0, which also avoids dividing by zero.
  return duration > kInstant ? craft_timer / duration : 0.0f;
}

CraftStation* PlayerCharacterCraft::GetCraftStation() const {
  return CraftStation::GetNearestInRange(Owner().Position());
}

std::vector<GroupData*> PlayerCharacterCraft::GetCraftGroups() const {
  const CraftStation* station = GetCraftStation();
  const auto& groups = station ? station->craft_groups : craft_groups;
  return {groups.begin(), groups.end()};
}

void PlayerCharacterCraft::LearnCraft(const std::string& craft_id) { character->Data()->UnlockID(craft_id); }

int PlayerCharacterCraft::CountTotalCrafted(const CraftData* craftable) const {
  // A null recipe counts as 0, and a reset of one is ignored.
  return craftable ? character->Data()->GetCraftCount(craftable->id) : 0;
}

void PlayerCharacterCraft::ResetCraftCount(const CraftData* craftable) {
  if (craftable) character->Data()->ResetCraftCount(craftable->id);
}

void PlayerCharacterCraft::ResetCraftCount() { character->Data()->ResetCraftCount(); }

}  // namespace pipkin::Thornmere
