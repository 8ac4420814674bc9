/*
 * Draws overlay pictures, boxes, labels and buttons straight into the interface's painter, keeping
 * nothing between calls but the record of labels and solid areas. Callers measure from the top
 * left, while the painter, pointers and record count from the bottom left, so each rectangle
 * passes through FromBottom once.
 */
#include "platform/ui/overlay.h"

#include "platform/device/screen.h"
#include "platform/render/texture.h"
#include "platform/ui/interface.h"
#include "platform/ui/text_layout.h"

namespace pipkin::Overlay {
namespace {

struct Skin {
  std::string_view picture;
  float border;  // In the picture's pixels.
};
constexpr Skin kRounded{"ui/pill", 31.0f};
constexpr Skin kRaised{"ui/button", 24.0f};
constexpr Skin kSunk{"ui/button_pressed", 24.0f};

// As shares of a button's height.
constexpr float kButtonCorner = 0.4f;
constexpr float kButtonTextSize = 0.42f;
constexpr float kButtonPadding = 0.15f;

Rect FromBottom(const Rect& rect) {
  // On a screen 720 high, y = 10 with a height of 50 becomes 720 - 10 - 50 = 660.
  return {rect.x, static_cast<float>(Screen::Size().y) - rect.y - rect.height, rect.width, rect.height};
}

void Sliced(const Rect& rect, const Skin& skin, Color color, float corner) {
  UiImage image;
  image.picture = Assets::Load<Texture>(skin.picture);
  image.color = color;
  image.slice = {Vec2(skin.border), Vec2(skin.border)};
  // Makes the border come out as wide as the corner: 31 picture pixels at 12 / 31 are 12 on
  // screen, unless the rectangle is too small.
  image.slice_scale = corner / skin.border;
  image.Paint(Interface::Current().Paint(), FromBottom(rect));
}

}  // namespace

void Picture(const Rect& rect, const Texture* picture, Color color) {
  UiPainter& painter = Interface::Current().Paint();
  painter.UsePicture(picture, color);
  painter.Quad(FromBottom(rect), {0.0f, 0.0f, 1.0f, 1.0f});
}

void Box(const Rect& rect, Color color, float corner_radius) { Sliced(rect, kRounded, color, corner_radius); }

void Label(const Rect& rect, std::string_view text, Color color, const TextStyle& style) {
  Interface& interface = Interface::Current();
  const Rect area = FromBottom(rect);
  TextLayout(text, style, area.Size()).Paint(interface.Paint(), area.Min(), color);
  interface.LastOverlay().labels.push_back({std::string(text), area});
}

bool Button(const Rect& rect, std::string_view text, Color color) {
  const Rect area = FromBottom(rect);
  bool held = false, tapped = false;
  for (const PointerRouter::Finger& finger : Interface::Current().Router().Fingers()) {
    // The press must have begun on the overlay and inside this rectangle, and the finger must
    // still be inside. Sliding off cancels the tap, and sliding back restores it.
    if (finger.on_overlay && area.Contains(finger.pointer.pressed_at) &&
        area.Contains(finger.pointer.position)) {
      (finger.lifted ? tapped : held) = true;
    }
  }
  Solid(rect);
  Sliced(rect, held ? kSunk : kRaised, color, rect.height * kButtonCorner);
  const Vec2 padding(rect.height * kButtonPadding);
  // Label flips the rectangle itself, so it gets `rect` and not `area`. A height of 50 gives a
  // padding of 7.5 and a text size of 21.
  Label(Margin{padding, padding}.Inset(rect), text, kWhite,
        {.size = rect.height * kButtonTextSize, .wrap = false});
  return tapped;
}

void Solid(const Rect& rect) { Interface::Current().LastOverlay().solids.push_back(FromBottom(rect)); }

}  // namespace pipkin::Overlay
