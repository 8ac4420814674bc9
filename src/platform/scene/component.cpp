/*
 * Passes a component's requests on to the current Stage and its Scheduler, which are looked up
 * anew at each call. Routines are stopped by handle or all together, delayed calls by name; After
 * makes a routine, so it has no name to cancel.
 */
#include "platform/scene/component.h"

#include "platform/scene/stage.h"

namespace pipkin {
namespace {

Scheduler& Schedule() { return Stage::Current().Schedule(); }

// Both parameters are taken by value so that the coroutine keeps them through the wait; a
// reference could outlive what it refers to.
Routine WaitThenCall(float seconds, std::function<void()> call) {
  co_await Seconds(seconds);
  call();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Set before Refresh, so that the stage finds the new state.
  enabled_ = enabled;
  Stage::Current().Refresh(*this);
}

void Component::Remove() { Stage::Current().Doom(*this); }
void Component::RemoveNow() { Stage::Current().Destroy(*this); }

RoutineHandle Component::StartRoutine(Routine routine) { return Schedule().Start(*this, std::move(routine)); }

RoutineHandle Component::After(float seconds, std::function<void()> call) {
  return StartRoutine(WaitThenCall(seconds, std::move(call)));
}

void Component::StopRoutine(RoutineHandle handle) { Schedule().Stop(handle); }
void Component::StopRoutines() { Schedule().StopRoutines(*this); }

void Component::CallLater(std::string_view name, float seconds, std::function<void()> call) {
  // The interval of 0 marks a call that does not repeat.
  Schedule().AddCall(*this, name, seconds, 0.0f, std::move(call));
}

void Component::CallRepeatedly(std::string_view name, float first_seconds, float interval,
                               std::function<void()> call) {
  Schedule().AddCall(*this, name, first_seconds, interval, std::move(call));
}

bool Component::CallPending(std::string_view name) const { return Schedule().CallPending(*this, name); }
void Component::CancelCalls(std::string_view name) { Schedule().CancelCalls(*this, name); }
void Component::CancelAllCalls() { Schedule().CancelCalls(*this, std::nullopt); }

}  // namespace pipkin
