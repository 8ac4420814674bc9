#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/ui_painter.h"

namespace pipkin {

// The system behind the canvases and the overlay pass.
class Interface {
 public:
  static Interface& Current() { return *current_; }

  Interface() { current_ = this; }
  ~Interface() { current_ = nullptr; }
  Interface(const Interface&) = delete;

  // A frame's turns, in order. The overlay hooks run between the last two.
  void RouteTouches(std::span<const Touch> touches) { router_.Route(touches); }
  void RouteRightButton();
  void PaintCanvases();
  void Draw();

  // What the overlay hooks drew, in pixels from the bottom left.
  struct OverlayRecord {
    std::vector<Rect> solids;
    std::vector<Ui::ShownText> labels;
  };
  OverlayRecord& LastOverlay() { return overlay_; }
  bool OverlayCovers(Vec2 pixel) const;

  UiPainter& Paint() { return painter_; }
  const PointerRouter& Router() const { return router_; }

 private:
  static inline Interface* current_ = nullptr;

  UiPainter painter_;
  PointerRouter router_;
  PointerRouter right_button_;
  OverlayRecord overlay_;
};

}  // namespace pipkin
