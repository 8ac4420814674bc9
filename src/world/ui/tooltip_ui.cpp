#include "world/ui/tooltip_ui.h"

#include "platform/input/input.h"
#include "world/core/craft_data.h"
#include "world/objects/selectable.h"
#include "world/player/player_controls_mouse.h"
#include "world/ui/parts.h"
#include "world/ui/the_ui.h"

namespace pipkin::Thornmere {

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
  const PlayerControlsMouse* mouse = PlayerControlsMouse::Get();
  if (target && rect && TheUI::Get()) {
    rect->at = TheUI::Get()->ScreenPointToCanvasPos(Input::PointerPosition());
  }
  if (!target || !target->IsHovered() || !mouse || mouse->IsMovingMouse()) Hide();
}

void TooltipUI::Hide(bool instant) {
  UIPanel::Hide(instant);
  target = nullptr;
}

}  // namespace pipkin::Thornmere
