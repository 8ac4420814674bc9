#pragma once

#include "platform/ui/graphics.h"

namespace pipkin::runner {

// The runner's purse. The home's coins are another one.
class TotalCoins : public Component {
 public:
  static inline Ref<TotalCoins> Static;

  std::vector<Ref<UiText>> TotalCoinstext;
  SERIALISED(TotalCoinstext);

  // The purse and the last mission reward, which only the store accepts.
  int totalCoins = 0;

  void UpdateCoins();
  void AddCoins(int AddingCoins);
  // Takes nothing unless the purse holds that many.
  void SubtractCoins(int SubtractingCoins);
  // From the purse first, and the rest from the mission reward. False, with nothing taken, when both fall
  // short.
  bool SpendWithReward(int cost);
  int getCoinCount() const;
  // Erases every preference of the application.
  void ClearCoins();

 private:
  void OnStart() override;
};

}  // namespace pipkin::runner
