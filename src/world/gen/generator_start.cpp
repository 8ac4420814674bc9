/*
 * Wraps a world build in a pause and a black panel, and chooses the seed it starts from.
 */
#include "world/gen/generator_start.h"

#include "world/core/player_data.h"
#include "world/core/the_game.h"
#include "world/gen/scatterer.h"
#include "world/ui/ui_panel.h"

namespace pipkin::Thornmere::WorldGen {

void BuildOutOfSight(const std::function<void()>& build) {
  BlackPanel* curtain = BlackPanel::Get();
  TheGame::Get()->PauseScripts();
  if (curtain) curtain->Show(/*instant=*/true);
  build();
  // The panel is optional, but scripts are paused and resumed either way.
  if (curtain) curtain->Hide();
  TheGame::Get()->UnpauseScripts();
}

int SavedOrNewSeed() {
  const PlayerData& game = *PlayerData::Get();
  return game.IsWorldGenerated() ? game.world_seed : DrawSeed(Random());
}

}  // namespace pipkin::Thornmere::WorldGen
