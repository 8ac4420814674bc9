#pragma once

#include "platform/scene/scene_object.h"

namespace pipkin {
class UiGroup;
class UiImage;
class UiRect;
class UiText;
}  // namespace pipkin

namespace pipkin::Thornmere {

// The picture of the joystick that a drag on the ground makes. Anchor it at the centre of the canvas.
class JoystickMobile : public Component {
 public:
  Ref<UiRect> pin;
  SERIALISED(pin);

  void OnCreate() override;
  void OnFrame() override;

 private:
  Ref<UiGroup> canvas;
  Ref<UiRect> rect;
};

// The day, the time, and a dial that is full at noon and empty at midnight.
class TimeClockUI : public Component {
 public:
  Ref<UiText> day_txt;
  Ref<UiText> time_txt;
  Ref<UiImage> clock_fill;
  SERIALISED(day_txt, time_txt, clock_fill);

  void OnFrame() override;
};

// Nudges its rectangle back onto the screen, for a menu or a tooltip that opens near an edge. Anchor it at
// the pivot of its parent.
class StayOnScreen : public Component {
 public:
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  Ref<UiRect> rect;
  Vec2 home;
};

// How long a frame takes, in the top left corner.
class FrameRate : public Component {
 public:
  void OnFrame() override;
  void OnOverlay() override;

 private:
  float average_delta = 0.0f;
};

}  // namespace pipkin::Thornmere
