#pragma once

#include "platform/ui/graphics.h"

namespace pipkin::runner {

// The game-over menu. When it is first shown it banks the run, and then counts it up for the player.
class GameEnd : public Component {
 public:
  enum class endMenuStates { coinCount, DistanceCount, BestScoreCount, showButtons, none };

  Ref<SceneObject> buttonGroup, newBestScore_Image;
  Ref<UiText> finalCoins, finalScore, bestScore;
  SERIALISED(buttonGroup, newBestScore_Image, finalCoins, finalScore, bestScore);

  endMenuStates currentState = endMenuStates::none;

  void ChangeScoreCount(int value) { finalScore->text = std::to_string(value); }

 private:
  void OnStart() override;
  void OnFrame() override;
  void BankDistance();
  void ShowButtons();

  float toreachCoins = 0.0f, toreachDistance = 0.0f, toreachBestScore = 0.0f;
  // What the counters show.
  float valueForCoins = 0.0f, valueForDistance = 0.0f;
};

}  // namespace pipkin::runner
