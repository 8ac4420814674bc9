/*
 * Runs the engine inside a test: construction fills in default folders and seed and launches an
 * application, which the frame methods then advance in fixed steps. Log lines are collected for as
 * long as the object lives, with errors also kept apart until TakeErrors hands them over. Errors
 * still there at destruction fail the test. Relaunch replaces the application but keeps the
 * options and the collected lines.
 */
#include "support/test_app.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/assets/assets.h"
#include "platform/scene/clock.h"

namespace pipkin {

// Found through the running executable, so the working directory does not matter.
std::string BuildFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

ScratchFolder::ScratchFolder() : path_(std::filesystem::temp_directory_path() / "pipkin-XXXXXX") {
  // mkdtemp writes the chosen name over the X's in place, so path_ is the real folder from here
  // on.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

ScratchFolder::~ScratchFolder() {
  // With an error code the removal does not throw for a file system error, which in a destructor
  // would end the process.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

TestApp::TestApp(AppOptions options)
    : options_(std::move(options)), diversion_([this](Log::Level level, const std::string& line) {
        lines_.push_back(line);
        if (level == Log::Level::Error) errors_.push_back(line);
      }) {
  if (options_.content_folder.empty()) options_.content_folder = BuildFolder() + "/content";
  if (options_.data_folder.empty()) options_.data_folder = scratch_.Path();
  if (!options_.seed) options_.seed = 1;
  Relaunch();
}

TestApp::~TestApp() {
  // The application goes first, so errors logged while it shuts down are still reported below.
  app_ = nullptr;
  for (const std::string& line : errors_) ADD_FAILURE() << "Unexpected error: " << line;
}

void TestApp::Relaunch() {
  // Assigning the new application directly would construct it while the old one is still alive.
  app_ = nullptr;
  app_ = std::make_unique<Application>(options_);
}

void TestApp::LoadScene(const std::string& yaml) {
  const std::string name = fmt::format("Written{}", ++scenes_written_);
  Assets::Supply(fmt::format("scenes/{}.yaml", name), yaml);
  Scenes::LoadNow(name);
}

SceneObject& TestApp::Named(std::string_view name) const {
  SceneObject* found = Scenes::FindNamed(name, Search::AlsoInactive);
  if (!found) throw std::runtime_error(fmt::format("no object is named \"{}\"", name));
  return *found;
}

void TestApp::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) app_->RunFrame(1.0f / Clock::kUsualFrameRate);
}

void TestApp::RunSeconds(float real_seconds) { RunFrames(RoundToInt(real_seconds * Clock::kUsualFrameRate)); }

bool TestApp::RunUntil(const std::function<bool()>& done, float real_seconds) {
  // The condition is asked before the count, so one that comes true in the last frame still
  // succeeds.
  for (int frames_left = RoundToInt(real_seconds * Clock::kUsualFrameRate); !done(); --frames_left) {
    if (frames_left == 0) return false;
    RunFrames();
  }
  return true;
}

std::vector<std::string> TestApp::TakeErrors() { return std::exchange(errors_, {}); }

}  // namespace pipkin
