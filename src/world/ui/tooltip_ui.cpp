#include "world/ui/tooltip_ui.h"

#include "platform/input/input.h"
#include "world/core/craft_data.h"
#include "world/core/the_game.h"
#include "world/objects/selectable.h"
#include "world/player/player_controls_mouse.h"
#include "world/ui/action_selector.h"
#include "world/ui/mixing_panel.h"
#include "world/ui/parts.h"
#include "world/ui/the_ui.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kReadingSeconds = 4.0f;

// A lifted finger never moves off its object, so there the tooltip has to leave by itself.
bool HasBeenRead(const PlayerControlsMouse& mouse) {
  return TheGame::IsMobile() && mouse.GetTimeSinceLastMouseMove() > kReadingSeconds;
}

// An object counts as hovered until the next tap on the world, wherever the pointer goes meanwhile.
bool PointerRestsOn(const Selectable* object) {
  const PlayerControlsMouse* mouse = PlayerControlsMouse::Get();
  if (!object || !object->IsHovered() || !mouse) return false;
  return !mouse->IsMovingMouse() && !mouse->HasMovedOn() && !HasBeenRead(*mouse);
}

// The tap that asks for a tooltip may also open one of these, and the tooltip would cover it.
bool ObjectHasOpenedPanel() {
  const auto is_open = [](const UIPanel* panel) { return panel && panel->IsVisible(); };
  return StoragePanel::IsAnyVisible() || is_open(MixingPanel::Get()) ||
         std::ranges::any_of(ActionSelector::GetAll(), is_open);
}

bool MayDescribe(const Selectable* object) { return PointerRestsOn(object) && !ObjectHasOpenedPanel(); }

}  // namespace

void TooltipUI::OnCreate() {
  UIPanel::OnCreate();
  _instance = this;
  rect = Sibling<UiRect>();
}

void TooltipUI::OnFrame() {
  UIPanel::OnFrame();
  FollowPointer();
}

void TooltipUI::Set(Selectable* object, const CraftData* data) {
  if (data) Set(object, data->title, data->desc, data->icon);
}

void TooltipUI::Set(Selectable* object, const std::string& heading, const std::string& body,
                    Texture* picture) {
  if (!MayDescribe(object)) return Hide();
  target = object;
  for (UiText* text : {title, title2}) Parts::Write(text, heading);
  for (UiText* text : {desc, desc2}) Parts::Write(text, body);
  Parts::Picture(icon, picture);
  Parts::Switch(icon_group, picture != nullptr);
  Parts::Switch(text_only_group, picture == nullptr);
  Show();
  FollowPointer();
}

void TooltipUI::FollowPointer() {
  if (!MayDescribe(target)) return Hide();
  if (rect && TheUI::Get()) rect->at = TheUI::Get()->ScreenPointToCanvasPos(Input::PointerPosition());
}

void TooltipUI::Hide(bool instant) {
  UIPanel::Hide(instant);
  target = nullptr;
}

}  // namespace pipkin::Thornmere
