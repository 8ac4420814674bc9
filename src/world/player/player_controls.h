#pragma once

#include "platform/input/controller.h"
#include "platform/input/key.h"
#include "platform/scene/roster.h"

namespace pipkin::Thornmere {

// What one player does with keyboard and gamepad in this frame, paused or not. W, A, S and D move; the arrows
// move through the interface; both move through menus.
class PlayerControls : public Component {
 public:
  static constexpr HookOrder kHookOrder{.frame = -5};

  using MoveAction = std::function<Vec2()>;
  using PressAction = std::function<bool()>;  // True in the frame of the press.

  static PlayerControls* Get(int player_id = 0);
  // Those of the lowest number.
  static PlayerControls* GetFirst() { return control_first; }
  static std::vector<PlayerControls*> GetAll() { return controls.All(); }
  static bool IsAnyGamePad();
  // `found` itself or, for null, controls on which nothing is ever pressed.
  static const PlayerControls& OrIdle(const PlayerControls* found);

  int player_id = 0;
  Key action_key = Key::Space;
  Key attack_key = Key::LeftShift;
  Key jump_key = Key::LeftControl;
  Key cam_rotate_left = Key::Q;
  Key cam_rotate_right = Key::E;
  Key craft_key = Key::C;
  Key ui_select = Key::Return;
  Key ui_use = Key::RightShift;
  Key ui_cancel = Key::Backspace;
  Key menu_accept = Key::Return;
  Key menu_cancel = Key::Backspace;
  Key menu_pause = Key::Escape;
  bool gamepad_controls = false;  // A touch device switches it off at creation.
  SERIALISED(player_id, action_key, attack_key, jump_key, cam_rotate_left, cam_rotate_right, craft_key,
             ui_select, ui_use, ui_cancel, menu_accept, menu_cancel, menu_pause, gamepad_controls);

  // Whoever sets `gamepad_linked` fills all of these.
  bool gamepad_linked = false;
  MoveAction gamepad_move, gamepad_freelook, gamepad_menu, gamepad_dpad, gamepad_camera;
  PressAction gamepad_pause, gamepad_action, gamepad_attack, gamepad_jump, gamepad_craft, gamepad_use,
      gamepad_accept, gamepad_cancel;

  bool IsGamePad() const { return gamepad_controls; }
  // x right and z forward, not yet turned by the camera. Like the free-look, no longer than 1.
  Vec3 GetMove() const { return move; }
  bool IsMoving() const;
  Vec2 GetFreelook() const { return freelook; }
  float GetRotateCam() const { return rotate_cam; }

  bool IsPressAction() const { return press_action; }
  bool IsPressAttack() const { return press_attack; }
  bool IsPressJump() const { return press_jump; }
  bool IsPressCraft() const { return press_craft; }
  bool IsPressMenuAccept() const { return press_accept; }
  bool IsPressMenuCancel() const { return press_cancel; }
  bool IsPressPause() const { return press_pause; }
  bool IsPressUISelect() const { return press_ui_select; }
  bool IsPressUIUse() const { return press_ui_use; }
  bool IsPressUICancel() const { return press_ui_cancel; }

  // Directions count only in the frame in which they are first pushed.
  Vec2 GetUIMove() const { return ui_move; }
  bool IsUIPressAny() const { return Length(ui_move) > kPushed; }
  bool IsUIPressLeft() const { return ui_move.x < -kPushed; }
  bool IsUIPressRight() const { return ui_move.x > kPushed; }
  bool IsUIPressUp() const { return ui_move.y > kPushed; }
  bool IsUIPressDown() const { return ui_move.y < -kPushed; }
  Vec2 GetMenuMove() const { return menu_move; }
  bool IsMenuPressLeft() const { return menu_move.x < -kPushed; }
  bool IsMenuPressRight() const { return menu_move.x > kPushed; }
  bool IsMenuPressUp() const { return menu_move.y > kPushed; }
  bool IsMenuPressDown() const { return menu_move.y < -kPushed; }

  void OnCreate() override;
  void OnFrame() override;

 private:
  static constexpr float kPushed = 0.5f;

  static Vec2 FirstPush(Vec2 direction, bool& moved);
  void ReadKeyboard();
  void AddGamepad();

  static inline Roster<PlayerControls> controls;
  static inline Ref<PlayerControls> control_first;

  Vec3 move;
  Vec2 freelook;
  Vec2 menu_move;
  Vec2 ui_move;
  bool menu_moved = false;
  bool ui_moved = false;
  float rotate_cam = 0.0f;
  bool press_action = false;
  bool press_attack = false;
  bool press_jump = false;
  bool press_craft = false;
  bool press_accept = false;
  bool press_cancel = false;
  bool press_pause = false;
  bool press_ui_select = false;
  bool press_ui_use = false;
  bool press_ui_cancel = false;
};

// Feeds a player's controls from the gamepad. The left stick moves, the right one looks, and the pad moves
// through the interface.
class ControllerInputWrap : public Component {
 public:
  int player_id = 0;
  Control action = Control::Action1;
  Control attack = Control::Action3;
  Control attack2 = Control::RightBumper;
  Control jump = Control::Action4;
  Control use = Control::Action3;
  Control craft = Control::LeftBumper;
  Control menu_accept = Control::Action1;
  Control menu_cancel = Control::Action2;
  Control menu_pause = Control::Start;
  Control camera_left = Control::LeftTrigger;
  Control camera_right = Control::RightTrigger;
  SERIALISED(player_id, action, attack, attack2, jump, use, craft, menu_accept, menu_cancel, menu_pause,
             camera_left, camera_right);

  void OnStart() override;
};

}  // namespace pipkin::Thornmere
