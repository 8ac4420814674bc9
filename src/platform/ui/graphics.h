#pragma once

#include <memory>
#include <string>

#include "platform/math/color.h"
#include "platform/ui/ui_rect.h"

namespace pipkin {

class Material;
class UiPainter;
class Texture;
struct TextLayout;

// Something drawn in its object's rectangle; an object shows one. Disabled, it is neither drawn nor hit.
class UiGraphic : public EngineComponent {
 public:
  Color color = kWhite;
  // Transparent parts take hits too.
  bool takes_hits = true;
  // Its colour tints the graphic, and its picture stands in for an image's missing one.
  Ref<Material> material;
  SERIALISED(color, takes_hits, material);

  // For the canvas.
  virtual void Paint(UiPainter& painter, const Rect& area) const = 0;
};

//   UiImage: {picture: icons/coin, keep_shape: true}
//   UiImage: {picture: ui/panel, slice: 34, color: cream}
//   UiImage: {picture: ui/ring, fill_mode: Clockwise, fill: 0.25}
//   UiImage: {color: clear}                            # unseen and free to draw, but takes hits
class UiImage : public UiGraphic {
 public:
  // The way in which the shown part grows. Turns begin at the top.
  enum class Fill { Rightward, Leftward, Upward, Downward, Clockwise, Anticlockwise };

  // Plain colour when absent.
  Ref<Texture> picture;
  // The borders that do not stretch, in the picture's pixels. They shrink to fit a small rectangle.
  Margin slice;
  // Canvas units for each pixel of those borders.
  float slice_scale = 1.0f;
  // As large as fits without being distorted.
  bool keep_shape = false;
  // How much of it shows, 0 to 1. A sliced picture gets shorter and keeps both its ends; any other is cut.
  float fill = 1.0f;
  Fill fill_mode = Fill::Rightward;
  SERIALISED_AFTER(UiGraphic, picture, slice, slice_scale, keep_shape, fill, fill_mode);

  void Paint(UiPainter& painter, const Rect& area) const override;
};

enum class Typeface { Bold, Medium };

struct TextStyle {
  Typeface font = Typeface::Bold;
  // The height of the em. Lines are 1.2 times this apart.
  float size = 24.0f;
  Spot align;
  // Breaks lines between words at the rectangle's width. A line feed always breaks.
  bool wrap = true;
  // Makes the letters smaller, down to a third, when they would not fit the rectangle.
  bool shrink = true;
  // Its width, up to a sixth of the size.
  float outline = 0.0f;
  Color outline_color = Color::Hex(0x4a2f35);
  // Its offset.
  Vec2 shadow{0.0f};
  Color shadow_color = Color::Hex(0x4a2f35).WithAlpha(0.4f);

  bool operator==(const TextStyle&) const = default;
};

// UTF-8 text, crisp at any size. It takes no hits unless asked to.
//
//   UiText: {text: Well done!, size: 36, color: white, outline: 3}
//   UiText: {text: A long story, font: Medium, size: 18, color: ink, align: top_left}
class UiText : public UiGraphic, public TextStyle {
 public:
  UiText();
  ~UiText() override;

  std::string text;
  SERIALISED_AFTER(UiGraphic, text, font, size, align, wrap, shrink, outline, outline_color, shadow,
                   shadow_color);

  // The room its lines take up in its rectangle, after wrapping and shrinking.
  Vec2 Extent() const;

  void Paint(UiPainter& painter, const Rect& area) const override;

 private:
  const TextLayout& LaidOut(Vec2 room) const;

  mutable std::unique_ptr<TextLayout> layout_;
};

}  // namespace pipkin
