#pragma once

#include "platform/math/shapes.h"
#include "platform/scene/event.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene_object.h"
#include "world/core/world_layers.h"

namespace pipkin::Thornmere {

class Selectable;

// The scene's pointer, mouse or finger: what it clicks in the world, the joystick that a drag makes of it,
// and the pinch and twist of two fingers. It goes on while the game is paused.
class PlayerControlsMouse : public Component {
 public:
  static constexpr HookOrder kHookOrder{.frame = -5};

  static PlayerControlsMouse* Get() { return _instance; }

  LayerMask selectable_layer = LayerMask::All();
  LayerMask floor_layer = LayerMask::Only(kFloorLayer);
  // In screen heights: the drag that pushes the joystick all the way, and the one that brings it up.
  float mobile_joystick_sensitivity = 0.08f;
  float mobile_joystick_threshold = 0.02f;
  SERIALISED(selectable_layer, floor_layer, mobile_joystick_sensitivity, mobile_joystick_threshold);

  // Each carries the floor point under the pointer, and none is raised over the interface.
  using PointEvent = Event<const Vec3&>;
  PointEvent onClick;  // At the press, before one of the next two. On an object, with that one's position.
  PointEvent onClickFloor;
  Event<Selectable*, const Vec3&> onClickObject;
  PointEvent onRightClick;
  PointEvent onLongClick;  // Once, when it has been held still.
  PointEvent onHold;       // In every frame of a press that has gone on beyond that, or has moved.
  PointEvent onRelease;

  // What lay under the pointer at the last of those events.
  Vec3 GetPointingPos() const { return floor_pos; }
  bool IsInRaycast(const Selectable* select) const;
  // Of those that can be clicked; null for none.
  Selectable* GetNearestRaycastList(const Vec3& pos) const;
  // Brings those up to date now. False, having cast no ray, when the pointer is over the interface.
  bool LookUnderPointer();
  // The pointer has gone elsewhere since, so what it found there is no longer under it.
  bool HasMovedOn() const;

  // It has been used at some time, within the last second, or within `offset` seconds.
  bool HasMouse() const { return has_mouse; }
  bool IsUsingMouse() const { return IsMovingMouse(kInUseSeconds); }
  bool IsMovingMouse(float offset = 0.1f) const { return using_timer <= offset; }
  float GetTimeSinceLastMouseMove() const { return using_timer; }
  // Outside the interface.
  bool IsMouseHold() const { return mouse_hold_left; }
  bool IsMouseHoldRight() const { return mouse_hold_right; }
  float GetMouseHoldDuration() const { return hold_total_timer; }
  float GetMouseScroll() const { return mouse_scroll; }
  Vec2 GetMouseDelta() const { return mouse_delta; }

  bool IsDoubleTouch() const;
  // In this frame: screen heights apart, and degrees anticlockwise.
  float GetTouchZoom() const { return zoom_value; }
  float GetTouchRotate() const { return rotate_value; }

  bool IsJoystickActive() const { return joystick_active; }
  // Its centre in pixels, and its push: y up, no longer than 1.
  Vec2 GetJoystickPos() const { return joystick_pos; }
  Vec2 GetJoystickDir() const { return joystick_dir; }

  // 0 to 1 within the screen.
  Vec2 GetScreenPos() const;
  // In pixels, kept within the screen.
  Vec2 GetClampMousePos() const;
  Ray GetMouseCameraRay() const;
  // A little way in front of the camera.
  Vec3 GetMouseWorldPosition() const;
  bool IsMouseOverUI() const;

  void OnCreate() override;
  void OnFrame() override;

 private:
  static constexpr float kInUseSeconds = 1.0f;

  void Click();
  void RaiseAtPointer(const PointEvent& event);
  void TrackUse();
  void TrackHold();
  void TrackJoystick();
  void TrackTwoFingers();

  static inline Ref<PlayerControlsMouse> _instance;

  Vec2 looked_at;  // In pixels.
  Vec3 floor_pos;
  std::vector<Ref<Selectable>> raycast_list;

  float mouse_scroll = 0.0f;
  Vec2 mouse_delta;
  Vec2 last_pos;
  float using_timer = kInUseSeconds;
  bool has_mouse = false;

  bool mouse_hold_left = false;
  bool mouse_hold_right = false;
  bool is_holding = false;
  bool can_long_click = false;
  Vec2 hold_start;
  float hold_timer = 0.0f;  // Starts again at a long click.
  float hold_total_timer = 0.0f;

  bool joystick_active = false;
  bool joystick_over_ui = false;
  Vec2 joystick_pos;
  Vec2 joystick_dir;

  bool is_zoom_mode = false;
  float zoom_value = 0.0f;
  float rotate_value = 0.0f;
  Vec2 prev_touch1;
  Vec2 prev_touch2;
};

}  // namespace pipkin::Thornmere
