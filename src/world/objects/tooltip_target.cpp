/*
 * Gives the tooltip its content once the pointer has come to rest on a hovered object. The
 * siblings are found at creation, and each frame then tests hovering, the tooltip's present target
 * and the pointer's stillness.
 */
#include "world/objects/tooltip_target.h"

#include "platform/render/texture.h"
#include "world/objects/craftable.h"
#include "world/objects/selectable.h"
#include "world/player/player_controls_mouse.h"
#include "world/ui/tooltip_ui.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kRestSeconds = 0.25f;

}  // namespace

void TooltipTarget::OnCreate() {
  select = Sibling<Selectable>();
  craftable = Sibling<Craftable>();
}

void TooltipTarget::OnFrame() {
  if (!select || !select->IsHovered()) return;
  TooltipUI* tooltip = TooltipUI::Get();
  const PlayerControlsMouse* pointer = PlayerControlsMouse::Get();
  // The target test keeps the same content from being set again in every frame, so texts changed
  // while the tooltip is up are not picked up here.
  if (!tooltip || tooltip->GetTarget() == select || !pointer || pointer->IsMovingMouse(kRestSeconds)) return;
  if (type == TooltipTargetType::Automatic && craftable && craftable->GetData()) {
    tooltip->Set(select, craftable->GetData());
  } else {
    tooltip->Set(select, title, text, icon);
  }
}

}  // namespace pipkin::Thornmere
