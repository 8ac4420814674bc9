/*
 * Fills a menu's buttons with the actions that are possible on a world object or a carried item,
 * and carries out the one that is chosen. Both menus store their subject and then call OpenAt,
 * which has RefreshSelector hide the old buttons and pass the subject's actions to Offer. A click
 * or an accept arrives at OnClickAction, which asks again whether the action can be done, because
 * things may have changed while the menu was open.
 */
#include "world/ui/action_selector.h"

#include "platform/animation/animator.h"
#include "world/core/action.h"
#include "world/core/item_data.h"
#include "world/objects/selectable.h"
#include "world/player/player_character.h"
#include "world/player/player_controls.h"
#include "world/player/player_controls_mouse.h"
#include "world/ui/facing.h"
#include "world/ui/item_slot_panel.h"
#include "world/ui/parts.h"

namespace pipkin::Thornmere {

void ActionSelectorButton::OnCreate() {
  UISlot::OnCreate();
  Parts::Switch(highlight, false);
}

void ActionSelectorButton::OnFrame() {
  UISlot::OnFrame();
  Parts::Switch(highlight, key_hover);
}

// Needs an action that is not null, which Offer has made sure of.
void ActionSelectorButton::SetButton(SAction* offered) {
  action = offered;
  Parts::Write(title, offered->title);
  Parts::Picture(icon, offered->icon);
  Owner().SetActive(true);
}

void ActionMenu::OnCreate() {
  UISlotPanel::OnCreate();
  animator = Sibling<Animator>();
  Owner().SetActive(false);
}

void ActionMenu::OnStart() {
  if (PlayerControlsMouse* mouse = PlayerControlsMouse::Get()) {
    mouse->onRightClick.Join(this, &ActionMenu::OnMouseClick);
    // As on any phone, a touch elsewhere closes it.
    mouse->onClick.Join(this, &ActionMenu::OnTouchWorld);
  }
  onClickSlot.Join(this, &ActionMenu::OnClick);
  onPressAccept.Join(this, &ActionMenu::OnAccept);
  // The key that opens an item's menu also closes it.
  for (auto* event : {&onPressCancel, &onPressUse}) event->Join(this, &ActionMenu::OnCancel);
}

// Fills the buttons in order without gaps: an action that is null, automatic or impossible uses
// none up, and those beyond the last button are left out. With three buttons and the actions A
// (automatic), B, C (impossible) and D, the first two show B and D. The third is not touched, so
// callers must hide the old buttons first.
void ActionMenu::Offer(const std::vector<Ref<SAction>>& actions,
                       const std::function<bool(SAction&)>& can_be_done) {
  const auto buttons = Slots<ActionSelectorButton>();
  auto button = buttons.begin();
  for (SAction* action : actions) {
    if (button == buttons.end()) break;
    if (action && !action->IsAuto() && can_be_done(*action)) (*button++)->SetButton(action);
  }
}

void ActionMenu::OpenAt(const Vec3& position) {
  // This reads what the menu is about, so a subclass must have stored its subject before it calls
  // OpenAt.
  RefreshSelector();
  Owner().SetPosition(position);
  selection_index = 0;
  Show();
  if (animator) animator->Reset();
}

void ActionMenu::Hide(bool instant) {
  // Clicks in the world call this whether or not the menu is open; a closed one must not fire its
  // trigger again.
  if (!IsVisible()) return;
  UISlotPanel::Hide(instant);
  if (animator) animator->Fire("Hide");
}

bool ActionMenu::WantsFocus() const { return IsVisible() && !IsFocused() && PlayerControls::IsAnyGamePad(); }

void ActionMenu::OnClick(UISlot& button) {
  if (auto* chosen = dynamic_cast<ActionSelectorButton*>(&button)) OnClickAction(chosen->GetAction());
}

void ActionMenu::OnAccept(UISlot& button) {
  OnClick(button);
  UnfocusAll();
}

// Lends a menu without a character to the player who asks, and passes over those of other players.
// Hide clears the character, which frees the menu again.
ActionSelector* ActionSelector::Get(int player_id) {
  for (ActionSelector* menu : GetAll()) {
    if (!menu->character) menu->character = PlayerCharacter::Get(player_id);
    if (menu->character && menu->character->player_id == player_id) return menu;
  }
  return nullptr;
}

void ActionSelector::OnCreate() {
  selector_list.Join(this);
  ActionMenu::OnCreate();
}

void ActionSelector::OnFrame() {
  ActionMenu::OnFrame();
  if (!IsVisible()) return;
  // The object can vanish while its menu is open, which leaves nothing to measure the distance to.
  if (!select || (character && HasWalkedAway(*character, interact_pos, *select))) return Hide();
  StandFacingCamera(Owner());
  if (WantsFocus()) Focus();
}

void ActionSelector::Show(PlayerCharacter* player, Selectable* object, const Vec3& pos) {
  if (!player || !object || (IsVisible() && object == select && player == character)) return;
  character = player;
  select = object;
  interact_pos = pos;
  OpenAt(pos);
}

void ActionSelector::Hide(bool instant) {
  // Tested here as well as in the base, so that a closed menu keeps the character that Get has
  // given it.
  if (!IsVisible()) return;
  ActionMenu::Hide(instant);
  character = nullptr;
  select = nullptr;
}

void ActionSelector::RefreshSelector() {
  HideSlots();
  if (!select || !character) return;
  Offer(select->actions, [this](SAction& action) { return action.CanDoAction(*character, *select); });
}

void ActionSelector::OnClickAction(SAction* action) {
  if (!IsVisible() || !action || !select || !character) return;
  character->FaceTorward(interact_pos);
  if (action->CanDoAction(*character, *select)) action->DoAction(*character, *select);
  // Last, because it clears the character and the object that the action is given.
  Hide();
}

void ActionSelectorUI::OnCreate() {
  selector_list.Join(this);
  FindDisplay(Owner());
  ActionMenu::OnCreate();
}

void ActionSelectorUI::OnFrame() {
  ActionMenu::OnFrame();
  if (!WantsFocus()) return;
  // Noted just before the menu takes the focus. From then on WantsFocus is false, so the menu does
  // not enter itself here.
  prev_panel = GetFocusedPanel();
  Focus();
}

void ActionSelectorUI::Show(ItemSlot& over) {
  if (!GetPlayer() || (IsVisible() && &over == slot)) return;
  slot = &over;
  opened_for = over.GetItem();
  OpenAt(over.Owner().Position());
  // Only now, since OpenAt has just filled the buttons that are counted.
  if (animator) animator->SetSwitch("Solo", CountActiveSlots() == 1);
}

// Comparing with the item at opening catches a slot that has since been given another one, whose
// actions would differ from those on the buttons.
bool ActionSelectorUI::HasItsItem() const {
  return GetPlayer() && slot && slot->IsCurrent() && slot->GetItem() == opened_for;
}

void ActionSelectorUI::RefreshSelector() {
  HideSlots();
  if (!HasItsItem()) return;
  Offer(opened_for->actions, [this](SAction& action) { return action.CanDoAction(*GetPlayer(), *slot); });
}

// The menu is cleared away first, since that would cancel what the action begins, such as building.
void ActionSelectorUI::OnClickAction(SAction* action) {
  PlayerCharacter* player = GetPlayer();
  if (!IsVisible() || !action || !slot || !player) return;
  if (PlayerUI* display = PlayerUI::Get(player->player_id)) display->CancelSelection();
  Hide();
  // Unlike ActionSelector, this menu keeps its slot when it hides, so it can still be used here.
  // The item is checked again after the selection has been cancelled.
  if (HasItsItem() && action->CanDoAction(*player, *slot)) action->DoAction(*player, *slot);
}

void ActionSelectorUI::OnAccept(UISlot& button) {
  ActionMenu::OnAccept(button);
  // The base has just taken the focus from every panel, so it is handed back after that.
  if (prev_panel) prev_panel->Focus();
}

void ActionSelectorUI::OnCancel(UISlot& button) {
  ItemSlotPanel::CancelSelectionAll();
  ActionMenu::OnCancel(button);
}

// Only while it is open: otherwise an item picked to be dropped where the player walks would be let go.
void ActionSelectorUI::OnTouchWorld(const Vec3& pos) {
  if (IsVisible()) ItemSlotPanel::CancelSelectionAll();
  ActionMenu::OnTouchWorld(pos);
}

void HideActionMenus(int player_id) {
  if (ActionSelectorUI* menu = ActionSelectorUI::Get(player_id)) menu->Hide();
  if (ActionSelector* menu = ActionSelector::Get(player_id)) menu->Hide();
}

}  // namespace pipkin::Thornmere
