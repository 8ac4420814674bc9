#pragma once

#include "platform/math/shapes.h"
#include "platform/render/image.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene_object.h"

namespace pipkin {

class Texture;

// Looks along its object's +z and draws what it sees into the frame.
//
//   {name: Camera, tag: MainCamera, position: [0, 1, -4], Camera: {field_of_view: 40, far: 200}}
class Camera : public EngineComponent {
 public:
  // What lies behind the things it draws. Depth and Nothing leave the picture of earlier cameras.
  enum class Clear { Sky, Color, Depth, Nothing };

  // The first one in play whose object is tagged "MainCamera", or null.
  static Camera* Main();
  // Those in play, in drawing order.
  static std::vector<Camera*> All();

  bool orthographic = false;
  float field_of_view = 60.0f;  // Degrees, bottom to top.
  float half_height = 5.0f;     // Of an orthographic view, in metres.
  float near = 0.3f;
  float far = 1000.0f;
  Clear clear = Clear::Sky;
  Color background = kBlack;
  LayerMask layers = LayerMask::All();
  float order = 0.0f;  // Higher is drawn later.
  SERIALISED(orthographic, field_of_view, half_height, near, far, clear, background, layers, order);

  // While set, it draws into this texture instead of the frame.
  Ref<Texture> target;

  // Of its target or the screen.
  Int2 PixelSize() const;
  float Aspect() const;
  // World to view space, where it looks along -z, and from there to GL's clip space.
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const { return ProjectionMatrix(Aspect()); }
  Mat4 ProjectionMatrix(float aspect) const;

  // Screen points are pixels and viewport points 0 to 1, both from the bottom left. Their z is the distance
  // in front of the camera, negative behind it.
  Vec3 WorldToScreen(const Vec3& world) const;
  Vec3 WorldToViewport(const Vec3& world) const;
  Vec3 ScreenToWorld(const Vec3& screen) const;
  Vec3 ViewportToWorld(const Vec3& viewport) const;
  // They start on the near plane.
  Ray ScreenRay(Vec2 screen) const;
  Ray ViewportRay(Vec2 viewport) const;

  // Draws its view now, at any size and without the overlay canvases, even while drawing is switched off.
  Image Capture(Int2 size);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pipkin
