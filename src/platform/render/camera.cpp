/*
 * Converts between world, viewport and screen points and builds the matrices that a CameraPass
 * draws with. The point conversions all go through HalfView, and rays start from ViewportToWorld,
 * so they agree with one another. Enabling a camera puts it in the render system's roster, which
 * Main and All read.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/device/screen.h"
#include "platform/render/render_system.h"
#include "platform/render/texture.h"

namespace pipkin {
namespace {

// Half the width and height of the view at a distance in front of the camera.
Vec2 HalfView(const Camera& camera, float distance) {
  // In perspective this is 0 at the eye and negative behind it; an orthographic view has the same
  // size at any distance.
  const float height =
      camera.orthographic ? camera.half_height : distance * std::tan(Radians(camera.field_of_view) * 0.5f);
  return {height * camera.Aspect(), height};
}

}  // namespace

Camera* Camera::Main() {
  const std::vector<Camera*> tagged =
      RenderSystem::Get().cameras.Where([](Camera& camera) { return camera.Owner().tag == "MainCamera"; });
  return tagged.empty() ? nullptr : tagged.front();
}

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras = RenderSystem::Get().cameras.All();
  // Stable, so cameras of equal order keep their order in the roster.
  std::ranges::stable_sort(cameras, {}, &Camera::order);
  return cameras;
}

// At least one pixel each way, so that Aspect never divides by zero.
Int2 Camera::PixelSize() const { return glm::max(target ? target->Size() : Screen::Size(), 1); }

float Camera::Aspect() const {
  const Vec2 size = PixelSize();
  return size.x / size.y;
}

Mat4 Camera::ViewMatrix() const {
  // The scale of -1 turns the object's +z into GL's -z: a point 5 ahead gets a view z of -5.
  return glm::inverse(PoseMatrix(Owner().Position(), Owner().Rotation(), {1.0f, 1.0f, -1.0f}));
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
  if (!orthographic) return glm::perspective(Radians(field_of_view), aspect, near, far);
  return glm::ortho(-half_height * aspect, half_height * aspect, -half_height, half_height, near, far);
}

Vec3 Camera::WorldToViewport(const Vec3& world) const {
  const Vec3 local = Inverse(Owner().Rotation()) * (world - Owner().Position());
  const Vec2 half = HalfView(*this, local.z);
  // A point level with a perspective camera has no place in the view, and dividing would give
  // infinities.
  if (half.y == 0.0f) return {0.0f, 0.0f, local.z};
  // With a 90 degree field and a square view, local (1, 0, 2) gives x = 0.75. Behind the camera,
  // (1, 0, -2) gives a mirrored 0.25, so callers must look at z before they trust x and y.
  return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(const Vec3& viewport) const {
  const Vec3 local((Vec2(viewport) * 2.0f - 1.0f) * HalfView(*this, viewport.z), viewport.z);
  return Owner().Position() + Owner().Rotation() * local;
}

Vec3 Camera::WorldToScreen(const Vec3& world) const {
  return WorldToViewport(world) * Vec3(PixelSize(), 1.0f);
}
Vec3 Camera::ScreenToWorld(const Vec3& screen) const {
  return ViewportToWorld(screen / Vec3(PixelSize(), 1.0f));
}
Ray Camera::ScreenRay(Vec2 screen) const { return ViewportRay(screen / Vec2(PixelSize())); }

Ray Camera::ViewportRay(Vec2 viewport) const {
  const Vec3 ahead = orthographic ? kForward : Vec3((viewport * 2.0f - 1.0f) * HalfView(*this, 1.0f), 1.0f);
  // Distances along the ray count from the near plane, not from the eye. Orthographic rays are
  // parallel and differ only in where they start.
  return {ViewportToWorld({viewport, near}), Owner().Rotation() * Normalised(ahead)};
}

Image Camera::Capture(Int2 size) { return RenderSystem::Get().Capture(*this, size); }

void Camera::OnEnable() { RenderSystem::Get().cameras.Join(this); }
void Camera::OnDisable() { RenderSystem::Get().cameras.Leave(this); }

}  // namespace pipkin
