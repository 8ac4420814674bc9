#pragma once

#include <functional>

// What the two generators have in common when their scene starts.
namespace pipkin::Thornmere::WorldGen {

enum class WorldGeneratorMode {
  Editor = 0,    // The scene keeps what its author put there.
  Runtime = 10,  // It is built anew at every start.
};

// Holds the game, and hides it behind the black panel, while `build` runs.
void BuildOutOfSight(const std::function<void()>& build);

// The live game's seed, or a new one when it has none yet.
int SavedOrNewSeed();

}  // namespace pipkin::Thornmere::WorldGen
