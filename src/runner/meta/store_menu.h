#pragma once

#include "platform/ui/graphics.h"
#include "runner/meta/game_data.h"

namespace pipkin::runner {

// Sells four levels of each power-up, for all animals at once.
class StoreMenu : public Component {
 public:
  // One object for each level.
  Objects MagnetIndicators, multiplierIndicators, flyIndicators, jumpIndicators;
  Ref<UiText> magnetCostText, multiplierCostText, flyCostText, jumpCostText;
  Ref<UiText> MagnetFull, MultiplayerFull, flyFullText, jumpFullText;
  Ref<SceneObject> unSufficentCoinsParent, mainMenuParent, StoreMenuParent;
  SERIALISED(MagnetIndicators, multiplierIndicators, flyIndicators, jumpIndicators, magnetCostText,
             multiplierCostText, flyCostText, jumpCostText, MagnetFull, MultiplayerFull, flyFullText,
             jumpFullText, unSufficentCoinsParent, mainMenuParent, StoreMenuParent);

  // "BuyMagnet", "BuyMultiplier", "BuyFlyPower", "BuyJumpPower" or "Back".
  void OnButtonClick(std::string ButtonName);

  void IncraseMagnetPower();
  void IncraseMultipiler();
  void IncreaseFlyPower();
  void IncreaseJumpPower();

 private:
  struct Shelf {
    int Level() const;
    int Cost() const;

    const char* level_key;
    const char* cost_key;
    int first_cost;
    const Objects& indicators;
    UiText* cost_text;
    UiText* full_text;
  };
  Shelf Magnet() { return {"MagnetPower", "MagnetCost", 1000, MagnetIndicators, magnetCostText, MagnetFull}; }
  Shelf Multiplier() {
    return {"Multiplier", "MultiplierCost", 2000, multiplierIndicators, multiplierCostText, MultiplayerFull};
  }
  Shelf Fly() { return {"Fly", "FlyCost", 3000, flyIndicators, flyCostText, flyFullText}; }
  Shelf Jump() { return {"Jump", "JumpCost", 4000, jumpIndicators, jumpCostText, jumpFullText}; }

  void OnStart() override;
  void OnFrame() override;

  // True when a level was sold.
  bool Sell(const Shelf& shelf);

  // When the prices were last written.
  float lastTime = 0.0f;
};

}  // namespace pipkin::runner
