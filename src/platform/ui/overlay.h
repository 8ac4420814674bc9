#pragma once

#include <string_view>

#include "platform/ui/graphics.h"

// Immediate-mode drawing over every canvas, for OnOverlay hooks: what is not asked for again is gone in the
// next frame. Rectangles and sizes are in pixels from the TOP left of the screen.
namespace pipkin::Overlay {

// Stretched over the rectangle; plain colour without a picture.
void Picture(const Rect& rect, const Texture* picture, Color color = kWhite);
// With rounded corners.
void Box(const Rect& rect, Color color, float corner_radius = 12.0f);
void Label(const Rect& rect, std::string_view text, Color color = kWhite, const TextStyle& style = {});
// True in the frame in which a tap on it ends. It is solid.
bool Button(const Rect& rect, std::string_view text, Color color = Color::Hex(0x4f96e6));
// Keeps touches in the rectangle from the canvases, and counts as interface for Ui::IsOver.
void Solid(const Rect& rect);

}  // namespace pipkin::Overlay
