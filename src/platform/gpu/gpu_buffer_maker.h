#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

struct SDL_Window;

namespace pipkin {

// A buffer of zeros on its way from GpuBufferMaker. Dropping an order drops its buffer, made or not.
class GpuBufferOrder {
 public:
  explicit GpuBufferOrder(size_t bytes) : bytes_(bytes) {}
  ~GpuBufferOrder();
  GpuBufferOrder(const GpuBufferOrder&) = delete;

  size_t Bytes() const { return bytes_; }
  // Once true, the buffer is made, cleared and complete, and the main context may use it.
  bool IsMade() const { return state_.load(std::memory_order_acquire) == State::kMade; }
  // The driver refused it: the caller makes it itself.
  bool Failed() const { return state_.load(std::memory_order_acquire) == State::kFailed; }
  // Blocks until the buffer is made or has failed.
  void Wait() const;
  // The buffer's name, now the caller's to delete; 0 unless made, and after the first call.
  unsigned Claim();

 private:
  friend class GpuBufferMaker;
  enum class State { kWaiting, kMade, kFailed };
  void Settle(unsigned id);

  size_t bytes_;
  unsigned id_ = 0;
  std::atomic<State> state_ = State::kWaiting;
};

// Makes large graphics buffers on a thread of its own, with a second context that shares the main one's
// objects. The software driver allocates and clears a new buffer at about a millisecond a megabyte, and frees
// it at several megabytes a millisecond, so one of the fur's 70 MB buffers made on the main thread stops a
// frame for 60 ms or more; made here it costs the frames nothing. The thread and its context start with the
// first order. Where no second context can be had, `Place` returns null and the caller makes the buffer
// itself.
//
//   std::shared_ptr<GpuBufferOrder> order = GpuBufferMaker::Place(bytes);
//   ...                                      // Later frames.
//   if (order->IsMade()) adopt(order->Claim());
class GpuBufferMaker {
 public:
  // The main thread's window and context, current on it.
  GpuBufferMaker(SDL_Window* window, void* context);
  ~GpuBufferMaker();
  GpuBufferMaker(const GpuBufferMaker&) = delete;

  // From this size on, the driver's allocating and clearing costs the main thread milliseconds.
  static constexpr size_t kWorthBytes = size_t{2} << 20;

  // Of the maker that belongs to the running application. Null where none can work.
  static std::shared_ptr<GpuBufferOrder> Place(size_t bytes);
  // After the main thread has deleted a buffer made here. The driver frees its memory only when the context
  // that made it next makes or deletes buffers, and this thread does that then, at its own cost.
  static void Sweep();

 private:
  bool Start();
  void Work();
  static unsigned Make(size_t bytes);

  SDL_Window* window_;
  void* context_;
  bool tried_ = false;
  SDL_Window* hidden_ = nullptr;
  void* own_context_ = nullptr;
  std::mutex mutex_;
  std::condition_variable wanted_;
  std::deque<std::shared_ptr<GpuBufferOrder>> orders_;
  bool sweep_wanted_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace pipkin
