#pragma once

#include <functional>
#include <optional>

#include "platform/math/color.h"
#include "platform/math/shapes.h"

namespace pipkin {

class Canvas;
class SceneObject;
class UiGraphic;

// Where an element lies and what it inherits. Working one out also lays the element out.
struct UiPlacement {
  // Nothing for an object that is on no canvas.
  static std::optional<UiPlacement> Of(const SceneObject& element);

  Vec2 ToScreen(Vec2 point) const;
  Vec2 ToLocal(Vec2 pixel) const;
  // The box around a local rectangle; empty when any of it is behind the camera.
  Rect ScreenBox(const Rect& local) const;
  bool Contains(Vec2 pixel) const;
  bool Visible() const;

  // From the element's own space to homogeneous pixels, so that canvases in the world get their perspective.
  Mat3 to_screen;
  Rect area;
  Color tint = kWhite;
  bool takes_hits = true;
};

// Drawing adds the squash and tint of controls.
enum class UiPass { Hitting, Drawing };

// Visits the enabled graphics of all canvases in play, from back to front.
void ForEachGraphic(UiPass pass, const std::function<void(const UiGraphic&, const UiPlacement&)>& visit);

// An object's area in its own space, whether or not it has a UiRect.
Rect AreaOf(const SceneObject& element);

}  // namespace pipkin
