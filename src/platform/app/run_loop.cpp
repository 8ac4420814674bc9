#include "platform/app/run_loop.h"

#include <unistd.h>

#include <filesystem>
#include <thread>

#include "platform/app/run_statistics.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/stopwatch.h"
#include "platform/device/device.h"
#include "platform/render/rendering.h"
#include "platform/scene/clock.h"
#include "platform/scene/scenes.h"

namespace pipkin {
namespace {

// Holds a window's frames to the frame rate.
class Pacer {
 public:
  // Waits until the next frame is due, and gives the time since the last began.
  float NextFrame() {
    // Counting from when the last was due keeps oversleeping from adding up. A late frame is not made up for.
    due_ = std::max(due_ + 1.0 / Clock::FrameRate(), watch_.Seconds());
    std::this_thread::sleep_for(std::chrono::duration<double>(due_ - watch_.Seconds()));
    const double last_began = began_;
    began_ = watch_.Seconds();
    return static_cast<float>(began_ - last_began);
  }

 private:
  Stopwatch watch_;
  double due_ = 0.0;
  double began_ = 0.0;
};

// So that a long run does not end in finding that out.
void RequireWritable(const std::string& file) {
  if (file.empty()) return;
  const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
  std::error_code ignored;
  const bool in_the_way =
      std::filesystem::exists(file, ignored) && !std::filesystem::is_regular_file(file, ignored);
  if (in_the_way || access((folder / ".").c_str(), W_OK) != 0) {
    throw std::runtime_error(fmt::format("{}: cannot write a file there", file));
  }
}

void LoadFirstScene(const std::string& name) {
  if (!Scenes::Exists(name)) throw std::runtime_error(fmt::format("There is no scene \"{}\"", name));
  if (!Scenes::LoadNow(name)) throw std::runtime_error(fmt::format("Cannot start in the scene \"{}\"", name));
}

}  // namespace

void Run(const RunOptions& options) {
  const Stopwatch since_launch;
  RequireWritable(options.screenshot_file);
  RequireWritable(options.statistics_file);
  Application app(options.app);
  LoadFirstScene(options.scene);

  RunStatistics statistics;
  Pacer pacer;
  for (int64_t frame = 0; frame != options.frames && !Device::QuitWanted(); ++frame) {
    const float real_seconds = options.app.headless ? 1.0f / Clock::kUsualFrameRate : pacer.NextFrame();
    const Stopwatch since_frame_began;
    const double graphics_before = app.GraphicsSeconds();
    app.RunFrame(real_seconds);
    app.ShowFrame();
    if (options.statistics_file.empty()) continue;
    const double whole = since_frame_began.Seconds();
    statistics.NoteFrame(whole, whole - (app.GraphicsSeconds() - graphics_before));
    if (frame == 0) statistics.NoteLoad(since_launch.Seconds());
  }

  if (!options.screenshot_file.empty())
    Files::Replace(options.screenshot_file, Rendering::CaptureFrame().EncodePng());
  if (!options.statistics_file.empty()) Files::Replace(options.statistics_file, statistics.Json());
}

}  // namespace pipkin
