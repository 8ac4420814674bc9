#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/math/vector.h"

namespace pipkin {

struct AppOptions {
  std::string content_folder;
  // Preferences, saved games and screenshots. Nothing is written elsewhere. Empty for the user's own.
  std::string data_folder;
  // No window or sound device; it still renders and mixes.
  bool headless = true;
  // Upright. Without one, 480 by 800 when headless and otherwise fitted to the display.
  std::optional<Int2> size;
  std::optional<int64_t> seed;
  // WAV files, or empty: what the microphone hears from launch, and where the final mix is written.
  std::string microphone_file;
  std::string record_file;
};

// One run of the game: it owns every engine system and gives each its turn in a frame. There is one at a
// time.
class Application {
 public:
  // Throws std::runtime_error with one clear line when it cannot start.
  explicit Application(const AppOptions& options);
  ~Application();

  // While the window is minimised or an advert covers it, the game and its clocks stand still.
  void RunFrame(float real_seconds);
  // Waits until the frame is drawn, and puts it in the window.
  void ShowFrame();
  // Spent on drawing and compute since launch.
  double GraphicsSeconds() const;

 private:
  struct Systems;

  void SetPaused(bool paused);
  void CountAsDrawing(const std::function<void()>& work);
  void StandBy();
  void Play(float real_seconds);
  void StepPhysics();

  std::unique_ptr<Systems> systems_;
  bool paused_ = false;
  double drawing_seconds_ = 0.0;
};

}  // namespace pipkin
