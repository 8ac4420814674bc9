/*
 * Places canvases and answers questions about the elements on them. A canvas joins the roster when
 * created, and BackToFront picks and sorts those to draw. Follow gives the object its pose in the
 * world, while ToScreen works out the way to pixels separately; for a canvas that covers the
 * screen, both take their scale from PixelsPerUnit. The Ui functions go through graphics and
 * placements and keep no state here.
 */
#include "platform/ui/canvas.h"

#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/scene/roster.h"
#include "platform/ui/graphics.h"
#include "platform/ui/interface.h"
#include "platform/ui/placement.h"

namespace pipkin {
namespace {

Roster<Canvas> canvases;

}  // namespace

void Canvas::OnCreate() {
  canvases.Join(this);
  if (!Nested()) Follow();
}

// The search starts at the parent, or the canvas would find itself.
bool Canvas::Nested() const {
  return Owner().Parent() && Owner().Parent()->FindInParents<Canvas>(Search::AlsoInactive);
}

std::vector<Canvas*> Canvas::BackToFront() {
  std::vector<Canvas*> shown = canvases.Where([](Canvas& c) { return c.InPlay() && !c.Nested(); });
  // Sorts by order; then false before true puts those in the world first, and the negated distance
  // puts the far ones before the near. Ties keep the roster's order.
  std::ranges::stable_sort(shown, {}, [](const Canvas* canvas) {
    const Camera* viewer = canvas->mode == Mode::InWorld ? canvas->Viewer() : nullptr;
    const float depth = viewer ? Distance(viewer->Owner().Position(), canvas->Owner().Position()) : 0.0f;
    return std::tuple(canvas->order, canvas->mode != Mode::InWorld, -depth);
  });
  return shown;
}

Camera* Canvas::Viewer() const { return camera ? camera.Get() : Camera::Main(); }

float Canvas::PixelsPerUnit() const {
  // A size of 480 by 800 on a 1080 by 1920 screen gives 2.25 and 2.4; the smaller fits both ways,
  // and Area becomes 480 by about 853.
  const Vec2 ratio = Vec2(Screen::Size()) / glm::max(size, 1.0f);
  return std::min(ratio.x, ratio.y);
}

Rect Canvas::Area() const {
  const Vec2 extent = mode == Mode::InWorld ? size : Vec2(Screen::Size()) / PixelsPerUnit();
  return Rect::Between(extent * -0.5f, extent * 0.5f);
}

void Canvas::Follow() {
  if (mode == Mode::InWorld) return;
  Vec3 position(Vec2(Screen::Size()) * 0.5f, 0.0f);
  Quat rotation = kNoRotation;
  float scale = PixelsPerUnit();
  // Without a camera, BeforeCamera falls back to the overlay's pose.
  if (const Camera* viewer = mode == Mode::BeforeCamera ? Viewer() : nullptr) {
    // Half the height in view at `distance`. With a field of view of 90 and a distance of 1 it is
    // 1, so an Area 800 high is scaled by 2 / 800 = 0.0025.
    const float half_height = viewer->orthographic
                                  ? viewer->half_height
                                  : distance * std::tan(Radians(viewer->field_of_view * 0.5f));
    position = viewer->Owner().Position() + viewer->Owner().Forward() * distance;
    rotation = viewer->Owner().Rotation();
    scale = 2.0f * half_height / Area().height;
  }
  SceneObject& object = Owner();
  // Divides out the parent's scale, so that the canvas has the wanted scale in the world.
  const Vec3 local_scale = object.Parent() ? scale / object.Parent()->WorldScale() : Vec3(scale);
  if (object.LocalScale() != local_scale) object.SetLocalScale(local_scale);
  if (object.Position() != position || object.Rotation() != rotation) object.SetPose(position, rotation);
}

std::optional<Mat3> Canvas::ToScreen() const {
  const Vec2 half = Vec2(Screen::Size()) * 0.5f;
  const auto about_centre = [&](Vec2 scale) {
    return Mat3(Vec3(scale.x, 0.0f, 0.0f), Vec3(0.0f, scale.y, 0.0f), Vec3(half, 1.0f));
  };
  if (mode != Mode::InWorld) return about_centre(Vec2(PixelsPerUnit()));
  const Camera* viewer = Viewer();
  if (!viewer) return std::nullopt;
  const Mat4 clip = viewer->ProjectionMatrix() * viewer->ViewMatrix() * Owner().WorldMatrix();
  // Points are taken to lie at z = 0, so the z column is dropped along with the depth row. The w
  // stays as the third part, by which x and y must be divided to get pixels.
  const auto without_depth = [](const Vec4& v) { return Vec3(v.x, v.y, v.w); };
  return about_centre(half) * Mat3(without_depth(clip[0]), without_depth(clip[1]), without_depth(clip[3]));
}

namespace Ui {

bool IsOver(Vec2 pixel) { return Interface::Current().OverlayCovers(pixel) || !ElementsAt(pixel).empty(); }

std::vector<SceneObject*> ElementsAt(Vec2 pixel) {
  std::vector<SceneObject*> found;
  ForEachGraphic(UiPass::Hitting, [&](const UiGraphic& graphic, const UiPlacement& place) {
    if (graphic.takes_hits && place.takes_hits && place.Contains(pixel)) found.push_back(&graphic.Owner());
  });
  // Graphics come in drawing order, and the last drawn is on top.
  std::ranges::reverse(found);
  return found;
}

Vec2 ScreenToLocal(const SceneObject& element, Vec2 pixel) {
  const auto place = UiPlacement::Of(element);
  return place ? place->ToLocal(pixel) : pixel;
}

Vec2 LocalToScreen(const SceneObject& element, Vec2 point) {
  const auto place = UiPlacement::Of(element);
  return place ? place->ToScreen(point) : point;
}

std::optional<Rect> VisibleRect(const SceneObject& element) {
  const auto place = element.ActiveInScene() ? UiPlacement::Of(element) : std::nullopt;
  if (!place || !place->Visible()) return std::nullopt;
  return place->ScreenBox(place->area);
}

std::vector<ShownText> VisibleTexts() {
  std::vector<ShownText> texts;
  ForEachGraphic(UiPass::Hitting, [&](const UiGraphic& graphic, const UiPlacement& place) {
    const auto* label = dynamic_cast<const UiText*>(&graphic);
    if (label && !label->text.empty() && label->color.a > 0.0f && place.Visible()) {
      texts.push_back({label->text, place.ScreenBox(place.area), &label->Owner()});
    }
  });
  std::ranges::copy(Interface::Current().LastOverlay().labels, std::back_inserter(texts));
  return texts;
}

}  // namespace Ui
}  // namespace pipkin
