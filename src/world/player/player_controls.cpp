/*
 * Merges keys and gamepad into one set of moves and presses for each player. OnFrame first
 * overwrites the fields from the keyboard, then adds the gamepad's share and last limits move and
 * free-look, so readers use the same getters for either device. The gamepad's share comes through
 * functions that ControllerInputWrap::OnStart plants in the controls with its player_id. Controls
 * join a shared roster on creation, and the one with the lowest number is kept at hand.
 */
#include "world/player/player_controls.h"

#include "platform/input/input.h"
#include "world/core/the_game.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kLeastMove = 0.1f;

float KeyAxis(Key negative, Key positive) {
  // Held together, the two keys cancel out to 0.
  return static_cast<float>(Input::Held(positive)) - static_cast<float>(Input::Held(negative));
}

// The keys are read under their own bindings, so they must not also count as the gamepad.
Controller Gamepad() { return Controller::WithoutKeyboard(); }

// Which way an axis points in the frame in which it is pushed past half way; otherwise 0.
float Flick(Control axis) { return Gamepad().Pressed(axis) ? Sign(Gamepad().Value(axis)) : 0.0f; }
Vec2 PadPress() { return {Flick(Control::PadX), Flick(Control::PadY)}; }

PlayerControls::PressAction PressOf(Control button) {
  // The button is copied into the function, so a binding changed later has no effect until OnStart
  // plants the functions again.
  return [button] { return Gamepad().Pressed(button); };
}

}  // namespace

PlayerControls* PlayerControls::Get(int player_id) {
  return controls.First([&](PlayerControls& each) { return each.player_id == player_id; });
}

bool PlayerControls::IsAnyGamePad() {
  return controls.First([](PlayerControls& each) { return each.gamepad_controls; });
}

const PlayerControls& PlayerControls::OrIdle(const PlayerControls* found) {
  // Never destroyed, since it would outlast the table of live objects.
  static const PlayerControls* idle = new PlayerControls;
  return found ? *found : *idle;
}

void PlayerControls::OnCreate() {
  controls.Join(this);
  // Creation order does not matter: with 2, 0 and 1 created in turn, 0 takes over from 2 and
  // stays. Among equal numbers the earlier one is kept.
  if (!control_first || player_id < control_first->player_id) control_first = this;
  if (TheGame::IsMobile()) gamepad_controls = false;
}

void PlayerControls::OnFrame() {
  ReadKeyboard();
  // gamepad_linked guards the calls in AddGamepad, since calling an empty std::function throws.
  if (gamepad_linked && gamepad_controls) AddGamepad();
  // W and D together give (1, 0, 1), of length 1.41, which becomes about 0.71 on each axis, so a
  // diagonal is no faster. W with the stick fully forward likewise falls from 2 to 1.
  move = LimitLength(move, 1.0f);
  freelook = LimitLength(freelook, 1.0f);
}

void PlayerControls::ReadKeyboard() {
  const Vec2 letters(KeyAxis(Key::A, Key::D), KeyAxis(Key::S, Key::W));
  const Vec2 arrows(KeyAxis(Key::Left, Key::Right), KeyAxis(Key::Down, Key::Up));
  move = {letters.x, 0.0f, letters.y};
  freelook = gamepad_controls ? arrows : Vec2();
  menu_move = FirstPush(letters + arrows, menu_moved);
  ui_move = FirstPush(arrows, ui_moved);
  rotate_cam = KeyAxis(cam_rotate_left, cam_rotate_right);

  press_action = Input::Pressed(action_key);
  press_attack = Input::Pressed(attack_key);
  press_jump = Input::Pressed(jump_key);
  press_craft = Input::Pressed(craft_key);
  press_accept = Input::Pressed(menu_accept);
  press_cancel = Input::Pressed(menu_cancel);
  press_pause = Input::Pressed(menu_pause);
  press_ui_select = Input::Pressed(ui_select);
  press_ui_use = Input::Pressed(ui_use);
  press_ui_cancel = Input::Pressed(ui_cancel);
}

// Stores whether the direction is pushed now and compares it with the frame before, so each
// direction needs a flag of its own and a call in every frame. Going from one key to another
// without letting go in between yields nothing.
Vec2 PlayerControls::FirstPush(Vec2 direction, bool& moved) {
  const bool was_moved = std::exchange(moved, Length(direction) > kPushed);
  return moved && !was_moved ? direction : Vec2();
}

void PlayerControls::AddGamepad() {
  const Vec2 stick = gamepad_move();
  move += Vec3(stick.x, 0.0f, stick.y);
  freelook += gamepad_freelook();
  rotate_cam += gamepad_camera().x;
  // Added without FirstPush, because Flick already answers only in the frame of the push.
  ui_move += gamepad_dpad();
  menu_move += gamepad_menu() + gamepad_dpad();

  press_action = press_action || gamepad_action();
  press_attack = press_attack || gamepad_attack();
  press_jump = press_jump || gamepad_jump();
  press_craft = press_craft || gamepad_craft();
  press_accept = press_accept || gamepad_accept();
  press_cancel = press_cancel || gamepad_cancel();
  press_pause = press_pause || gamepad_pause();
  // One accept button serves both menus and interface, and so does one cancel button, while the
  // keyboard has a separate binding for each.
  press_ui_select = press_ui_select || gamepad_accept();
  press_ui_use = press_ui_use || gamepad_use();
  press_ui_cancel = press_ui_cancel || gamepad_cancel();
}

bool PlayerControls::IsMoving() const { return Length(move) > kLeastMove; }

void ControllerInputWrap::OnStart() {
  PlayerControls* controls = PlayerControls::Get(player_id);
  // Get finds only controls that have already joined the roster; without any, the gamepad stays
  // unlinked.
  if (!controls) return;
  controls->gamepad_linked = true;

  controls->gamepad_action = PressOf(action);
  controls->gamepad_attack = [first = PressOf(attack), second = PressOf(attack2)] {
    return first() || second();
  };
  controls->gamepad_jump = PressOf(jump);
  controls->gamepad_use = PressOf(use);
  controls->gamepad_craft = PressOf(craft);
  controls->gamepad_accept = PressOf(menu_accept);
  controls->gamepad_cancel = PressOf(menu_cancel);
  controls->gamepad_pause = PressOf(menu_pause);

  controls->gamepad_camera = [left = camera_left, right = camera_right] {
    // The triggers pull against each other: 0.75 on the right and 0.25 on the left turn the camera
    // by 0.5, and equal pulls by nothing.
    return Vec2(Gamepad().Value(right) - Gamepad().Value(left), 0.0f);
  };
  controls->gamepad_move = [] { return Gamepad().LeftStick(); };
  controls->gamepad_freelook = [] { return Gamepad().RightStick(); };
  controls->gamepad_menu = [] {
    return Vec2(Flick(Control::LeftStickX), Flick(Control::LeftStickY)) + PadPress();
  };
  controls->gamepad_dpad = PadPress;
}

}  // namespace pipkin::Thornmere
