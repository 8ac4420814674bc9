#pragma once

#include <string>

#include "platform/ui/pointer.h"

namespace pipkin::runner {

class PlayerController;

// Turns swipes, keys and buttons into the runner's moves. A press gives one swipe, as soon as it is long
// enough.
class InputController : public Component {
 public:
  static inline Ref<InputController> Static;

  // This many of the shortest swipe cross the screen.
  float tSensitivity = 15.0f;
  SERIALISED(tSensitivity);

  // A jump is wanted. It stays so until the runner can make it.
  bool isJump = false;
  // Set by the on-screen buttons of those names.
  bool isDown = false, isLeft = false, isRight = false;
  // For the tutorial, which clears the four swipes as it takes them.
  bool swipeUp = false, swipeDown = false, swipeLeft = false, swipeRight = false;
  bool stopTutorial = false;

  void RollPlayer();
  void ThrowShuriken();
  // A button called "Jump", "Down", "Left" or "Right" was pressed or released.
  void Down_Button_Action_Perfrom(std::string name);
  void UP_Button_Action_Perfrom(std::string name);

 private:
  enum class Tracking { Spent = -1, Idle, Following };

  void OnStart() override;
  void OnFrame() override;
  void ReadKeys();
  void Recognise(Vec2 swipe);

  Ref<PlayerController> playerScript;
  Tracking toucheCount = Tracking::Idle;
  Vec2 swipe_Initial{0.0f};
};

// An on-screen stick that feeds named axes.
class Joystick : public PointerTarget {
 public:
  enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };

  int MovementRange = 100;  // Pixels.
  AxisOption axesToUse = AxisOption::Both;
  std::string horizontalAxisName = "Horizontal";
  std::string verticalAxisName = "Vertical";
  SERIALISED(MovementRange, axesToUse, horizontalAxisName, verticalAxisName);

  void OnPointerDown(const Pointer&) override { startPos = Owner().Position(); }
  void OnPointerDrag(const Pointer& pointer) override;
  void OnPointerUp(const Pointer&) override { Lean(Vec2(0.0f)); }
  void OnPointerLost(const Pointer&) override { Lean(Vec2(0.0f)); }

 private:
  void OnEnable() override { Supply(Vec2(0.0f)); }
  void OnDisable() override;
  bool useX() const { return axesToUse != AxisOption::OnlyVertical; }
  bool useY() const { return axesToUse != AxisOption::OnlyHorizontal; }
  void Lean(Vec2 pixels);
  void Supply(Vec2 axes) const;

  // Taken at each press, because the canvas has not placed it yet when it is enabled.
  Vec3 startPos;
};

}  // namespace pipkin::runner
