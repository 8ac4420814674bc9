/*
 * Works out where the view should be, then lets the camera catch up with it. In each late frame
 * the zoom is read, the lock is settled, and either LookFreely or Orbit turns target_transform and
 * rotated_offset, which hold the view without lag. CatchUp then applies the zoom and moves the
 * owner toward the result, and the shake is laid on top. The order matters, since each step uses
 * what the one before it has left.
 */
#include "world/player/the_camera.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "world/player/player_character.h"
#include "world/player/player_controls.h"
#include "world/player/player_controls_mouse.h"
#include "world/ui/the_ui.h"

namespace pipkin::Thornmere {
namespace {

// In free-look the camera's place pitches less than its view, so that one can look up without sinking into
// the ground.
constexpr float kOffsetPitchShare = 0.5f;
// This is the cosine of the tilt, so 0.2 lets the view pitch to about 78 degrees up or down.
constexpr float kLeastUpright = 0.2f;  // The height of the view's up direction.
constexpr float kShakeSize = 0.02f;    // At intensity 1.
constexpr Vec2 kShakeHertz{4.0f, 3.5f};

const PlayerControls& FirstControls() { return PlayerControls::OrIdle(PlayerControls::GetFirst()); }

}  // namespace

Camera* TheCamera::GetCamera() { return _instance && _instance->cam ? _instance->cam.Get() : Camera::Main(); }

void TheCamera::OnCreate() {
  _instance = this;
  cam = Sibling<Camera>();
  rotated_offset = current_offset = follow_offset;
  target_transform = SceneObject::Create("CameraTarget");
  target_transform->SetPose(Owner().Position(), Owner().Rotation());
}

void TheCamera::OnStart() {
  if (PlayerControlsMouse* mouse = PlayerControlsMouse::Get()) {
    // Joined in whatever mode, as ToggleLock ignores the click outside Toggle; the mode can
    // therefore change during play.
    mouse->onRightClick.Join(this, [this](const Vec3&) { ToggleLock(); });
  }
}

// The next scene needs its cursor.
void TheCamera::OnDestroy() { SetLockMode(false); }

void TheCamera::OnLateFrame() {
  const PlayerControlsMouse* mouse = PlayerControlsMouse::Get();
  if (!follow_target) {
    // The target found here is followed from the next frame on; until then neither zoom nor shake
    // moves.
    if (const PlayerCharacter* first = PlayerCharacter::GetFirst()) follow_target = &first->Owner();
    return;
  }
  if (mouse) {
    current_zoom += mouse->GetTouchZoom() * zoom_speed_touch + mouse->GetMouseScroll() * zoom_speed;
    current_zoom = Clamp(current_zoom, -zoom_out_max, zoom_in_max);
  }
  UpdateLock();
  if (IsFreeRotation()) {
    LookFreely();
  } else {
    Orbit();
  }
  CatchUp();

  const TheUI* ui = TheUI::Get();
  // Toggle alone needs this, because UpdateLock leaves its lock to the clicks and sets it afresh
  // in the other modes.
  if (freelook_mode == FreelookMode::Toggle && ui && ui->IsBlockingPanelOpened()) SetLockMode(false);
  UpdateShake();
}

void TheCamera::UpdateLock() {
  const PlayerControlsMouse* mouse = PlayerControlsMouse::Get();
  if (freelook_mode == FreelookMode::Hold) {
    SetLockMode(mouse && mouse->IsMouseHoldRight());
  } else if (freelook_mode != FreelookMode::Toggle) {
    SetLockMode(freelook_mode == FreelookMode::Always);
  }
  if (FirstControls().IsGamePad()) Input::ShowCursor(!is_locked && mouse && mouse->IsUsingMouse());
}

void TheCamera::Orbit() {
  const PlayerControlsMouse* mouse = PlayerControlsMouse::Get();
  const float by_keys = FirstControls().GetRotateCam() * (inverted_rotate ? -rotate_speed : rotate_speed);
  const float current_rotate = by_keys + (mouse ? mouse->GetTouchRotate() * rotate_speed_touch : 0.0f);
  if (current_rotate == 0.0f) return;

  // Offset and view get the same turn about the vertical, so the target keeps its place in the
  // picture. At 90 degrees a second, a frame of 1/60 s turns both by 1.5 degrees.
  const Quat turn = TurnAbout(kUp, current_rotate * Clock::FrameTime());
  rotated_offset = turn * rotated_offset;
  target_transform->SetRotation(glm::normalize(turn * target_transform->Rotation()));
}

void TheCamera::LookFreely() {
  const PlayerControlsMouse* mouse = PlayerControlsMouse::Get();
  Vec2 look = is_locked && mouse ? mouse->GetMouseDelta() : Vec2();
  if (FirstControls().IsGamePad()) look += FirstControls().GetFreelook();

  const Vec3 right = target_transform->Right();
  const float pitch = -look.y * freelook_speed_y * Clock::FrameTime();
  const Quat yaw = TurnAbout(kUp, look.x * freelook_speed_x * Clock::FrameTime());
  // Pitch is about the view's own right and yaw about the world's up, applied last, so that
  // looking around does not build up a roll.
  const Quat view = glm::normalize(yaw * TurnAbout(right, pitch) * target_transform->Rotation());
  // A step that would tip the view too far is dropped whole, before either the view or the offset
  // has changed.
  if ((view * kUp).y < kLeastUpright) return;

  target_transform->SetRotation(view);
  // A pitch of 10 degrees in the view turns the offset by 5.
  rotated_offset = yaw * TurnAbout(right, pitch * kOffsetPitchShare) * rotated_offset;
}

void TheCamera::CatchUp() {
  // Worked out from the unzoomed offset each time, so zoom does not pile up from frame to frame.
  // At the default limits the factor runs from 0.5, at zoom 0.5, to 2, at zoom -1.
  current_offset = rotated_offset * (1.0f - current_zoom);
  const Vec3 position = follow_target->Position() + current_offset;
  const Quat rotation = target_transform->Rotation();
  target_transform->SetPosition(position);

  if (!smooth_camera) {
    Owner().SetPose(position, rotation);
  } else if (move_speed > 0.0f) {
    const float seconds = Clock::FrameTime();
    Owner().SetPose(SpringToward(Owner().Position(), position, current_vel, 1.0f / move_speed, seconds),
                    Slerp(Owner().Rotation(), rotation, move_speed * seconds));
  }
}

void TheCamera::Shake(float intensity, float duration) {
  shake_intensity = intensity;
  shake_timer = duration;
}

void TheCamera::UpdateShake() {
  if (shake_timer <= 0.0f) return;
  shake_timer -= Clock::FrameTime();
  const Vec2 phase = kShakeHertz * (2.0f * kPi * shake_timer);
  const Vec3 shake_vector = Vec3(std::cos(phase.x), std::sin(phase.y), 0.0f) * kShakeSize;
  // Has to follow CatchUp, which without smoothing sets the whole pose and would wipe the shake
  // out.
  Owner().Move(shake_vector * shake_intensity);
}

void TheCamera::SetLockMode(bool locked) {
  // UpdateLock calls this in every frame in most modes, so Input is told only of a change.
  if (std::exchange(is_locked, locked) == locked) return;
  Input::LockCursor(locked);
  Input::ShowCursor(!locked);
}

void TheCamera::ToggleLock() {
  if (freelook_mode == FreelookMode::Toggle) SetLockMode(!is_locked);
}

bool TheCamera::IsFreeRotation() const {
  return freelook_mode != FreelookMode::Never && (is_locked || FirstControls().IsGamePad());
}

Quat TheCamera::GetRotation() const { return TurnAbout(kUp, ToEuler(Owner().Rotation()).y); }

Vec3 TheCamera::GetAimDir(const PlayerCharacter& character, float distance) const {
  return Normalised(Owner().Position() + GetFacingDir() * distance - character.GetColliderCenter());
}

}  // namespace pipkin::Thornmere
