#pragma once

#include <optional>

#include "platform/math/shapes.h"
#include "platform/scene/scene_object.h"

namespace pipkin {

// A place within a rectangle, from (0, 0) at the bottom left to (1, 1). In content [x, y], or one of centre,
// left, right, top, bottom, top_left, top_right, bottom_left and bottom_right.
struct Spot {
  float x = 0.5f;
  float y = 0.5f;

  Vec2 Vector() const { return {x, y}; }
  bool operator==(const Spot&) const = default;
};

// What a rectangle holds on to in its parent. Along an axis where the two differ it stretches between them.
// In content a Spot, [min x, min y, max x, max y], or one of fill, top_edge, bottom_edge, left_edge,
// right_edge, across (stretched sideways through the middle) and upright.
struct Anchor {
  Vec2 min{0.5f};
  Vec2 max{0.5f};
};

// In content one number, [sides, top and bottom] or [left, bottom, right, top].
struct Margin {
  Vec2 low{0.0f};
  Vec2 high{0.0f};

  Rect Inset(const Rect& rect) const { return Rect::Between(rect.Min() + low, rect.Max() - high); }
};

void ReadValue(Spot& spot, const DataNode& node, const Reading&);
void ReadValue(Anchor& anchor, const DataNode& node, const Reading&);
void ReadValue(Margin& margin, const DataNode& node, const Reading&);

// The rectangle of an element on a canvas, in canvas units with y up.
//
//   UiRect: {anchor: top_left, at: [40, -40], size: 64}
//   UiRect: {anchor: bottom_edge, pivot: bottom, size: 90, margin: [12, 0]}
//
// An object without one covers the same rectangle as its parent. The fields may be changed at any time, here
// as in every other element. The object's local position follows them before the next hit test or drawing;
// moving the object works too, and changes `at`.
class UiRect : public EngineComponent {
 public:
  Anchor anchor;
  // From the anchor to the pivot.
  Vec2 at{0.0f};
  // Not used along a stretched axis.
  Vec2 size{100.0f};
  // Used only along a stretched axis.
  Margin margin;
  // The point that `at` places, and about which the object turns and scales.
  Spot pivot;
  SERIALISED(anchor, at, size, margin, pivot);

  // Its extent in the object's own space, whose origin is the pivot.
  Rect Area() const;

  // For the canvas: positions the object within its parent's area and gives its own.
  Rect PlaceIn(const Rect& parent);

  void OnCreate() override;

 private:
  Rect AreaWithin(const Rect& parent) const;

  struct Placed {
    Vec2 at;
    Vec2 position;
  };
  std::optional<Placed> placed_;
};

// Lines up the rectangles of its active children, in order from the top left, by setting their anchor and
// `at`.
//
//   UiLayout: {spacing: 8, align: top}                 # a column
//   UiLayout: {columns: 0, spacing: 8}                 # a row
//   UiLayout: {columns: 4, cell: 72, spacing: 8, padding: 20, fit: true}
class UiLayout : public EngineComponent {
 public:
  // 0 puts all in one row.
  int columns = 1;
  // When given, the size of every child.
  std::optional<Vec2> cell;
  Vec2 spacing{0.0f};
  Margin padding;
  // Where the block of children lies, and each child within its row and column.
  Spot align;
  // Sizes this object's own rectangle to hold them.
  bool fit = false;
  SERIALISED(columns, cell, spacing, padding, align, fit);

  // The canvas calls this before each hit test and drawing.
  void Arrange();
};

// Fades or switches off everything on and below its object. Nested groups multiply.
//
//   UiGroup: {alpha: 0, takes_hits: false}
class UiGroup : public EngineComponent {
 public:
  // At 0 nothing is drawn, but hits are still taken.
  float alpha = 1.0f;
  bool takes_hits = true;
  // When false its controls still take hits but do nothing.
  bool interactable = true;
  SERIALISED(alpha, takes_hits, interactable);
};

}  // namespace pipkin
