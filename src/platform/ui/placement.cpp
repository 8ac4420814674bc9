/*
 * Works out where elements lie, and which tint and hits they inherit, by carrying a UiPlacement
 * from a canvas down to its children. ForEachGraphic walks whole canvases through Descend, while
 * UiPlacement::Of climbs to the canvas and places one chain on the way back. Both use PlaceCanvas
 * and PlaceChild, which also run the layouts, parents before children. The placement's own methods
 * then convert between pixels and the element's space.
 */
#include "platform/ui/placement.h"

#include "platform/device/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"

namespace pipkin {
namespace {

constexpr float kFaintestAlpha = 1.0f / 255.0f;

using Visit = std::function<void(const UiGraphic&, const UiPlacement&)>;

template <class T>
T* FindEnabled(const SceneObject& object) {
  T* found = object.Find<T>();
  return found && found->Enabled() ? found : nullptr;
}

// The local pose as seen square on, since elements lie in their canvas's plane.
Mat3 FlatPose(const SceneObject& object, Vec2 squash) {
  const Mat3 turn = glm::mat3_cast(object.LocalRotation());
  const Vec2 scale = Vec2(object.LocalScale()) * squash;
  // Dropping z foreshortens a turned element: 60 degrees about the vertical axis leaves its x axis
  // half as long.
  return {Vec3(Vec2(turn[0]) * scale.x, 0.0f), Vec3(Vec2(turn[1]) * scale.y, 0.0f),
          Vec3(Vec2(object.LocalPosition()), 1.0f)};
}

void ApplyGroup(const SceneObject& object, UiPlacement& place) {
  if (const UiGroup* group = FindEnabled<UiGroup>(object)) {
    // Alphas multiply, so 0.5 within 0.5 gives 0.25. Once a group refuses hits, nothing below it
    // can accept them again.
    place.tint.a *= Clamp01(group->alpha);
    place.takes_hits &= group->takes_hits;
  }
}

std::optional<UiPlacement> PlaceCanvas(Canvas& canvas) {
  canvas.Follow();
  const std::optional<Mat3> to_screen = canvas.ToScreen();
  if (!to_screen) return std::nullopt;
  UiPlacement place{*to_screen, canvas.Area()};
  // Groups count from the canvas's own object up to the root, even those above the canvas.
  for (const SceneObject* above = &canvas.Owner(); above; above = above->Parent()) ApplyGroup(*above, place);
  // The canvas's object never goes through PlaceChild as the start of a walk, so its layout is run
  // here, before its children are placed.
  if (UiLayout* layout = FindEnabled<UiLayout>(canvas.Owner())) layout->Arrange();
  return place;
}

UiPlacement PlaceChild(const SceneObject& object, UiPlacement place, UiPass pass) {
  if (UiLayout* layout = FindEnabled<UiLayout>(object)) layout->Arrange();
  // `place` comes in as the parent's and leaves as the child's. Without a UiRect the parent's area
  // stays.
  if (UiRect* rect = object.Find<UiRect>()) place.area = rect->PlaceIn(place.area);
  ApplyGroup(object, place);
  Vec2 squash(1.0f);
  if (const UiControl* control = pass == UiPass::Drawing ? FindEnabled<UiControl>(object) : nullptr) {
    squash = control->Squash();
    place.tint = place.tint * control->Tint();
  }
  // Multiplied on the right, so that a point goes through the child's pose first and then the
  // parent's.
  place.to_screen *= FlatPose(object, squash);
  return place;
}

void Descend(const SceneObject& object, const UiPlacement& place, UiPass pass, const Visit& visit) {
  // A graphic is visited before its children, so they are painted over it.
  if (const UiGraphic* graphic = FindEnabled<UiGraphic>(object)) visit(*graphic, place);
  for (const SceneObject* child : object.Children()) {
    if (child->Active()) Descend(*child, PlaceChild(*child, place, pass), pass, visit);
  }
}

}  // namespace

std::optional<UiPlacement> UiPlacement::Of(const SceneObject& element) {
  if (element.Parent()) {
    // Parents are tried first, so a canvas within a placed one is treated as an ordinary child.
    // Only when nothing above gives a placement does the element's own canvas count.
    if (const auto parent = Of(*element.Parent())) return PlaceChild(element, *parent, UiPass::Hitting);
  }
  Canvas* canvas = element.Find<Canvas>();
  return canvas ? PlaceCanvas(*canvas) : std::nullopt;
}

Vec2 UiPlacement::ToScreen(Vec2 point) const {
  const Vec3 pixel = to_screen * Vec3(point, 1.0f);
  return Vec2(pixel) / pixel.z;
}

Vec2 UiPlacement::ToLocal(Vec2 pixel) const {
  // A scale of zero flattens the element and leaves no inverse.
  if (glm::determinant(to_screen) == 0.0f) return Vec2(0.0f);
  const Vec3 point = glm::inverse(to_screen) * Vec3(pixel, 1.0f);
  return Vec2(point) / point.z;
}

Rect UiPlacement::ScreenBox(const Rect& local) const {
  const Vec2 min = local.Min(), max = local.Max();
  Vec2 low(kInfinity), high(-kInfinity);
  for (const Vec2& corner : {min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)}) {
    const Vec3 pixel = to_screen * Vec3(corner, 1.0f);
    if (pixel.z <= 0.0f) return {};
    low = glm::min(low, Vec2(pixel) / pixel.z);
    high = glm::max(high, Vec2(pixel) / pixel.z);
  }
  return Rect::Between(low, high);
}

bool UiPlacement::Contains(Vec2 pixel) const {
  // The box alone is too generous: a square of side 100 turned by 45 degrees has a box about 141
  // wide, whose corners only the second test rejects. The box in turn rules out elements that
  // reach behind the camera.
  return ScreenBox(area).Contains(pixel) && area.Contains(ToLocal(pixel));
}

bool UiPlacement::Visible() const {
  if (tint.a < kFaintestAlpha) return false;
  const Rect box = ScreenBox(area);
  return box.width > 0.0f && box.height > 0.0f && box.Overlaps(Rect::Between(Vec2(0.0f), Screen::Size()));
}

void ForEachGraphic(UiPass pass, const Visit& visit) {
  for (Canvas* canvas : Canvas::BackToFront()) {
    if (const auto place = PlaceCanvas(*canvas)) Descend(canvas->Owner(), *place, pass, visit);
  }
}

Rect AreaOf(const SceneObject& element) {
  const Canvas* canvas = element.Find<Canvas>();
  // A nested canvas falls through to its UiRect or its parent, and a root with neither gives an
  // empty area.
  if (canvas && !canvas->Nested()) return canvas->Area();
  if (const UiRect* rect = element.Find<UiRect>()) return rect->Area();
  return element.Parent() ? AreaOf(*element.Parent()) : Rect{};
}

}  // namespace pipkin
