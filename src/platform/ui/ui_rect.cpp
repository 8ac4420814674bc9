/*
 * Reads anchors, spots and margins from content and turns them into rectangles and object
 * positions. Arrange comes first, as it writes the size, anchor and `at` of the children, which
 * PlaceIn then reads. PlaceIn returns an area around the object's own pivot, in the form that the
 * children need as their parent's rectangle.
 */
#include "platform/ui/ui_rect.h"

#include <numeric>

#include "platform/base/data_node.h"
#include "platform/ui/placement.h"

namespace pipkin {
namespace {

constexpr std::pair<std::string_view, Spot> kSpots[] = {
    {"top_left", {0.0f, 1.0f}},    {"top", {0.5f, 1.0f}},    {"top_right", {1.0f, 1.0f}},
    {"left", {0.0f, 0.5f}},        {"centre", {0.5f, 0.5f}}, {"right", {1.0f, 0.5f}},
    {"bottom_left", {0.0f, 0.0f}}, {"bottom", {0.5f, 0.0f}}, {"bottom_right", {1.0f, 0.0f}}};

// An axis whose two numbers agree keeps the element's own size, so top_edge stretches sideways
// only.
constexpr std::pair<std::string_view, Anchor> kStretches[] = {
    {"fill", {{0.0f, 0.0f}, {1.0f, 1.0f}}},        {"top_edge", {{0.0f, 1.0f}, {1.0f, 1.0f}}},
    {"bottom_edge", {{0.0f, 0.0f}, {1.0f, 0.0f}}}, {"left_edge", {{0.0f, 0.0f}, {0.0f, 1.0f}}},
    {"right_edge", {{1.0f, 0.0f}, {1.0f, 1.0f}}},  {"across", {{0.0f, 0.5f}, {1.0f, 0.5f}}},
    {"upright", {{0.5f, 0.0f}, {0.5f, 1.0f}}}};

template <class T, size_t N>
const T* Lookup(const std::pair<std::string_view, T> (&table)[N], const DataNode& node) {
  for (const auto& [name, value] : table) {
    // A node that is not a scalar matches no name, which leaves lists to the caller.
    if (node.IsScalar() && node.Text() == name) return &value;
  }
  return nullptr;
}

// One number, a pair that serves as both low and high, or low and high written out.
std::pair<Vec2, Vec2> ReadCorners(const DataNode& node) {
  if (!node.IsList() || node.Items().size() != 4) return {node.Vector2(), node.Vector2()};
  // [12, 0, 4, 8] gives a low of (12, 0) and a high of (4, 8).
  const Vec4 all = node.Vector4();
  return {{all.x, all.y}, {all.z, all.w}};
}

// The columns or the rows of a layout.
class Tracks {
 public:
  Tracks(size_t count, float spacing) : sizes_(count), spacing_(spacing) {}

  void Hold(size_t track, float size) { sizes_[track] = std::max(sizes_[track], size); }
  float Size(size_t track) const { return sizes_[track]; }
  // Sizes 50 and 30 with a spacing of 8 start at 0 and 58. Start also accepts the track count and
  // then gives 96, one spacing more than the length of 88.
  float Start(size_t track) const {
    return std::accumulate(sizes_.begin(), sizes_.begin() + track, spacing_ * static_cast<float>(track));
  }
  float Length() const { return sizes_.empty() ? 0.0f : Start(sizes_.size()) - spacing_; }

 private:
  std::vector<float> sizes_;
  float spacing_;
};

}  // namespace

void ReadValue(Spot& spot, const DataNode& node, const Reading&) {
  if (const Spot* named = Lookup(kSpots, node)) {
    spot = *named;
  } else if (node.IsList()) {
    spot = {node.Vector2().x, node.Vector2().y};
  } else {
    node.Fail("expected [x, y] or a place such as centre or top_left");
  }
}

void ReadValue(Anchor& anchor, const DataNode& node, const Reading& reading) {
  if (const Anchor* named = Lookup(kStretches, node)) {
    anchor = *named;
  } else if (node.IsList()) {
    // A pair becomes both corners and so names a point, just as a spot does.
    std::tie(anchor.min, anchor.max) = ReadCorners(node);
  } else {
    Spot spot;
    ReadValue(spot, node, reading);
    anchor = {spot.Vector(), spot.Vector()};
  }
}

void ReadValue(Margin& margin, const DataNode& node, const Reading&) {
  std::tie(margin.low, margin.high) = ReadCorners(node);
}

// In the parent's space, before `at` is added.
Rect UiRect::AreaWithin(const Rect& parent) const {
  Vec2 low = parent.Min() + parent.Size() * anchor.min;
  Vec2 high = parent.Min() + parent.Size() * anchor.max;
  for (int axis : {0, 1}) {
    // Compared exactly, so the slightest difference makes the axis stretch. In a parent 400 wide,
    // a centred size of 100 covers 150 to 250, while a full stretch with margins of 12 covers 12
    // to 388.
    if (anchor.min[axis] == anchor.max[axis]) {
      low[axis] -= size[axis] * pivot.Vector()[axis];
      high[axis] = low[axis] + size[axis];
    } else {
      low[axis] += margin.low[axis];
      high[axis] -= margin.high[axis];
    }
  }
  return Rect::Between(low, high);
}

Rect UiRect::Area() const {
  // Only the size matters here, so `at` plays no part.
  const Vec2 extent = AreaWithin(Owner().Parent() ? AreaOf(*Owner().Parent()) : Rect{}).Size();
  // An extent of (200, 100) with its pivot at the top left runs from (0, -100) to (200, 0).
  return Rect::Between(-extent * pivot.Vector(), extent * (1.0f - pivot.Vector()));
}

Rect UiRect::PlaceIn(const Rect& parent) {
  const Rect within = AreaWithin(parent);
  const Vec2 origin = within.Min() + within.Size() * pivot.Vector();
  const Vec3 current = Owner().LocalPosition();
  // If `at` is as it was at the last placing but the object is elsewhere, something moved the
  // object, and `at` takes that over. If both changed, `at` wins.
  const bool was_moved = placed_ && placed_->at == at && placed_->position != Vec2(current);
  if (was_moved) at = Vec2(current) - origin;
  placed_ = {at, origin + at};
  // Written only when it differs, and z is left as it was.
  if (placed_->position != Vec2(current)) Owner().SetLocalPosition(Vec3(placed_->position, current.z));
  return Rect::Between(within.Min() - origin, within.Max() - origin);
}

void UiRect::OnCreate() { UiPlacement::Of(Owner()); }

void UiLayout::Arrange() {
  std::vector<UiRect*> items;
  for (const SceneObject* child : Owner().Children()) {
    if (UiRect* rect = child->Active() ? child->Find<UiRect>() : nullptr) items.push_back(rect);
  }
  // At least 1, since the row count below divides by it even when there are no children.
  const size_t per_row = columns > 0 ? columns : std::max<size_t>(items.size(), 1);
  // Three children in four columns make three tracks, so no empty column adds spacing.
  Tracks across(std::min(per_row, items.size()), spacing.x);
  // Rounds up: 7 children at 3 in a row need 3 rows.
  Tracks down((items.size() + per_row - 1) / per_row, spacing.y);
  for (size_t i = 0; i < items.size(); ++i) {
    // Must come before the tracks are measured from the sizes.
    if (cell) items[i]->size = *cell;
    across.Hold(i % per_row, items[i]->size.x);
    down.Hold(i / per_row, items[i]->size.y);
  }

  const Vec2 block(across.Length(), down.Length());
  const Vec2 padded = block + padding.low + padding.high;
  if (UiRect* own = fit ? Sibling<UiRect>() : nullptr) own->size = padded;
  const Vec2 share = align.Vector();
  // From the shared anchor to the block's bottom left. A padded size of (200, 100), aligned to the
  // top centre with a padding of 20, gives (-80, -80).
  const Vec2 corner = padding.low - padded * share;
  for (size_t i = 0; i < items.size(); ++i) {
    UiRect& item = *items[i];
    const size_t column = i % per_row, row = i / per_row;
    const Vec2 room(across.Size(column), down.Size(row));
    // Rows count from the top while y points up. In a block 88 high, rows of 50 and 30 spaced by 8
    // have their low edges at 38 and 0.
    const Vec2 low(across.Start(column), block.y - down.Start(row) - room.y);
    item.anchor = {share, share};
    // The last term is there because `at` places the pivot, not the low corner.
    item.at = corner + low + (room - item.size) * share + item.size * item.pivot.Vector();
  }
}

}  // namespace pipkin
