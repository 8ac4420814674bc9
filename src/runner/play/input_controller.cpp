/*
 * Turns keys, swipes and on-screen buttons into calls on the player, or into flags such as isJump
 * that are left for others to read. InputController polls in OnFrame: a press sets the start
 * point, and Recognise compares the pointer with it in each frame until the swipe is long enough
 * or the button goes up. Joystick is separate and works from pointer events, feeding its offset to
 * named input axes.
 */
#include "runner/play/input_controller.h"

#include "platform/device/screen.h"
#include "platform/input/input.h"
#include "runner/meta/sound_controller.h"
#include "runner/play/game_controller.h"
#include "runner/play/player_controller.h"

namespace pipkin::runner {

void InputController::OnStart() {
  Static = this;
  playerScript = PlayerController::Find();
}

void InputController::OnFrame() {
  ReadKeys();
  if (Input::Pressed(MouseButton::Left) && toucheCount == Tracking::Idle) {
    swipe_Initial = Input::PointerPosition();
    toucheCount = Tracking::Following;
  }
  if (toucheCount == Tracking::Following) Recognise(Input::PointerPosition() - swipe_Initial);
  if (Input::Released(MouseButton::Left)) toucheCount = Tracking::Idle;
}

void InputController::ReadKeys() {
  // A tap shorter than a frame must still jump.
  if (Input::Released(Key::Space)) isJump = false;
  if (Input::Pressed(Key::Space)) isJump = true;
  if (Input::Pressed(Key::Down)) RollPlayer();
  if (Input::Pressed(Key::Right)) playerScript->RightSideMoving();
  if (Input::Pressed(Key::Left)) playerScript->LeftSideMoving();
}

void InputController::Recognise(Vec2 swipe) {
  // With a screen 1080 wide and a sensitivity of 15, the swipe must be longer than 72 pixels.
  if (Length(swipe) <= static_cast<float>(Screen::Size().x) / tSensitivity) return;
  const Vec2 reach = glm::abs(swipe);
  // Spent keeps a held press from giving a second move before its release. An exact diagonal such
  // as 80 by 80 fits none of the branches below and ends the gesture.
  toucheCount = reach.x == reach.y ? Tracking::Idle : Tracking::Spent;
  if (swipe.y > reach.x) {
    swipeUp = isJump = true;
  } else if (swipe.x > reach.y) {
    swipeRight = true;
    playerScript->RightSideMoving();
  } else if (-swipe.x > reach.y) {
    swipeLeft = true;
    playerScript->LeftSideMoving();
  } else if (-swipe.y > reach.x) {
    swipeDown = true;
    RollPlayer();
  }
}

void InputController::RollPlayer() {
  if (!playerScript->OnFoot()) return;
  Stored::CountDown(Stored::kRollsLeft);
  playerScript->Slide_Roll();
  isDown = false;
}

void InputController::ThrowShuriken() {
  // Set even when the throw is refused because the player is not on foot.
  stopTutorial = true;
  if (!playerScript->OnFoot()) return;
  PlaySound("Shuriken");
  GameController::Static->GenerateWeapon();
}

void InputController::Down_Button_Action_Perfrom(std::string name) {
  if (name == "Jump") isJump = true;
  if (name == "Down") isDown = true;
  if (name == "Left") isLeft = true;
  if (name == "Right") isRight = true;
}

void InputController::UP_Button_Action_Perfrom(std::string name) {
  if (name == "Jump") isJump = false;
  if (name == "Down") isDown = false;
}

void Joystick::OnPointerDrag(const Pointer& pointer) {
  // With a range of 100, a pull of 130.7 pixels is cut to 130 and then held to 100, so that Lean
  // feeds an axis value of 1.
  const auto travel = [this](bool used, float pixels) {
    return used ? static_cast<float>(Clamp(Truncate(pixels), -MovementRange, MovementRange)) : 0.0f;
  };
  const Vec2 offset = pointer.position - Vec2(startPos);
  Lean({travel(useX(), offset.x), travel(useY(), offset.y)});
}

void Joystick::Lean(Vec2 pixels) {
  Owner().SetPosition(startPos + Vec3(pixels, 0.0f));
  if (InPlay()) Supply(pixels / static_cast<float>(MovementRange));
}

void Joystick::Supply(Vec2 axes) const {
  if (useX()) Input::SupplyAxis(horizontalAxisName, axes.x);
  if (useY()) Input::SupplyAxis(verticalAxisName, axes.y);
}

void Joystick::OnDisable() {
  if (useX()) Input::WithdrawAxis(horizontalAxisName);
  if (useY()) Input::WithdrawAxis(verticalAxisName);
}

}  // namespace pipkin::runner
