#pragma once

#include "platform/app/application.h"

namespace pipkin {

struct RunOptions {
  AppOptions app;
  std::string scene;
  // Without it the run lasts until the player or the game ends it.
  std::optional<int> frames;
  // Written when the run ends, unless empty.
  std::string screenshot_file;
  std::string statistics_file;
};

// Plays from launch to exit. Throws std::runtime_error with one clear line when the game cannot start, a
// scene has faults or an output cannot be written.
void Run(const RunOptions& options);

}  // namespace pipkin
