/*
 * Runs coroutines and delayed calls on behalf of components. Start runs a routine at once up to
 * its first wait; await_suspend then notes in its RunningRoutine what it waits for, and RunFrame,
 * RunPhysicsStep or RunEndOfFrame resumes it when that has come. Stopping and cancelling merely
 * set `ended`, so entries stay in place while routines and calls run, until Sweep removes them.
 */
#include "platform/scene/scheduler.h"

#include "platform/base/log.h"
#include "platform/scene/clock.h"
#include "platform/scene/stage.h"

namespace pipkin {
namespace {

// Frame times are rounded: without this, 45 frames of 1/45 s could fall just short of a second.
constexpr double kRounding = 1e-6;

}  // namespace

struct RunningRoutine {
  uint64_t id;
  const Component* owner;
  Routine routine;
  // The innermost of the routines that wait for each other.
  std::coroutine_handle<> waiting;
  Wait wait;
  double due = 0.0;
  int frame = 0;
  bool ended = false;
};

struct Scheduler::DelayedCall {
  const Component* owner;
  std::string name;
  double due;
  float interval;
  std::function<void()> call;
  bool ended = false;
};

void Wait::await_suspend(Routine::Frame frame) const {
  RunningRoutine& running = *frame.promise().running;
  running.waiting = frame;
  running.wait = *this;
  running.frame = Clock::FrameNumber();
  running.due = seconds + Clock::PreciseNow() - kRounding;
}

// The test for 0 comes first, so an empty handle can be asked even when there is no stage.
bool RoutineHandle::Running() const { return id != 0 && Stage::Current().Schedule().Running(*this); }

// Defined here because the lists hold types that are incomplete in the header, and unique_ptr
// needs them whole to delete them.
Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  if (!owner.Alive() || !owner.Owner().ActiveInScene()) {
    Log::Warning("A routine cannot start on the inactive object \"{}\"", owner.Owner().name);
    return {};
  }
  owner.scheduled_ = true;
  const Routine::Frame frame = routine.frame_;
  RunningRoutine& running =
      *routines_.emplace_back(new RunningRoutine{++last_id_, &owner, std::move(routine), frame});
  // Must be set before the first resume, since await_suspend finds its entry through the promise.
  frame.promise().running = &running;
  Resume(running);
  return {running.id};
}

RunningRoutine* Scheduler::FindRunning(RoutineHandle handle) const {
  // Ids rise and new entries go to the back, so the list is sorted by id and can be searched by
  // halves.
  const auto found = std::ranges::lower_bound(routines_, handle.id, {}, &RunningRoutine::id);
  return found != routines_.end() && (*found)->id == handle.id && !(*found)->ended ? found->get() : nullptr;
}

bool Scheduler::Running(RoutineHandle handle) const { return FindRunning(handle) != nullptr; }

void Scheduler::Stop(RoutineHandle handle) {
  if (RunningRoutine* running = FindRunning(handle)) running->ended = true;
}

void Scheduler::StopRoutines(const Component& owner) {
  // Spares the walk through the list for a component that has never started or scheduled anything.
  if (!owner.scheduled_) return;
  for (const auto& running : routines_) running->ended |= running->owner == &owner;
}

void Scheduler::AddCall(Component& owner, std::string_view name, float seconds, float interval,
                        std::function<void()> call) {
  if (!owner.Alive()) return;
  owner.scheduled_ = true;
  const double due = Clock::PreciseNow() + seconds - kRounding;
  calls_.emplace_back(new DelayedCall{&owner, std::string(name), due, interval, std::move(call)});
}

bool Scheduler::CallPending(const Component& owner, std::string_view name) const {
  return std::ranges::any_of(calls_,
                             [&](auto& c) { return c->owner == &owner && !c->ended && c->name == name; });
}

void Scheduler::CancelCalls(const Component& owner, std::optional<std::string_view> name) {
  if (!owner.scheduled_) return;
  for (const auto& call : calls_) call->ended |= call->owner == &owner && (!name || call->name == *name);
}

bool Scheduler::Due(const RunningRoutine& routine) const {
  // Even a wait of 0 seconds lasts until a later frame.
  const bool later_frame = Clock::FrameNumber() > routine.frame;
  switch (routine.wait.what) {
    case Wait::For::Time:
      return later_frame && Clock::PreciseNow() >= routine.due;
    case Wait::For::NextFrame:
      return later_frame;
    case Wait::For::OtherRoutine:
      // Has no frame test: a routine listed after the one it waits for can go on in the same pass,
      // one listed before it goes on in the next.
      return !Running({routine.wait.routine});
    default:
      return false;
  }
}

void Scheduler::Resume(RunningRoutine& routine) {
  routine.waiting.resume();
  // The outermost frame decides the end; `|=` keeps a Stop made while the routine ran.
  routine.ended |= routine.routine.frame_.done();
}

void Scheduler::ResumeWaitingFor(Wait::For what) {
  // Resuming may start routines and so grow the list. Indices survive that, and the fixed count
  // leaves newcomers out of this pass.
  for (size_t i = 0, count = routines_.size(); i < count; ++i) {
    if (!routines_[i]->ended && routines_[i]->wait.what == what) Resume(*routines_[i]);
  }
}

void Scheduler::RunDueCalls() {
  if (Clock::FrameTime() == 0.0f) return;
  const double now = Clock::PreciseNow();
  std::vector<DelayedCall*> due;
  for (const auto& call : calls_) {
    if (call->due <= now) due.push_back(call.get());
  }
  std::ranges::stable_sort(due, {}, &DelayedCall::due);
  for (DelayedCall* call : due) {
    if (call->ended) continue;
    // Marked before the call, so that inside it a single call no longer counts as pending and can
    // be scheduled anew.
    call->ended = call->interval <= 0.0f;
    // Counting from the due time avoids drift: due at 1.0 with interval 0.1 and run at 1.02, it is
    // next due at 1.1. Run at 1.35, it is next due at 1.35, so at most one missed turn is made up.
    call->due = std::max(call->due + call->interval, now);
    call->call();
  }
}

void Scheduler::RunFrame() {
  RunDueCalls();
  for (size_t i = 0, count = routines_.size(); i < count; ++i) {
    if (!routines_[i]->ended && Due(*routines_[i])) Resume(*routines_[i]);
  }
}

void Scheduler::RunPhysicsStep() { ResumeWaitingFor(Wait::For::PhysicsStep); }
void Scheduler::RunEndOfFrame() { ResumeWaitingFor(Wait::For::EndOfFrame); }

void Scheduler::Sweep() {
  // Keeps the order of those that remain, on which FindRunning relies.
  std::erase_if(routines_, [](const auto& routine) { return routine->ended; });
  std::erase_if(calls_, [](const auto& call) { return call->ended; });
}

}  // namespace pipkin
