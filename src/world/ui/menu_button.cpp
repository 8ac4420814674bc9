/*
 * Turns groups of buttons into menus that gamepads can step through. Buttons enter a shared roster
 * as they are created, and one that finds its group empty becomes the leader. On start the leader
 * gathers and numbers the group, so the members must be in the roster by then. From then on it
 * alone handles presses, clicks and arrows for the group, while a gamepad is in use.
 */
#include "world/ui/menu_button.h"

#include "platform/ui/controls.h"
#include "world/player/player_controls.h"
#include "world/ui/parts.h"

namespace pipkin::Thornmere {

std::vector<MenuButton*> MenuButton::GetGroup(const std::string& group) {
  return button_list.Where([&](const MenuButton& member) { return member.group == group; });
}

MenuButton* MenuButton::GetGroupStart(const std::string& group) {
  return button_list.First(
      [&](const MenuButton& member) { return member.group == group && member.starting; });
}

void MenuButton::OnCreate() {
  UISlot::OnCreate();
  // Asked before joining the roster, or the button would find itself in the group and none would
  // lead.
  is_leader = GetGroup(group).empty();
  button_list.Join(this);
  if (GetRect()) height = GetRect()->at.y;
  if (menu_arrow) CreateArrow();
}

void MenuButton::CreateArrow() {
  arrow = menu_arrow->Copy(&Owner());
  if (UiRect* place = arrow->Find<UiRect>(); place && GetRect()) {
    // Beside a button 200 wide, an arrow 20 wide is placed at x = -(200 + 20) / 2 = -110.
    place->at = {-(GetRect()->Area().width + place->size.x) / 2.0f, 0.0f};
  }
  SetArrow(false);
}

void MenuButton::OnStart() {
  UISlot::OnStart();
  if (!is_leader) return;
  std::vector<MenuButton*> members = GetGroup(group);
  // Buttons in a layout have no height yet when they are created, and keep the order they are written in.
  std::ranges::stable_sort(members, std::greater(), &MenuButton::height);
  for (MenuButton* member : members) {
    // The size before the push is this button's place in the sorted list, counted from 0.
    member->index = static_cast<int>(group_list.size());
    if (member->starting) selection = member->index;
    group_list.push_back(member);
  }
  if (const MenuButton* start = GetGroupStart(group)) start_index = start->index;
}

void MenuButton::OnFrame() {
  UISlot::OnFrame();
  if (!is_leader || !PlayerControls::IsAnyGamePad()) return;
  if (IsVisible()) {
    RunMenu();
  } else {
    // Reset while hidden, so the menu reopens on its starting button.
    selection = start_index;
  }
}

void MenuButton::RunMenu() {
  const int last = static_cast<int>(group_list.size()) - 1;
  for (const PlayerControls* controls : PlayerControls::GetAll()) {
    // There is no wrapping: with three buttons, a press down on index 2 stays at 2. Presses from
    // several players add up within a frame.
    selection = Clamp(selection + controls->IsMenuPressDown() - controls->IsMenuPressUp(), 0, last);
    if (controls->IsPressMenuAccept() && group_list[selection]) group_list[selection]->Click();
  }
  for (MenuButton* member : group_list) {
    if (member) member->SetArrow(member->index == selection);
  }
}

void MenuButton::Click() {
  if (button) button->Click();
}

void MenuButton::SetArrow(bool visible) { Parts::Switch(arrow, visible); }

}  // namespace pipkin::Thornmere
