/*
 * Leads from a category to its recipes and on to the view that crafts one. The panels find each
 * other through Get with the player's id, and a step is skipped when the panel it needs is
 * missing. Mouse and gamepad share one path, since moving the gamepad's cursor calls the same
 * OnClick as a mouse click. OnClick is a toggle that closes what is already open, so the refreshes
 * keep the last slot in prev_slot to avoid clicking it twice.
 */
#include "world/ui/craft_panel.h"

#include <cctype>

#include "platform/animation/animator.h"
#include "world/core/craft_data.h"
#include "world/objects/craft_station.h"
#include "world/player/player_character_craft.h"
#include "world/player/player_controls.h"
#include "world/player/player_controls_mouse.h"
#include "world/ui/craft_info_panel.h"
#include "world/ui/item_slot.h"
#include "world/ui/parts.h"
#include "world/ui/the_ui.h"

namespace pipkin::Thornmere {
namespace {

// Reads the panel's present state, so call it after the visibility has changed.
void TellVisibility(Animator* animator, const UIPanel& panel) {
  if (animator) animator->SetSwitch("Visible", panel.IsVisible());
}

// Keeps the gamepad's cursor on the slots that are in use. Null without the focus or without any.
UISlot* SlotUnderCursor(UISlotPanel& panel) {
  const int count = panel.CountActiveSlots();
  if (!panel.IsFocused() || count == 0) return nullptr;
  // The list may have shrunk since the cursor was placed: with 3 slots in use, an index of 5
  // becomes 2.
  panel.selection_index = Clamp(panel.selection_index, 0, count - 1);
  return panel.GetSelectSlot();
}

// Titles go as in a dictionary, where capitals make no difference.
bool ListedBefore(const CraftData* a, const CraftData* b) {
  if (a->craft_sort_order != b->craft_sort_order) return a->craft_sort_order < b->craft_sort_order;
  // The unsigned parameter matters, because std::tolower is undefined for negative values, which a
  // plain char beyond ASCII can have. Lowering puts "apple" before "Banana"; by raw codes the
  // capital would come first.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  return std::ranges::lexicographical_compare(a->title, b->title, {}, lower, lower);
}

void HideRecipeView(int player_id) {
  if (CraftInfoPanel* view = CraftInfoPanel::Get(player_id)) view->Hide();
}

}  // namespace

void CategorySlot::OnStart() {
  UISlot::OnStart();
  // The group may come from the serialised fields, without a call of SetSlot.
  DrawGroup();
  Parts::Switch(highlight, false);
}

void CategorySlot::OnFrame() {
  UISlot::OnFrame();
  Parts::Switch(highlight, selected || key_hover);
}

void CategorySlot::SetSlot(GroupData* category) {
  group = category;
  DrawGroup();
  Owner().SetActive(true);
}

void CategorySlot::DrawGroup() {
  if (!group) return;
  Parts::Picture(icon, group->icon);
  Parts::Write(title, group->title);
}

void CraftPanel::OnCreate() {
  UISlotPanel::OnCreate();
  panel_list.Join(this);
  FindDisplay(Owner());
  TellVisibility(animator, *this);
}

void CraftPanel::OnStart() {
  if (PlayerControlsMouse* mouse = PlayerControlsMouse::Get()) {
    // Either click takes the mark off the recipe and closes its view, and the right one also
    // unmarks the category. The recipe list itself stays open.
    mouse->onClick.Join(this, [this](const Vec3&) { CancelSubSelection(); });
    mouse->onRightClick.Join(this, [this](const Vec3&) { CancelSelection(); });
  }
  onClickSlot.Join(this, &CraftPanel::OnClick);
  onPressAccept.Join(this, &CraftPanel::OnAccept);
  onPressCancel.Join(this, &CraftPanel::OnCancel);
  RefreshCategories();
}

void CraftPanel::OnFrame() {
  UISlotPanel::OnFrame();
  const PlayerControls& controls = PlayerControls::OrIdle(PlayerControls::Get(GetPlayerID()));
  if (!controls.IsGamePad() && (controls.IsPressAction() || controls.IsPressAttack())) CancelSubSelection();
}

void CraftPanel::Show(bool instant) {
  UISlotPanel::Show(instant);
  AfterToggle();
  RefreshCategories();
}

void CraftPanel::Hide(bool instant) {
  UISlotPanel::Hide(instant);
  AfterToggle();
}

// Shared by Show and Hide, so that the panel starts and ends with nothing chosen. Both call it
// after the base class, because the animator is told the new visibility.
void CraftPanel::AfterToggle() {
  CancelSelection();
  TellVisibility(animator, *this);
  HideRecipes();
}

void CraftPanel::HideRecipes() const {
  if (CraftSubPanel* recipes = CraftSubPanel::Get(GetPlayerID())) recipes->Hide();
}

void CraftPanel::RefreshCategories() {
  HideSlots();
  const PlayerCharacter* player = DisplayPlayer();
  if (!player) return;
  const auto cells = Slots<CategorySlot>();
  auto cell = cells.begin();
  for (GroupData* group : player->Crafting()->GetCraftGroups()) {
    if (cell == cells.end()) break;
    // Cells fill without gaps. If the second of three groups has nothing to craft, the third takes
    // the second cell. Groups beyond the last cell are left out.
    if (!CraftData::GetAllCraftableInGroup(*player, group).empty()) (*cell++)->SetSlot(group);
  }
  // The open list may belong to a category that is no longer on offer.
  HideRecipes();
}

void CraftPanel::RefreshPanel() {
  const PlayerCharacter* player = GetPlayer();
  if (!player) return;
  // Rebuilds only when the station changes, which includes leaving one. Doing it on each refresh
  // would keep closing the recipe list.
  if (CraftStation* station = player->Crafting()->GetCraftStation(); station != current_staton) {
    current_staton = station;
    RefreshCategories();
  }
  // While building, the focus stays released, as CraftSubPanel::OnAccept left it. Taking it back
  // here would stop the gamepad from moving the ghost.
  if (player->Controls().IsGamePad() && !player->Crafting()->IsBuildMode()) CaptureFocus();
  OpenCategoryUnderCursor();
}

void CraftPanel::CaptureFocus() {
  const CraftSubPanel* recipes = CraftSubPanel::Get(GetPlayerID());
  const bool blocked = TheUI::Get() && TheUI::Get()->IsBlockingPanelOpened();
  // The recipe list may hold the focus in this panel's stead. Without that test, each refresh
  // would pull the gamepad back to the categories.
  if (blocked || IsFocused() || (recipes && recipes->IsFocused())) return;
  Focus();
  HideRecipeView(GetPlayerID());
}

void CraftPanel::OpenCategoryUnderCursor() {
  UISlot* slot = SlotUnderCursor(*this);
  CraftSubPanel* recipes = CraftSubPanel::Get(GetPlayerID());
  // A second OnClick on the same slot would close the list that the first one opened. If the list
  // was hidden meanwhile, the same slot may open it again.
  if (!slot || !recipes || (slot == prev_slot && recipes->IsVisible())) return;
  OnClick(*slot);
  // Otherwise the cursor would keep its index from the previous category.
  recipes->selection_index = 0;
  prev_slot = slot;
}

void CraftPanel::OnClick(UISlot& slot) {
  const auto* category = dynamic_cast<CategorySlot*>(&slot);
  CraftSubPanel* recipes = CraftSubPanel::Get(GetPlayerID());
  if (!category || !recipes) return;
  UnselectSlots();
  // Hide clears the list's category, so a list closed that way does not match here and opens
  // again.
  if (category->group == recipes->GetCurrentCategory()) return recipes->Hide();
  selected_slot = slot.index;
  slot.SelectSlot();
  recipes->ShowCategory(category->group);
}

void CraftPanel::OnAccept(UISlot&) {
  if (CraftSubPanel* recipes = CraftSubPanel::Get(GetPlayerID())) recipes->Focus();
}

void CraftPanel::OnCancel(UISlot&) {
  Toggle();
  UnfocusAll();
}

void CraftPanel::CancelSelection() {
  selected_slot = -1;
  UnselectSlots();
  CancelSubSelection();
}

void CraftPanel::CancelSubSelection() {
  if (CraftSubPanel* recipes = CraftSubPanel::Get(GetPlayerID())) recipes->CancelSelection();
}

void CraftSubPanel::OnCreate() {
  UISlotPanel::OnCreate();
  panel_list.Join(this);
  FindDisplay(Owner());
  TellVisibility(animator, *this);
}

void CraftSubPanel::OnStart() {
  onClickSlot.Join(this, &CraftSubPanel::OnClick);
  onPressAccept.Join(this, &CraftSubPanel::OnAccept);
  onPressCancel.Join(this, &CraftSubPanel::OnCancel);
}

void CraftSubPanel::ShowCategory(GroupData* group) {
  // Has to come first, because it clears current_category, while Show has to come last, because it
  // lists the recipes of the new one. The instant form also resets the animator, so each category
  // opens from the same state.
  Hide(true);
  current_category = group;
  Parts::Write(title, group ? group->title : "");
  Show();
}

void CraftSubPanel::Show(bool instant) {
  UISlotPanel::Show(instant);
  ShowAnim(true);
  RefreshCraftPanel();
}

void CraftSubPanel::Hide(bool instant) {
  UISlotPanel::Hide(instant);
  current_category = nullptr;
  HideRecipeView(GetPlayerID());
  ShowAnim(false);
  if (instant && animator) animator->Reset();
}

void CraftSubPanel::ShowAnim(bool shown) {
  SetVisible(shown);
  TellVisibility(animator, *this);
}

void CraftSubPanel::RefreshCraftPanel() {
  // Comes before the checks, so that without a category or a player the list ends up empty rather
  // than stale.
  HideSlots();
  const PlayerCharacter* player = GetPlayer();
  if (!current_category || !IsVisible() || !player) return;
  std::vector<CraftData*> recipes = CraftData::GetAllCraftableInGroup(*player, current_category);
  std::ranges::sort(recipes, ListedBefore);
  const auto cells = Slots<ItemSlot>();
  // Recipes that find no cell are dropped, and after the sort these are the last in order.
  for (size_t i = 0; i < std::min(cells.size(), recipes.size()); ++i) {
    cells[i]->SetSlot(recipes[i], 1);
    cells[i]->AnimateGain();
  }
}

void CraftSubPanel::RefreshPanel() {
  UISlot* slot = SlotUnderCursor(*this);
  const CraftInfoPanel* view = CraftInfoPanel::Get(GetPlayerID());
  // Again only a new slot or a closed view leads to a click. While building nothing is opened, or
  // the view that OnClickCraft has just hidden could come straight back.
  if (!slot || !view || IsBuilding() || (slot == prev_slot && view->IsVisible())) return;
  OnClick(*slot);
  prev_slot = slot;
}

bool CraftSubPanel::IsBuilding() const { return GetPlayer() && GetPlayer()->Crafting()->IsBuildMode(); }

void CraftSubPanel::OnClick(UISlot& slot) {
  const auto* cell = dynamic_cast<ItemSlot*>(&slot);
  CraftInfoPanel* view = CraftInfoPanel::Get(GetPlayerID());
  UnselectSlots();
  if (!cell || !view) return;
  if (cell->GetCraftable() == view->GetData()) return view->Hide();
  // Keep this ahead of the next two steps: a cancellation that reached this panel's own
  // CancelSelection would undo them.
  if (PlayerUI* display = GetParentUI()) display->CancelSelection();
  slot.SelectSlot();
  view->ShowData(cell->GetCraftable());
}

// Without the focus, the gamepad moves the ghost of what is being built.
void CraftSubPanel::OnAccept(UISlot&) {
  if (CraftInfoPanel* view = CraftInfoPanel::Get(GetPlayerID())) view->OnClickCraft();
  // Asked after the click, which may have begun the build mode. If it did not, the focus stays,
  // and the player can go on choosing.
  if (IsBuilding()) UnfocusAll();
}

void CraftSubPanel::OnCancel(UISlot&) {
  // One step back: the recipe's view closes and the categories get the focus, while the list stays
  // open.
  CancelSelection();
  if (CraftPanel* categories = CraftPanel::Get(GetPlayerID())) categories->Focus();
}

void CraftSubPanel::CancelSelection() {
  UnselectSlots();
  HideRecipeView(GetPlayerID());
}

}  // namespace pipkin::Thornmere
