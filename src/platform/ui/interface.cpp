/*
 * Runs the interface's turns in a frame: it routes the right button as a finger, paints the
 * canvases into the painter, and later draws what was gathered, overlay included.
 */
#include "platform/ui/interface.h"

#include "platform/render/rendering.h"
#include "platform/ui/graphics.h"

namespace pipkin {

void Interface::RouteRightButton() {
  constexpr MouseButton kButton = MouseButton::Right;
  const Touch touch{.finger = Pointer::kRightButton,
                    .position = Input::PointerPosition(),
                    .began = Input::Pressed(kButton),
                    .ended = !Input::Held(kButton)};
  right_button_.Route({&touch, 1});
}

void Interface::PaintCanvases() {
  painter_.Clear();
  // Must precede the overlay hooks, which fill the record anew.
  overlay_ = {};
  ForEachGraphic(UiPass::Drawing, [this](const UiGraphic& graphic, const UiPlacement& place) {
    if (!place.Visible()) return;
    painter_.Place(place);
    graphic.Paint(painter_, place.area);
  });
  // Keeps the last graphic's placement from carrying over to the overlay.
  painter_.Place({});
}

void Interface::Draw() {
  if (!Rendering::Drawing()) return;
  Rendering::BindFrame();
  painter_.Draw();
}

bool Interface::OverlayCovers(Vec2 pixel) const {
  return std::ranges::any_of(overlay_.solids, [&](const Rect& solid) { return solid.Contains(pixel); });
}

}  // namespace pipkin
