/*
 * Mixes the ingredients in a pot into an item and holds that item until a player receives it. A
 * mix finds the first recipe that the drawn cells cover, pays for it in whole stacks and stores
 * the result, which blocks further mixing until it is handed over. A tap on the result gives it to
 * the panel's current player, while saving or leaving gives it to the player who mixed it.
 * Counting and removal share one pair of loops, steered by small tests on the item.
 */
#include "world/ui/mixing_panel.h"

#include "platform/ui/controls.h"
#include "world/core/item_data.h"
#include "world/core/the_game.h"
#include "world/objects/mixing_pot.h"
#include "world/player/player_character_craft.h"
#include "world/player/player_character_inventory.h"

namespace pipkin::Thornmere {
namespace {

// Matches by address, so two separate ItemData with equal contents count as different items.
auto Is(const ItemData* wanted) {
  return [wanted](const ItemData& item) { return &item == wanted; };
}

auto BelongsTo(const GroupData* group) {
  return [group](const ItemData& item) { return item.HasGroup(group); };
}

bool Anything(const ItemData&) { return true; }

}  // namespace

void MixingPanel::OnCreate() {
  ContainerPanel::OnCreate();
  _instance = this;
  if (result_slot) result_slot->onClick.Join(this, &MixingPanel::OnClickResult);
}

void MixingPanel::OnStart() {
  ContainerPanel::OnStart();
  // Both events pass a string that plays no part here, so one handler serves them.
  const auto hand_over = [this](const std::string&) { HandOverResult(); };
  TheGame::beforeChangeScene->Join(this, hand_over);
  if (TheGame* game = TheGame::Get()) game->beforeSave.Join(this, hand_over);
}

void MixingPanel::ShowMixing(PlayerCharacter* player, MixingPot* pot, const std::string& uid) {
  if (uid.empty() || !pot) return;
  mixing_pot = pot;
  Open(player, uid, pot->max_items);
}

void MixingPanel::RefreshPanel() {
  ContainerPanel::RefreshPanel();
  DrawResult();
  if (mix_button) mix_button->interactable = CanMix();
  // The pot can be unset, in which case null is passed on.
  CloseWhenFarFrom(mixing_pot ? mixing_pot->GetSelectable() : nullptr);
}

void MixingPanel::DrawResult() {
  if (result_slot) result_slot->SetSlot(crafed_item, 1);
}

// While it fades away it still shows the ingredients, but has no inventory to take them from.
bool MixingPanel::CanMix() const { return IsVisible() && mixing_pot && !crafed_item && Count(Anything) > 0; }

void MixingPanel::OnClickMix() {
  // Redrawn first because CanMix and the recipe check read the cells, which may be older than the
  // inventory.
  RefreshPanel();
  if (CanMix()) MixItems();
}

void MixingPanel::MixItems() {
  if (!mixing_pot) return;
  // The order of the pot's recipes matters: when two are covered, the earlier one is made.
  const auto recipe = std::ranges::find_if(mixing_pot->recipes, [&](ItemData* r) { return CanCraft(r); });
  if (recipe == mixing_pot->recipes.end()) return;
  PayCraftingCost(**recipe);
  // The leftovers that the recipe did not ask for go too.
  if (mixing_pot->clear_on_mix) RemoveAll();
  crafed_item = *recipe;
  // Remembered because the panel's player may be another one by the time the result is handed
  // over.
  cook = GetPlayer();
  DrawResult();
}

void MixingPanel::HandOverResult() { GiveResultTo(cook); }

void MixingPanel::GiveResultTo(PlayerCharacter* receiver) {
  if (!receiver || !crafed_item) return;
  // The result is cleared before GainItem runs, so a second hand-over finds nothing to give.
  receiver->Inventory()->GainItem(std::exchange(crafed_item, nullptr), 1);
  DrawResult();
}

bool MixingPanel::CanCraft(const CraftData* recipe) const {
  if (!recipe) return false;
  const CraftCostData cost = recipe->GetCraftCost();
  // Named items also use up their groups, so that one ingredient does not serve as item and filler
  // at once. If they claim 2 of a group and the recipe wants 1 filler from it, the pot must hold
  // 3.
  PlayerCharacterCraft::GroupCounts claimed;
  for (const auto& [item, count] : cost.craft_items) {
    if (!HasItem(item, count)) return false;
    PlayerCharacterCraft::AddCraftCostItemsGroups(claimed, *item, count);
  }
  for (const auto& [group, count] : cost.craft_fillers) {
    if (!HasItemInGroup(group, count + PlayerCharacterCraft::CountCraftCostGroup(claimed, group)))
      return false;
  }
  return true;
}

void MixingPanel::PayCraftingCost(const CraftData& recipe) {
  const CraftCostData cost = recipe.GetCraftCost();
  for (const auto& [item, count] : cost.craft_items) RemoveItem(item, count);
  for (const auto& [group, count] : cost.craft_fillers) RemoveItemInGroup(group, count);
}

bool MixingPanel::HasItem(const ItemData* item, int quantity) const { return Count(Is(item)) >= quantity; }

bool MixingPanel::HasItemInGroup(const GroupData* group, int quantity) const {
  return Count(BelongsTo(group)) >= quantity;
}

void MixingPanel::RemoveItem(const ItemData* item, int quantity) { RemoveStacks(Is(item), quantity); }

void MixingPanel::RemoveItemInGroup(const GroupData* group, int quantity) {
  RemoveStacks(BelongsTo(group), quantity);
}

// The total as quantity keeps the loop going until the last filled cell.
void MixingPanel::RemoveAll() { RemoveStacks(Anything, Count(Anything)); }

int MixingPanel::Count(const ItemTest& wanted) const {
  int count = 0;
  for (const ItemSlot* slot : Slots<ItemSlot>()) {
    // Stacks add up across cells: 2 in one and 3 in another cover a need for 5.
    if (slot->GetItem() && wanted(*slot->GetItem())) count += slot->GetQuantity();
  }
  return count;
}

void MixingPanel::RemoveStacks(const ItemTest& wanted, int quantity) {
  for (ItemSlot* slot : Slots<ItemSlot>()) {
    // Stacks go whole, so more may be taken than asked. For a quantity of 3 and stacks of 2 and 4,
    // the first leaves 1 to pay and the second -3, after which the remaining cells are skipped.
    if (quantity <= 0 || !slot->GetItem() || !wanted(*slot->GetItem())) continue;
    UseItem(*slot, slot->GetQuantity());
    quantity -= slot->GetQuantity();
  }
}

}  // namespace pipkin::Thornmere
