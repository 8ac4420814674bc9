#include "platform/device/host.h"

#include <utility>

#include <SDL.h>

#include <filesystem>

#include "platform/app/application.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/device/window_events.h"
#include "platform/gpu/gpu_context.h"
#include "platform/input/input.h"

namespace pipkin {
namespace {

constexpr Int2 kUsualSize{480, 800};
constexpr int kSmallestSide = 120;
// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.88f;
// Nothing can be read or written below it.
constexpr char kNoFolder[] = "/dev/null";

// A folder that was asked for must be there. Without the usual one the game still plays, and keeps nothing.
std::string MakeDataFolder(const std::string& asked_for) {
  if (!asked_for.empty()) {
    Files::MakeFolder(asked_for);
    return std::filesystem::canonical(asked_for);
  }
  const std::unique_ptr<char, void (*)(void*)> usual(SDL_GetPrefPath(nullptr, "pipkin"), SDL_free);
  std::error_code error;
  const std::string folder = std::filesystem::canonical(usual ? usual.get() : "", error);
  if (!error) return folder;
  Log::Warning("No data folder, so nothing will be kept: {}", usual ? error.message() : SDL_GetError());
  return kNoFolder;
}

}  // namespace

Int2 Host::FirstSize(const AppOptions& options) {
  if (options.size) return *options.size;
  if (options.headless || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return kUsualSize;
  SDL_Rect room;
  const bool known = SDL_GetDisplayUsableBounds(0, &room) == 0;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (!known) return kUsualSize;
  // The long side has to fit both ways round.
  const int fifth = Truncate(static_cast<float>(std::min(room.w, room.h)) * kShareOfDisplay / 5.0f);
  return Int2(3, 5) * fifth;
}

Host::Host(const AppOptions& options, GpuContext& gpu)
    : headless(options.headless),
      data_folder(MakeDataFolder(options.data_folder)),
      description{.storage_buffers_per_kernel = gpu.Able().storage_buffers_per_kernel,
                  .threads_per_group = gpu.Able().threads_per_group},
      size(gpu.Size()),
      gpu_(gpu) {
  current_ = this;
  if (headless) return;
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetWindowMinimumSize(gpu.Window(), kSmallestSide, kSmallestSide);
  SDL_StopTextInput();  // Or an input method may swallow held keys.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning("No gamepads: {}", SDL_GetError());
}

Host::~Host() {
  if (!headless) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  current_ = nullptr;
}

void Host::BeginFrame() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // An interrupt from the terminal also comes this way. SDL says quit only once the last window is closed,
    // and the large graphics buffers are made with a window of their own that is never shown.
    const bool closed = event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
                        event.window.windowID == SDL_GetWindowID(gpu_.Window());
    if (event.type == SDL_QUIT || closed) quit_wanted = true;
    if (!headless) Notice(event);
  }
  if (!headless && !resize_owed_) size = glm::max(gpu_.Size(), 1);
}

void Host::Notice(const SDL_Event& event) {
  const int change = event.type == SDL_WINDOWEVENT ? event.window.event : int{SDL_WINDOWEVENT_NONE};
  if (change == SDL_WINDOWEVENT_MINIMIZED || event.type == SDL_APP_WILLENTERBACKGROUND) minimised = true;
  if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
      change == SDL_WINDOWEVENT_SHOWN || event.type == SDL_APP_DIDENTERFOREGROUND) {
    minimised = false;
  }
  Int2 window_size;
  SDL_GetWindowSize(gpu_.Window(), &window_size.x, &window_size.y);
  PostWindowEvent(event, window_size);
}

void Host::Resize(Int2 wanted) {
  size = glm::max(wanted, 1);
  resize_owed_ = true;
}

void Host::EndFrame() {
  if (headless) return;
  if (std::exchange(resize_owed_, false) && size != gpu_.Size()) {
    // About its centre, so that a turned window stays on the display.
    Int2 corner;
    SDL_GetWindowPosition(gpu_.Window(), &corner.x, &corner.y);
    corner += (gpu_.Size() - size) / 2;
    SDL_Rect room{};
    SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(gpu_.Window()), &room);
    corner = glm::max(glm::min(corner, Int2(room.x + room.w, room.y + room.h) - size), Int2(room.x, room.y));
    gpu_.Resize(size);
    SDL_SetWindowPosition(gpu_.Window(), corner.x, corner.y);
  }
  // Each of these does nothing unless its setting changes.
  SDL_SetRelativeMouseMode(Input::CursorLocked() ? SDL_TRUE : SDL_FALSE);
  SDL_ShowCursor(Input::CursorShown());
  awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace pipkin
