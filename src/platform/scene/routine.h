#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace pipkin {

struct RunningRoutine;

// A member function that spreads its work over frames with `co_await`. It can wait for any Wait below, for a
// started routine's handle, or for another Routine, which then runs as a part of this one.
// Take arguments by value and do not write one as a capturing lambda: references dangle at the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller) {
    frame_.promise() = {caller.promise().running, caller};
    return frame_;
  }
  void await_resume() const {}

 private:
  friend class Scheduler;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

struct Wait : std::suspend_always {
  enum class For { Time, NextFrame, EndOfFrame, PhysicsStep, OtherRoutine };

  void await_suspend(Routine::Frame frame) const;

  For what = For::NextFrame;
  float seconds = 0.0f;
  uint64_t routine = 0;
};

// These two last at least until the next frame, and time waited too long is not made up for.
inline Wait Seconds(float seconds) { return {{}, Wait::For::Time, seconds}; }
inline Wait NextFrame() { return {{}, Wait::For::NextFrame}; }
// After drawing.
inline Wait EndOfFrame() { return {{}, Wait::For::EndOfFrame}; }
inline Wait NextPhysicsStep() { return {{}, Wait::For::PhysicsStep}; }

// Names a started routine. Harmless when empty or when the routine is over.
struct RoutineHandle {
  bool Running() const;
  Wait operator co_await() const { return {{}, Wait::For::OtherRoutine, 0.0f, id}; }

  uint64_t id = 0;
};

}  // namespace pipkin
