/*
 * Turns the pointer and touches into world events, a drag joystick and two-finger zoom and
 * turning. Clicks, releases and holds go through LookUnderPointer, which casts a ray from the
 * camera and leaves the objects it meets in raycast_list and the ground point in floor_pos for the
 * events to use. OnFrame handles fresh presses first and then updates the trackers, which share
 * the press state and must run in their order. Time and distance from the press decide between a
 * long click and a hold.
 */
#include "world/player/player_controls_mouse.h"

#include "platform/device/screen.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "platform/ui/canvas.h"
#include "world/objects/selectable.h"
#include "world/player/the_camera.h"
#include "world/ui/player_ui.h"
#include "world/ui/the_ui.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kObjectReach = 99.0f;
constexpr float kFloorReach = 100.0f;
constexpr float kPointerDepth = 10.0f;
// In pixels: what counts as any motion, and as too much for a long click.
constexpr float kLeastMotion = 0.01f;
constexpr float kLongClickSlack = 5.0f;
constexpr float kLongClickSeconds = 0.5f;
constexpr float kHoldSeconds = 0.2f;
constexpr float kMostTwist = 45.0f;  // Degrees in a frame.

float ScreenHeight() { return static_cast<float>(Screen::Size().y); }

bool ObjectsAreOutOfReach() {
  const TheUI* ui = TheUI::Get();
  // A missing interface or HUD blocks nothing.
  const PlayerUI* hud = PlayerUI::GetFirst();
  return (ui && ui->IsBlockingPanelOpened()) || (hud && hud->IsBuildMode());
}

}  // namespace

void PlayerControlsMouse::OnCreate() {
  _instance = this;
  last_pos = Input::PointerPosition();
  // A finger that steered the character out of the last scene may still be down.
  joystick_pos = last_pos;
}

void PlayerControlsMouse::OnFrame() {
  if (Input::Pressed(MouseButton::Left)) {
    hold_start = Input::PointerPosition();
    // Set even for a press over the interface; TrackHold drops it in the same frame, because
    // mouse_hold_left is false there.
    is_holding = can_long_click = true;
    hold_timer = hold_total_timer = 0.0f;
    Click();
  }
  if (Input::Released(MouseButton::Left)) RaiseAtPointer(onRelease);
  if (Input::Pressed(MouseButton::Right)) RaiseAtPointer(onRightClick);

  // Must precede TrackHold, which reads the mouse_hold_left that is set here.
  TrackUse();
  TrackHold();
  TrackJoystick();
  TrackTwoFingers();
}

void PlayerControlsMouse::Click() {
  if (!LookUnderPointer()) return;
  const Vec3 floor = floor_pos;
  // Nearness is measured from the ground point, not from the camera. While a panel or build mode
  // puts objects out of reach, the list is empty and the click goes to the floor.
  if (Selectable* object = GetNearestRaycastList(floor)) {
    onClick.Raise(object->GetPosition());
    onClickObject.Raise(object, floor);
  } else {
    onClick.Raise(floor);
    onClickFloor.Raise(floor);
  }
}

void PlayerControlsMouse::RaiseAtPointer(const PointEvent& event) {
  if (LookUnderPointer()) event.Raise(floor_pos);
}

bool PlayerControlsMouse::LookUnderPointer() {
  // The camera check also covers GetMouseCameraRay, which uses the camera without one.
  if (IsMouseOverUI() || !TheCamera::GetCamera()) return false;
  const Ray ray = GetMouseCameraRay();

  looked_at = Input::PointerPosition();
  raycast_list.clear();
  if (!ObjectsAreOutOfReach()) {
    for (const RayHit& hit : Physics::CastRayThrough(ray, kObjectReach, {.layers = selectable_layer})) {
      Selectable* object = hit.HitObject().FindInParents<Selectable>();
      // An object with several colliders on the ray is listed once.
      if (object && !IsInRaycast(object)) raycast_list.push_back(object);
    }
  }

  // Where no floor is hit, the ray is cut with the level plane through the origin. If it misses
  // that too, floor_pos keeps the point of the last look.
  if (const auto hit = Physics::CastRay(ray, kFloorReach, {floor_layer, Triggers::Ignore})) {
    floor_pos = hit->point;
  } else if (const auto to_sea_level = ray.DistanceToPlane(kZero, kUp)) {
    floor_pos = ray.At(*to_sea_level);
  }
  return true;
}

bool PlayerControlsMouse::HasMovedOn() const {
  // Measured from the pointer's place at the last look, so it tells when raycast_list and
  // floor_pos no longer belong to what is under the pointer.
  return Distance(Input::PointerPosition(), looked_at) > kLongClickSlack;
}

bool PlayerControlsMouse::IsInRaycast(const Selectable* select) const {
  return select && std::find(raycast_list.begin(), raycast_list.end(), select) != raycast_list.end();
}

Selectable* PlayerControlsMouse::GetNearestRaycastList(const Vec3& pos) const {
  Selectable* nearest = nullptr;
  float range = kObjectReach;
  for (Selectable* object : raycast_list) {
    if (!object || !object->CanBeClicked()) continue;
    const float distance = Distance(object->GetPosition(), pos);
    if (distance < range) {
      range = distance;
      nearest = object;
    }
  }
  return nearest;
}

void PlayerControlsMouse::TrackUse() {
  mouse_scroll = Input::Wheel();
  mouse_delta = {Input::Axis("Mouse X"), Input::Axis("Mouse Y")};
  mouse_hold_left = Input::Held(MouseButton::Left) && !IsMouseOverUI();
  mouse_hold_right = Input::Held(MouseButton::Right) && !IsMouseOverUI();

  const bool moved = Distance(Input::PointerPosition(), last_pos) > kLeastMotion;
  if (moved) last_pos = Input::PointerPosition();
  if (moved || mouse_hold_left || mouse_hold_right) using_timer = 0.0f;
  // Added after the reset, so the timer holds one frame's time while the mouse is in use and grows
  // once it rests.
  using_timer += Clock::FrameTime();
  has_mouse = has_mouse || IsUsingMouse();
}

void PlayerControlsMouse::TrackHold() {
  is_holding = is_holding && mouse_hold_left;
  // Once lost, the chance of a long click returns only with a new press, even if the pointer goes
  // back to where it started.
  can_long_click =
      can_long_click && mouse_hold_left && Distance(Input::PointerPosition(), hold_start) < kLongClickSlack;
  if (!is_holding) return;

  hold_timer += Clock::FrameTime();
  hold_total_timer += Clock::FrameTime();
  // A still press raises onLongClick after 0.5 seconds; the timer starts over, and 0.2 seconds
  // later onHold begins and repeats in each frame. A press dragged 5 pixels or more skips the long
  // click and raises onHold once 0.2 seconds have passed since the press.
  if (can_long_click && hold_timer > kLongClickSeconds) {
    can_long_click = false;
    hold_timer = 0.0f;
    RaiseAtPointer(onLongClick);
  } else if (!can_long_click && hold_timer > kHoldSeconds) {
    RaiseAtPointer(onHold);
  }
}

void PlayerControlsMouse::TrackJoystick() {
  if (Input::Pressed(MouseButton::Left)) {
    joystick_pos = Input::PointerPosition();
    joystick_active = false;
    // Decided at the press alone: a drag that began on the interface never steers, even after it
    // leaves it.
    joystick_over_ui = IsMouseOverUI();
  }
  joystick_dir = {};
  if (!Input::Held(MouseButton::Left) || joystick_over_ui) {
    joystick_active = false;
    return;
  }
  // Measured in screen heights, so a drag feels alike at any resolution: 50 pixels on a screen
  // 1000 high are 0.05. A drag as long as mobile_joystick_sensitivity gives the full deflection of
  // 1.
  const Vec2 drag = (Input::PointerPosition() - joystick_pos) / ScreenHeight();
  if (Length(drag) <= mobile_joystick_threshold) return;
  joystick_active = true;
  joystick_dir = LimitLength(drag / mobile_joystick_sensitivity, 1.0f);
}

void PlayerControlsMouse::TrackTwoFingers() {
  const std::span<const Touch> touches = Input::Touches();
  zoom_value = rotate_value = 0.0f;
  const bool was_zoom_mode = std::exchange(is_zoom_mode, touches.size() == 2);
  if (!is_zoom_mode) return;

  // Taken before the stored touches are overwritten. In the first frame with two fingers they are
  // left over from an earlier gesture, so was_zoom_mode holds back any change until the second.
  const Vec2 before = prev_touch2 - prev_touch1;
  prev_touch1 = touches[0].position;
  prev_touch2 = touches[1].position;
  const Vec2 now = prev_touch2 - prev_touch1;
  if (was_zoom_mode) {
    // Fingers that spread from 200 to 300 pixels on a screen 1000 high give 0.1; drawing together
    // gives a negative value.
    zoom_value = (Length(now) - Length(before)) / ScreenHeight();
    rotate_value = Clamp(AngleAbout(before, now), -kMostTwist, kMostTwist);
  }
  // Works only because TrackJoystick has already run in this frame; it could otherwise switch the
  // joystick on again.
  joystick_active = false;
}

bool PlayerControlsMouse::IsDoubleTouch() const { return Input::Touches().size() > 1; }
bool PlayerControlsMouse::IsMouseOverUI() const { return Ui::IsOver(Input::PointerPosition()); }

Vec2 PlayerControlsMouse::GetScreenPos() const { return Input::PointerPosition() / Vec2(Screen::Size()); }

Vec2 PlayerControlsMouse::GetClampMousePos() const {
  return glm::clamp(Input::PointerPosition(), Vec2(), Vec2(Screen::Size()));
}

Ray PlayerControlsMouse::GetMouseCameraRay() const {
  // Clamping keeps the ray within the view when the pointer leaves the window: an x of -20 counts
  // as 0.
  return TheCamera::GetCamera()->ScreenRay(GetClampMousePos());
}

Vec3 PlayerControlsMouse::GetMouseWorldPosition() const {
  return TheCamera::GetCamera()->ScreenToWorld({Input::PointerPosition(), kPointerDepth});
}

}  // namespace pipkin::Thornmere
