#pragma once

#include <string>
#include <vector>

#include "platform/ui/graphics.h"

namespace pipkin {

struct Glyph;

// A text broken into lines and placed in a rectangle whose bottom left is (0, 0).
struct TextLayout {
  TextLayout(std::string_view text, const TextStyle& style, Vec2 room);

  // `corner` is where the rectangle's bottom left lies.
  void Paint(UiPainter& painter, Vec2 corner, Color color) const;

  // What it was made from.
  std::string text;
  TextStyle style;
  Vec2 room;

  struct Letter {
    const Glyph* glyph;
    Vec2 pen;
  };
  std::vector<Letter> letters;
  // After shrinking.
  float size;
  Vec2 extent;

 private:
  void PaintCoat(UiPainter& painter, Vec2 corner, Color color, float spread) const;
};

}  // namespace pipkin
