#include "platform/gpu/gpu_buffer_maker.h"

#include <SDL.h>

#include <cstring>
#include <utility>

#include "platform/base/log.h"
#include "platform/gpu/gl.h"

namespace pipkin {
namespace {

// Orders dropped on the maker's own thread ask for it too.
std::atomic<GpuBufferMaker*> current = nullptr;

}  // namespace

// Either thread may drop the last reference, and either has a context of the same group current.
GpuBufferOrder::~GpuBufferOrder() {
  if (!id_) return;
  glDeleteBuffers(1, &id_);
  GpuBufferMaker::Sweep();
}

void GpuBufferOrder::Wait() const {
  for (State now = state_.load(std::memory_order_acquire); now == State::kWaiting;
       now = state_.load(std::memory_order_acquire)) {
    state_.wait(now, std::memory_order_acquire);
  }
}

unsigned GpuBufferOrder::Claim() { return IsMade() ? std::exchange(id_, 0) : 0; }

void GpuBufferOrder::Settle(unsigned id) {
  id_ = id;
  state_.store(id ? State::kMade : State::kFailed, std::memory_order_release);
  state_.notify_all();
}

GpuBufferMaker::GpuBufferMaker(SDL_Window* window, void* context) : window_(window), context_(context) {
  current = this;
}

GpuBufferMaker::~GpuBufferMaker() {
  GpuBufferMaker* self = this;
  current.compare_exchange_strong(self, nullptr);
  if (thread_.joinable()) {
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
    }
    wanted_.notify_one();
    thread_.join();
  }
  if (own_context_) SDL_GL_DeleteContext(own_context_);
  if (hidden_) SDL_DestroyWindow(hidden_);
}

std::shared_ptr<GpuBufferOrder> GpuBufferMaker::Place(size_t bytes) {
  GpuBufferMaker* maker = current;
  if (!maker || !maker->Start()) return nullptr;
  auto order = std::make_shared<GpuBufferOrder>(bytes);
  {
    const std::scoped_lock lock(maker->mutex_);
    maker->orders_.push_back(order);
  }
  maker->wanted_.notify_one();
  return order;
}

void GpuBufferMaker::Sweep() {
  GpuBufferMaker* maker = current;
  if (!maker) return;
  {
    const std::scoped_lock lock(maker->mutex_);
    maker->sweep_wanted_ = true;
  }
  maker->wanted_.notify_one();
}

// The second context needs a surface that no other thread holds: a window never shown.
bool GpuBufferMaker::Start() {
  if (std::exchange(tried_, true)) return thread_.joinable();
  hidden_ = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (hidden_) {
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    own_context_ = SDL_GL_CreateContext(hidden_);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
  }
  // Making a context makes it current here.
  SDL_GL_MakeCurrent(window_, context_);
  if (!own_context_) {
    Log::Info("Large graphics buffers are made on the main thread: {}", SDL_GetError());
    return false;
  }
  thread_ = std::thread(&GpuBufferMaker::Work, this);
  return true;
}

void GpuBufferMaker::Work() {
  const bool current_here = SDL_GL_MakeCurrent(hidden_, own_context_) == 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    wanted_.wait(lock, [&] { return stopping_ || sweep_wanted_ || !orders_.empty(); });
    if (stopping_) break;
    const bool sweep = std::exchange(sweep_wanted_, false);
    std::shared_ptr<GpuBufferOrder> order;
    if (!sweep) {
      order = std::move(orders_.front());
      orders_.pop_front();
    }
    lock.unlock();
    if (sweep) {
      // Deleting none frees the memory of those that the main thread has deleted.
      glDeleteBuffers(0, nullptr);
    } else if (order.use_count() > 1) {
      // Nobody waits for a buffer whose order is dropped.
      order->Settle(current_here ? Make(order->Bytes()) : 0);
    }
    order.reset();
    lock.lock();
  }
  // Whoever still holds one of these makes its buffer itself.
  for (const std::shared_ptr<GpuBufferOrder>& order : orders_) order->Settle(0);
  orders_.clear();
  lock.unlock();
  SDL_GL_MakeCurrent(hidden_, nullptr);
  // SDL keeps the current context in data of this thread, which it frees by itself only for threads it made.
  SDL_TLSCleanup();
}

// Zero, as every new buffer is; the driver need not clear it.
unsigned GpuBufferMaker::Make(size_t bytes) {
  // What the driver refused last time stays flagged until it is read, and would fail this one.
  while (glGetError() != GL_NO_ERROR) {
  }
  unsigned id = 0;
  glGenBuffers(1, &id);
  glBindBuffer(GL_COPY_WRITE_BUFFER, id);
  glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_DYNAMIC_DRAW);
  void* mapped = glMapBufferRange(GL_COPY_WRITE_BUFFER, 0, static_cast<GLsizeiptr>(bytes),
                                  GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
  if (mapped) std::memset(mapped, 0, bytes);
  const bool cleared = mapped && glUnmapBuffer(GL_COPY_WRITE_BUFFER);
  glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
  // Another context sees the buffer whole only once these commands are complete.
  glFinish();
  if (cleared && glGetError() == GL_NO_ERROR) return id;
  glDeleteBuffers(1, &id);
  return 0;
}

}  // namespace pipkin
