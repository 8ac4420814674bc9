/*
 * Turns images and texts into quads for the UiPainter. UiImage::Paint settles the picture, tint
 * and frame, then draws a turning fan, a nine-part sliced picture or a single quad, depending on
 * the fill mode and borders. UiText keeps its last TextLayout, which Extent and Paint share
 * through LaidOut, so lines are broken again only when the text, style or room changes.
 */
#include "platform/ui/graphics.h"

#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/ui_painter.h"

namespace pipkin {
namespace {

using Fill = UiImage::Fill;

// The part of the unit square that a straight fill shows.
Rect FilledPart(Fill mode, float fill) {
  switch (mode) {
    case Fill::Leftward:
      return {1.0f - fill, 0.0f, fill, 1.0f};
    case Fill::Upward:
      return {0.0f, 0.0f, 1.0f, fill};
    case Fill::Downward:
      return {0.0f, 1.0f - fill, 1.0f, fill};
    // Rightward, and also the two turns, for which Paint does not use the result.
    default:
      return {0.0f, 0.0f, fill, 1.0f};
  }
}

Vec2 PointOf(const Rect& area, Vec2 share) { return area.Min() + area.Size() * share; }
Rect PartOf(const Rect& area, const Rect& part) {
  return Rect::Between(PointOf(area, part.Min()), PointOf(area, part.Max()));
}

Rect Fitted(const Rect& area, Vec2 shape) {
  // A 50 by 50 picture in a 200 by 100 area is scaled by min(4, 2) = 2 and so becomes 100 by 100,
  // centred.
  const Vec2 half = shape * 0.5f * std::min(area.width / shape.x, area.height / shape.y);
  return Rect::Between(area.Centre() - half, area.Centre() + half);
}

// A fan from the centre, a quarter at a time. `direction` is 1 for clockwise and -1 for the other way.
void PaintTurn(UiPainter& painter, const Rect& area, float fill, float direction) {
  const auto on_edge = [&](float turns) {
    const float angle = std::min(turns, fill) * 2.0f * kPi;
    const Vec2 ray(std::sin(angle) * direction, std::cos(angle));
    // Dividing by the longer side pushes the ray out from the circle to the square: an eighth of a
    // turn gives (1, 1), the top right corner.
    return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
  };
  // Each quad takes the centre and three edge points, the middle one being a corner of the square.
  // For a fill of 0.3 the second quad starts at 0.25, and its last two points meet at 0.3.
  for (float turns = 0.0f; turns < fill; turns += 0.25f) {
    const std::array uvs{Vec2(0.5f), on_edge(turns), on_edge(turns + 0.125f), on_edge(turns + 0.25f)};
    std::array<Vec2, 4> corners;
    std::ranges::transform(uvs, corners.begin(), [&](Vec2 uv) { return PointOf(area, uv); });
    painter.Quad(corners, uvs);
  }
}

void PaintSliced(UiPainter& painter, const Rect& area, Vec2 pixels, const Margin& slice, float scale) {
  const Vec2 borders = slice.low + slice.high;
  for (int axis : {0, 1}) {
    // Borders of 34 + 34 in a height of 34 bring the scale down to 0.5, where the middle row
    // vanishes. One scale serves both axes, so corners keep their shape.
    if (borders[axis] > 0.0f) scale = std::min(scale, area.Size()[axis] / borders[axis]);
  }
  const Vec2 stops[] = {area.Min(), area.Min() + slice.low * scale, area.Max() - slice.high * scale,
                        area.Max()};
  // The same four stops as shares of the picture; they must match `stops` index for index.
  const Vec2 uvs[] = {Vec2(0.0f), slice.low / pixels, 1.0f - slice.high / pixels, Vec2(1.0f)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto patch = [&](const Vec2* at) {
        return Rect::Between({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y});
      };
      painter.Quad(patch(stops), patch(uvs));
    }
  }
}

Color Tinted(Color color, const Material* material) {
  return material && material->Has("_Color") ? color * material->GetColor("_Color") : color;
}

}  // namespace

void UiImage::Paint(UiPainter& painter, const Rect& area) const {
  // The image's own picture wins over the material's. With neither this is null, and the plain
  // colour is drawn.
  const Texture* shown = picture || !material ? picture.Get() : material->GetTexture("_MainTex");
  const float share = Clamp01(fill);
  // Written this way round, the test also stops a NaN.
  if (!(share > 0.0f)) return;
  painter.UsePicture(shown, Tinted(color, material));
  const Rect frame = shown && keep_shape ? Fitted(area, shown->Size()) : area;
  const Rect part = FilledPart(fill_mode, share);
  if (fill_mode == Fill::Clockwise || fill_mode == Fill::Anticlockwise) {
    PaintTurn(painter, frame, share, fill_mode == Fill::Clockwise ? 1.0f : -1.0f);
  } else if (shown && slice.low + slice.high != Vec2(0.0f)) {
    // Only the rectangle is shortened; the whole picture goes into it, so both ends stay.
    PaintSliced(painter, PartOf(frame, part), shown->Size(), slice, slice_scale);
  } else {
    // The same part is taken of the frame and of the picture, which cuts the picture instead of
    // squeezing it.
    painter.Quad(PartOf(frame, part), part);
  }
}

UiText::UiText() { takes_hits = false; }
// Defined here because TextLayout is incomplete in the header, where unique_ptr could not delete
// it.
UiText::~UiText() = default;

const TextLayout& UiText::LaidOut(Vec2 room) const {
  const TextStyle& style = *this;
  // The colour and material are not compared, so a text can change its tint without a new layout.
  // The returned reference lasts until a call that finds a difference.
  if (!layout_ || layout_->text != text || layout_->style != style || layout_->room != room) {
    layout_ = std::make_unique<TextLayout>(text, style, room);
  }
  return *layout_;
}

Vec2 UiText::Extent() const { return LaidOut(AreaOf(Owner()).Size()).extent; }

void UiText::Paint(UiPainter& painter, const Rect& area) const {
  LaidOut(area.Size()).Paint(painter, area.Min(), Tinted(color, material));
}

}  // namespace pipkin
