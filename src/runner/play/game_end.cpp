/*
 * Saves a finished run and then counts its distance and coins up on the game-over menu. OnStart
 * stores the coins and the best distance before the first count, so neither depends on the
 * animation running to its end. OnFrame then goes through the states, distance before coins, and
 * rests in none once the buttons are shown.
 */
#include "runner/play/game_end.h"

#include "platform/audio/sound_source.h"
#include "platform/base/log.h"
#include "platform/services/preferences.h"
#include "runner/meta/game_data.h"
#include "runner/meta/sound_controller.h"
#include "runner/play/ingame_ui_control.h"
#include "runner/play/quib_action.h"

namespace pipkin::runner {
namespace {

constexpr float kCountingShare = 0.2f;  // Of what is left, in each frame.
constexpr char kRunsPlayed[] = "PlayTimeNum";

void Write(UiText& label, float value) { label.text = std::to_string(RoundToInt(value)); }

// True when it has arrived.
bool CountUp(UiText& label, float& shown, float target) {
  // Each step closes a fifth of the gap and alone would never land, so less than 1 short counts as
  // arrived. Towards 100 it shows 20, 36, 49 and so on, and writes 100 itself in the 21st frame.
  shown = Lerp(shown, target, kCountingShare);
  const bool arrived = target - shown < 1.0f;
  Write(label, arrived ? target : shown);
  return arrived;
}

}  // namespace

void GameEnd::OnStart() {
  const int coins = Quib_IngameUiControl::Static->inGameCoinCount;
  toreachCoins = static_cast<float>(coins);
  Stored::Add(Stored::kCoins, coins);
  BankDistance();
  Hide(buttonGroup);
  currentState = endMenuStates::DistanceCount;
  finalCoins->text = finalScore->text = "0";
}

void GameEnd::BankDistance() {
  toreachDistance = Quib_IngameUiControl::Static->inGameDistance;
  toreachBestScore = Preferences::Float(Stored::kBestDistance);
  // An equal distance is no new best.
  if (toreachBestScore < toreachDistance) {
    Show(newBestScore_Image);
    toreachBestScore = toreachDistance;
    Preferences::SetFloat(Stored::kBestDistance, toreachDistance);
  }
  Write(*bestScore, toreachBestScore);
  QuibEvents::silentScoreUpload->Raise();
}

void GameEnd::OnFrame() {
  using enum endMenuStates;
  switch (currentState) {
    case DistanceCount:
      if (CountUp(*finalScore, valueForDistance, toreachDistance)) currentState = coinCount;
      return QuibEvents::QuibActionCall->Raise("DistanceTween");
    case coinCount:
      if (CountUp(*finalCoins, valueForCoins, toreachCoins)) currentState = BestScoreCount;
      return QuibEvents::QuibActionCall->Raise("CoinEndTween");
    case BestScoreCount:
      currentState = showButtons;
      return Write(*bestScore, toreachBestScore);
    case showButtons:
      currentState = none;
      return ShowButtons();
    case none:
      return;
  }
}

void GameEnd::ShowButtons() {
  if (SoundSource* rattle = SoundController::Static->coinsCount) rattle->SetEnabled(false);
  Show(buttonGroup);
  // An unset count reads as 1, so the first run is number 1 and the remainder test picks runs 2,
  // 5, 8 and so on.
  const int run = Preferences::Int(kRunsPlayed, 1);
  if (Quib_IngameUiControl::Static->isShowAds || run % 3 == 2) Log::Info("show more");
  Preferences::SetInt(kRunsPlayed, run + 1);
}

}  // namespace pipkin::runner
