#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/application.h"
#include "platform/base/log.h"
#include "platform/scene/scenes.h"

namespace pipkin {

// Where the test programs, the game and the baked content are.
std::string BuildFolder();

// A folder that is removed with all it holds.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// The real engine, headless, on the baked content. The test fails on any error line that it does not take.
class TestApp {
 public:
  // Folders left empty become the baked content and a fresh data folder; the seed is 1 unless given.
  explicit TestApp(AppOptions options = {});
  ~TestApp();

  Application& App() { return *app_; }
  const std::string& DataFolder() const { return options_.data_folder; }
  // Ends the application and starts another on the same data folder, with no scene loaded.
  void Relaunch();

  // Loads a scene written in the test. Its creation hooks have run, its start hooks have not. Like the game,
  // it throws ContentError for a scene with faults, unless SceneLoader::refuses_faults is switched off.
  void LoadScene(const std::string& yaml);
  // The object of that name, active or not. Throws when there is none.
  SceneObject& Named(std::string_view name) const;

  // Frames of 1/45 s.
  void RunFrames(int count = 1);
  void RunSeconds(float real_seconds);
  // False when the time ran out first.
  bool RunUntil(const std::function<bool()>& done, float real_seconds = 10.0f);

  // The error lines since the last call.
  std::vector<std::string> TakeErrors();
  // Every line so far, of any level.
  const std::vector<std::string>& LogLines() const { return lines_; }

 private:
  ScratchFolder scratch_;
  AppOptions options_;
  std::vector<std::string> errors_;
  std::vector<std::string> lines_;
  Log::Diversion diversion_;
  std::unique_ptr<Application> app_;
  int scenes_written_ = 0;
};

}  // namespace pipkin
