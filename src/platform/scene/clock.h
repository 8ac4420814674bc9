#pragma once

#include <optional>

// Times are in seconds. "Real" ones ignore the time scale. All stand still within a frame.
namespace pipkin::Clock {

inline constexpr float kPhysicsStep = 0.02f;
inline constexpr float kLongestFrame = 1.0f / 3.0f;
inline constexpr int kUsualFrameRate = 45;

// Since launch.
float Now();
float RealNow();
float SinceSceneLoad();
// The same two clocks with the precision to measure short waits late in a long run.
double PreciseNow();
double PreciseRealNow();

// kPhysicsStep inside a physics step.
float FrameTime();
float RealFrameTime();
float SmoothFrameTime();
int FrameNumber();

// Survives scene loads and applies from the next frame. Negative values count as 0.
float Scale();
void SetScale(float scale);

// The most frames a second that a window shows.
int FrameRate();
void SetFrameRate(int frames_per_second);
// For filming: every frame counts as one of this rate, however long it took. 0 returns to real time.
void FixFrameRate(int frames_per_second);

struct Date {
  int year = 1970;
  int month = 1;  // 1 to 12.
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};
Date LocalDate();
// For tests; nothing returns to the system's date.
void PretendDate(std::optional<Date> date);

// Driven by the application.
void BeginFrame(float real_seconds);
// True, with the clocks set to the step's, for as long as this frame owes another physics step.
bool NextPhysicsStep();
// How far the frame's time lies past the last physics step, 0 to 1.
float PhysicsStepFraction();
void MarkSceneLoad();

}  // namespace pipkin::Clock
