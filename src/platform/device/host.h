#pragma once

#include <string>

#include "platform/device/device.h"
#include "platform/device/screen.h"

union SDL_Event;

namespace pipkin {

class GpuContext;
struct AppOptions;

// The state behind Screen and Device, which it keeps in step with the window.
class Host {
 public:
  static Host& Current() { return *current_; }
  // What to open the window with.
  static Int2 FirstSize(const AppOptions& options);

  // Throws std::runtime_error when the data folder cannot be made.
  Host(const AppOptions& options, GpuContext& gpu);
  ~Host();
  Host(const Host&) = delete;

  // Takes in what has happened to the window, and posts its input.
  void BeginFrame();
  // Gives the window the size and cursor that the game has asked for.
  void EndFrame();
  void Resize(Int2 wanted);

  const bool headless;
  const std::string data_folder;
  Device::Description description;
  Int2 size;
  Orientation orientation = Orientation::Portrait;
  bool awake = false;
  bool minimised = false;
  bool quit_wanted = false;

 private:
  void Notice(const SDL_Event& event);

  static inline Host* current_ = nullptr;

  GpuContext& gpu_;
  bool resize_owed_ = false;
};

}  // namespace pipkin
