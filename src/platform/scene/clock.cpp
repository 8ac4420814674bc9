/*
 * Keeps the clocks of a run, scaled and real, in one State. BeginFrame moves them on by a frame;
 * NextPhysicsStep is then called until it returns false. While it returns true, Now and FrameTime
 * give the step's values, and the final false puts them back to the frame's, so a loop that stops
 * early would leave them on physics time.
 */
#include "platform/scene/clock.h"

#include <ctime>

#include "platform/math/scalar.h"
#include "platform/scene/per_run.h"

namespace pipkin::Clock {
namespace {

// The share of each new frame in the smoothed frame time.
constexpr float kSmoothing = 0.2f;

struct State {
  double now = 0.0;
  double real_now = 0.0;
  double scene_loaded = 0.0;
  double last_step = 0.0;
  bool in_step = false;
  float frame_time = 0.0f;
  float real_frame_time = 0.0f;
  float smooth_frame_time = 0.0f;
  float scale = 1.0f;
  int frame_number = 0;
  int frame_rate = kUsualFrameRate;
  int fixed_frame_rate = 0;
  std::optional<Date> pretended_date;
};

PerRun<State> state;

}  // namespace

double PreciseNow() { return state->in_step ? state->last_step : state->now; }
double PreciseRealNow() { return state->real_now; }
float Now() { return static_cast<float>(PreciseNow()); }
float RealNow() { return static_cast<float>(state->real_now); }
// Inside a step the clock can lie behind the frame time at which the scene was marked as loaded,
// hence the floor of 0.
float SinceSceneLoad() { return static_cast<float>(std::max(PreciseNow() - state->scene_loaded, 0.0)); }

float FrameTime() { return state->in_step ? kPhysicsStep : state->frame_time; }
float RealFrameTime() { return state->real_frame_time; }
float SmoothFrameTime() { return state->smooth_frame_time; }
int FrameNumber() { return state->frame_number; }

float Scale() { return state->scale; }
// The test is this way round so that NaN becomes 0 as well.
void SetScale(float scale) { state->scale = scale > 0.0f ? scale : 0.0f; }

int FrameRate() { return state->frame_rate; }
void SetFrameRate(int frames_per_second) { state->frame_rate = std::max(frames_per_second, 1); }
void FixFrameRate(int frames_per_second) { state->fixed_frame_rate = frames_per_second; }

Date LocalDate() {
  if (state->pretended_date) return *state->pretended_date;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void PretendDate(std::optional<Date> date) { state->pretended_date = date; }

void BeginFrame(float real_seconds) {
  State& s = *state;
  // Takes the measured time, before a fixed rate or the cap below replaces it.
  s.real_now += real_seconds;
  if (s.fixed_frame_rate > 0) real_seconds = 1.0f / static_cast<float>(s.fixed_frame_rate);
  // After a stall of 2 seconds the game moves on by a third of a second at scale 1, which also
  // limits the physics steps owed.
  s.real_frame_time = std::min(real_seconds, kLongestFrame);
  s.frame_time = s.real_frame_time * s.scale;
  s.now += s.frame_time;
  // The first frame has nothing to blend with and counts in full. Later, 0.02 followed by a frame
  // of 0.03 gives 0.022.
  s.smooth_frame_time = Lerp(s.smooth_frame_time, s.frame_time, s.frame_number == 0 ? 1.0f : kSmoothing);
  ++s.frame_number;
}

bool NextPhysicsStep() {
  // With the last step at 0.10 and the frame at 0.15, steps run at 0.12 and 0.14, and 0.16 has to
  // wait. PhysicsStepFraction then gives 0.01 / 0.02, or 0.5.
  state->in_step = state->last_step + kPhysicsStep <= state->now;
  if (state->in_step) state->last_step += kPhysicsStep;
  return state->in_step;
}

float PhysicsStepFraction() {
  return Clamp01(static_cast<float>(state->now - state->last_step) / kPhysicsStep);
}

void MarkSceneLoad() { state->scene_loaded = state->now; }

}  // namespace pipkin::Clock
