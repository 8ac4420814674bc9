/*
 * Reads and changes the runner's stored preferences, loads its settings section and draws objects
 * from lists for the rest of the runner.
 */
#include "runner/meta/game_data.h"

#include <fmt/core.h>

#include "platform/math/random.h"
#include "platform/scene/fields.h"
#include "platform/services/preferences.h"

namespace pipkin::runner {

void GameData::LoadSwitches() {
  *Sound_state = Preferences::Int(Stored::kSoundOn, 1) == 1;
  *Music_state = Preferences::Int(Stored::kMusicOn, 1) == 1;
}

// Read on the first call of a run; later calls return the same object.
const RunnerSettings& RunnerSettings::Current() {
  static PerRun<std::optional<RunnerSettings>> settings;
  if (!*settings) *settings = ReadSettings<RunnerSettings>("build", "runner");
  return **settings;
}

std::string Stored::Upgrade(int animal, std::string_view power) {
  return fmt::format("Player{}{}", animal, power);
}

// The fallback stands in only for a missing key, so counting down a key that was never stored
// leaves -1.
void Stored::Add(std::string_view key, int amount, int fallback) {
  Preferences::SetInt(key, Preferences::Int(key, fallback) + amount);
}

SceneObject* DrawFrom(const Objects& list, int spared) {
  return EntryAt(list, Random().Int(0, static_cast<int>(list.size()) - spared));
}

}  // namespace pipkin::runner
