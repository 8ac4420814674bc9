#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/shapes.h"
#include "platform/scene/scene_object.h"

namespace pipkin {

class Camera;

// The top of a tree of interface elements, which are drawn parents first and in sibling order. It needs no
// UiRect, and one inside another counts as a plain object. docs/INTERFACE.md shows the ready-made templates.
//
//   Canvas: {size: [480, 800]}
//   Canvas: {mode: BeforeCamera, size: [800, 480], distance: 2}
//   Canvas: {mode: InWorld, size: [120, 16]}           # with `scale: 0.01` on the object
//
// All are drawn over the scene: by `order`, and within one order those in the world first, far to near.
class Canvas : public EngineComponent {
 public:
  enum class Mode {
    // Covers the screen. The world position of an element is its place on screen, in pixels.
    Overlay,
    // Covers the screen, and stands `distance` in front of the camera so that elements have world positions.
    BeforeCamera,
    // Has its object's own pose, and is read from behind its back: turn it as the camera is turned.
    InWorld
  };

  Mode mode = Mode::Overlay;
  // In canvas units. One that covers the screen is scaled so that this just fits, and grows along one axis.
  Vec2 size{480.0f, 800.0f};
  // Higher is on top.
  int order = 0;
  // The main camera when absent.
  Ref<Camera> camera;
  float distance = 1.0f;
  SERIALISED(mode, size, order, camera, distance);

  // Its extent in canvas units, around (0, 0).
  Rect Area() const;
  // Of a canvas that covers the screen.
  float PixelsPerUnit() const;

  // The outermost ones in play, in drawing order.
  static std::vector<Canvas*> BackToFront();
  bool Nested() const;
  // Takes its pose from the screen or the camera. The interface calls this after the cameras have moved.
  void Follow();
  // From canvas units to homogeneous screen pixels. Nothing when it is in the world and there is no camera.
  std::optional<Mat3> ToScreen() const;

  void OnCreate() override;

 private:
  Camera* Viewer() const;
};

// Questions about the elements of all canvases. Screen points are pixels from the bottom left, and every
// answer is worked out afresh.
namespace Ui {

// Whether a touch there would land on the interface, or on a solid part of the last overlay pass.
bool IsOver(Vec2 pixel);
// The elements that take hits at a point, topmost first.
std::vector<SceneObject*> ElementsAt(Vec2 pixel);

// Between the screen and an element's own space, whose origin is its pivot.
Vec2 ScreenToLocal(const SceneObject& element, Vec2 pixel);
Vec2 LocalToScreen(const SceneObject& element, Vec2 point);

// The box around an element. Nothing when it is inactive, faded out, off the screen or on no canvas.
std::optional<Rect> VisibleRect(const SceneObject& element);

struct ShownText {
  std::string text;
  Rect rect;
  // Null for a label of the overlay pass.
  SceneObject* element = nullptr;
};
// All that the player can read, in drawing order, whether or not something else covers it.
std::vector<ShownText> VisibleTexts();

}  // namespace Ui
}  // namespace pipkin
