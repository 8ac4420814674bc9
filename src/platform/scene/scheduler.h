#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace pipkin {

// Keeps every routine and delayed call, and resumes each when its wait is over.
class Scheduler {
 public:
  Scheduler();
  ~Scheduler();

  RoutineHandle Start(Component& owner, Routine routine);
  bool Running(RoutineHandle handle) const;
  void Stop(RoutineHandle handle);
  void StopRoutines(const Component& owner);

  // An `interval` of 0 or less calls once.
  void AddCall(Component& owner, std::string_view name, float seconds, float interval,
               std::function<void()> call);
  bool CallPending(const Component& owner, std::string_view name) const;
  // All of the owner's without a name.
  void CancelCalls(const Component& owner, std::optional<std::string_view> name);

  void RunFrame();
  void RunPhysicsStep();
  void RunEndOfFrame();
  // Frees what has ended. Never from inside a routine or call.
  void Sweep();

 private:
  struct DelayedCall;

  RunningRoutine* FindRunning(RoutineHandle handle) const;
  bool Due(const RunningRoutine& routine) const;
  void Resume(RunningRoutine& routine);
  void ResumeWaitingFor(Wait::For what);
  void RunDueCalls();

  // Both in the order they were started. Entries stay until the sweep, so any may end while another runs.
  std::vector<std::unique_ptr<RunningRoutine>> routines_;
  std::vector<std::unique_ptr<DelayedCall>> calls_;
  uint64_t last_id_ = 0;
};

}  // namespace pipkin
