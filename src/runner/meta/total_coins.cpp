/*
 * Keeps the purse in preferences and shows it on the labels; AddCoins and SubtractCoins end in
 * UpdateCoins, which recounts everything.
 */
#include "runner/meta/total_coins.h"

#include "platform/services/preferences.h"
#include "runner/meta/game_data.h"

namespace pipkin::runner {

void TotalCoins::OnStart() {
  UpdateCoins();
  Static = this;
}

void TotalCoins::UpdateCoins() {
  if (getCoinCount() < 0) Preferences::SetInt(Stored::kCoins, 0);
  totalCoins = getCoinCount() + Preferences::Int(Stored::kMissionReward);
  for (UiText* label : TotalCoinstext) {
    if (label) label->text = std::to_string(getCoinCount());
  }
}

void TotalCoins::AddCoins(int AddingCoins) {
  Stored::Add(Stored::kCoins, AddingCoins);
  UpdateCoins();
}

void TotalCoins::SubtractCoins(int SubtractingCoins) {
  if (getCoinCount() >= SubtractingCoins) AddCoins(-SubtractingCoins);
}

bool TotalCoins::SpendWithReward(int cost) {
  // Recounts first, so the test uses what is stored now.
  UpdateCoins();
  if (totalCoins < cost) return false;
  const int from_purse = std::min(cost, getCoinCount());
  // With 700 in the purse and a cost of 1000, the reward changes by -300. It is written first so
  // that the recount in SubtractCoins includes it.
  Stored::Add(Stored::kMissionReward, from_purse - cost);
  SubtractCoins(from_purse);
  return true;
}

int TotalCoins::getCoinCount() const { return Preferences::Int(Stored::kCoins); }

void TotalCoins::ClearCoins() { Preferences::RemoveAll(); }

}  // namespace pipkin::runner
