#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/math/vector.h"

struct SDL_Window;

namespace pipkin {

class GpuBufferMaker;

// The window and its OpenGL ES 3.1 context, current on the main thread for as long as this lives. Whatever
// the driver rejects becomes an error line.
class GpuContext {
 public:
  // Headless, it needs no display. Throws std::runtime_error with one clear line.
  GpuContext(const std::string& title, Int2 size, bool headless);
  ~GpuContext();
  GpuContext(const GpuContext&) = delete;

  SDL_Window* Window() const { return window_; }
  // In pixels.
  Int2 Size() const;
  void Resize(Int2 size);
  // Shows what was drawn into framebuffer 0, without waiting for the display's refresh.
  void Swap();
  // Completes the read-backs that are due and reports errors. Once a frame, before routines resume.
  void BeginFrame();

  struct Abilities {
    std::string renderer;
    int storage_buffers_per_kernel = 0;
    int threads_per_group = 0;
  };
  const Abilities& Able() const { return abilities_; }

 private:
  [[noreturn]] void GiveUp(std::string_view attempt);
  void Close();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<GpuBufferMaker> maker_;
  bool headless_;
  bool driver_reports_errors_ = false;
  Abilities abilities_;
};

}  // namespace pipkin
