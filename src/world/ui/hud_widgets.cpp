/*
 * Small independent widgets that copy shared state, such as the mouse controls, the saved game or
 * the screen's size, into parts of the interface frame by frame. Between frames they keep little:
 * the parts found in OnCreate, a resting position and a running average.
 */
#include "world/ui/hud_widgets.h"

#include <fmt/core.h>

#include "platform/device/screen.h"
#include "platform/scene/clock.h"
#include "platform/ui/canvas.h"
#include "platform/ui/overlay.h"
#include "world/core/player_data.h"
#include "world/player/player_controls_mouse.h"
#include "world/ui/parts.h"
#include "world/ui/player_ui.h"
#include "world/ui/the_ui.h"

namespace pipkin::Thornmere {

void JoystickMobile::OnCreate() {
  canvas = Sibling<UiGroup>();
  rect = Sibling<UiRect>();
  if (canvas) canvas->alpha = 0.0f;
}

void JoystickMobile::OnFrame() {
  constexpr float kFadeSpeed = 4.0f;
  constexpr float kPinReach = 50.0f;  // Canvas units.

  const PlayerControlsMouse* mouse = PlayerControlsMouse::Get();
  if (!mouse || !canvas || !rect || !TheUI::Get()) return;
  const PlayerUI* display = PlayerUI::GetFirst();
  const bool shown = mouse->IsJoystickActive() && !(display && display->IsBuildMode());
  // At 4 per second, a full fade takes a quarter of a second either way.
  canvas->alpha = StepToward(canvas->alpha, shown ? 1.0f : 0.0f, kFadeSpeed * Clock::FrameTime());
  rect->at = TheUI::Get()->ScreenPointToCanvasPos(mouse->GetJoystickPos());
  if (pin) pin->at = mouse->GetJoystickDir() * kPinReach;
}

void TimeClockUI::OnFrame() {
  constexpr float kNoon = PlayerData::kHoursInDay / 2.0f;
  constexpr int kMinutesInHour = 60;

  const PlayerData* game = PlayerData::Get();
  if (!game) return;
  const float hours = game->day_time;
  // All minutes since midnight, less the whole hours: 13.75 gives 825, and so 45.
  const int minutes = FloorToInt(hours * kMinutesInHour) % kMinutesInHour;
  Parts::Write(day_txt, fmt::format("DAY {}", game->day));
  Parts::Write(time_txt, fmt::format("{}:{:02}", FloorToInt(hours), minutes));
  if (!clock_fill) return;
  // A quarter and three quarters of the day both fill half the dial, and only the direction tells
  // morning from evening.
  clock_fill->fill_mode = hours <= kNoon ? UiImage::Fill::Clockwise : UiImage::Fill::Anticlockwise;
  clock_fill->fill = 1.0f - std::abs(hours - kNoon) / kNoon;
}

void StayOnScreen::OnCreate() {
  rect = Sibling<UiRect>();
  // Each frame clamps from this place and not from the last result, so the rectangle returns once
  // there is room again.
  if (rect) home = rect->at;
}

void StayOnScreen::OnLateFrame() {
  const SceneObject* parent = Owner().Parent();
  if (!rect || !parent) return;
  const Rect safe = Screen::SafeArea();
  const Rect area = rect->Area();
  const Vec2 scale(Owner().LocalScale());
  // The limits are for the position, so the rectangle's own extent is taken off. With the screen's
  // low edge at -400 and the area's at -50, at scale 1, the position may not go below -350.
  rect->at = glm::clamp(home, Ui::ScreenToLocal(*parent, safe.Min()) - area.Min() * scale,
                        Ui::ScreenToLocal(*parent, safe.Max()) - area.Max() * scale);
}

void FrameRate::OnFrame() {
  constexpr float kNewestShare = 0.2f;
  // The newest frame counts for a fifth: an average of 10 ms followed by a frame of 20 ms gives 12
  // ms. It starts from zero, so the first few readings are too low.
  average_delta = Lerp(average_delta, Clock::RealFrameTime(), kNewestShare);
}

void FrameRate::OnOverlay() {
  constexpr int kLinesOnScreen = 50;
  constexpr Color kNavy{0.0f, 0.0f, 0.4f};

  const Int2 screen = Screen::Size();
  // Whole-number division, so a height of 1080 gives lines of 21 pixels.
  const auto line = static_cast<float>(screen.y / kLinesOnScreen);
  const float rate = average_delta > 0.0f ? 1.0f / average_delta : 0.0f;
  Overlay::Label({0.0f, 0.0f, static_cast<float>(screen.x), line},
                 fmt::format("{:.1f} ms ({:.0f} fps)", average_delta * 1000.0f, rate), kNavy,
                 {.size = line, .align = {0.0f, 1.0f}, .shrink = false});
}

}  // namespace pipkin::Thornmere
