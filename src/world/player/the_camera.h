#pragma once

#include "platform/scene/scene_object.h"

namespace pipkin {
class Camera;
}

namespace pipkin::Thornmere {

class PlayerCharacter;

// When the pointer turns the view: while the right button is down, from one right click to the next, and so
// on.
enum class FreelookMode { Hold = 0, Toggle = 10, Always = 20, Never = 30 };

// Follows the first player from a place that can be turned round them and drawn nearer or further. It sits
// beside a Camera, whose authored rotation is the view to begin with, and goes on while the game is paused.
class TheCamera : public Component {
 public:
  // Whatever faces the camera in a late hook sees it where it will be drawn from.
  static constexpr HookOrder kHookOrder{.frame = -5};

  static TheCamera* Get() { return _instance; }
  // Without an instance, the scene's main camera.
  static Camera* GetCamera();

  float move_speed = 10.0f;    // It catches up in about a second divided by this.
  float rotate_speed = 90.0f;  // Degrees a second.
  float zoom_speed = 0.5f;     // For a notch of the wheel.
  // Zoom is the share of the offset that is taken away; these are its limits in and out.
  float zoom_in_max = 0.5f;
  float zoom_out_max = 1.0f;
  bool inverted_rotate = false;  // Keys and gamepad only.
  bool smooth_camera = true;
  float rotate_speed_touch = 10.0f;  // Degrees a second for each degree of twist.
  float zoom_speed_touch = 1.0f;     // For a pinch of one screen height.
  FreelookMode freelook_mode = FreelookMode::Hold;
  float freelook_speed_x = 0.0f;
  float freelook_speed_y = 0.0f;
  Ref<SceneObject> follow_target;  // Without one, the first player.
  Vec3 follow_offset;
  SERIALISED(move_speed, rotate_speed, zoom_speed, zoom_in_max, zoom_out_max, inverted_rotate, smooth_camera,
             rotate_speed_touch, zoom_speed_touch, freelook_mode, freelook_speed_x, freelook_speed_y,
             follow_target, follow_offset);

  Camera* GetCam() const { return cam; }
  bool IsLocked() const { return is_locked; }
  bool IsFreeRotation() const;

  // Its yaw alone: what turns a player's input into a direction in the world.
  Quat GetRotation() const;
  // These three are level.
  Vec3 GetFacingFront() const { return Normalised(Flat(Owner().Forward())); }
  Vec3 GetFacingRight() const { return Normalised(Flat(Owner().Right())); }
  Quat GetFacingRotation() const { return Facing(GetFacingFront()); }
  Vec3 GetFacingDir() const { return Owner().Forward(); }
  // From the character toward the middle of the view, `distance` in front of the camera.
  Vec3 GetAimDir(const PlayerCharacter& character, float distance = 10.0f) const;
  // The point that it follows, as far as it has caught up, and one that lies `dist` beyond.
  Vec3 GetTargetPos() const { return Owner().Position() - current_offset; }
  Vec3 GetTargetPosOffsetFace(float dist) const { return GetTargetPos() + GetFacingFront() * dist; }

  // At once.
  void MoveToTarget(const Vec3& target) { Owner().SetPosition(target + current_offset); }
  // Takes the place of a shake that is still going on.
  void Shake(float intensity = 2.0f, float duration = 0.5f);
  // Free-look, which takes the cursor away.
  void SetLockMode(bool locked);
  void ToggleLock();

  void OnCreate() override;
  void OnStart() override;
  void OnLateFrame() override;
  void OnDestroy() override;

 private:
  void UpdateLock();
  void Orbit();
  void LookFreely();
  void CatchUp();
  void UpdateShake();

  static inline Ref<TheCamera> _instance;

  Ref<Camera> cam;
  Ref<SceneObject> target_transform;  // Where it would be if it did not lag.
  Vec3 rotated_offset;
  Vec3 current_offset;  // With the zoom.
  Vec3 current_vel;
  float current_zoom = 0.0f;
  bool is_locked = false;
  float shake_timer = 0.0f;
  float shake_intensity = 1.0f;
};

}  // namespace pipkin::Thornmere
