/*
 * Sells power-up levels from four shelves, each tying preference keys and a first price to the
 * widgets that show them. A button name leads to one method per power, which raises that power's
 * strength only if Sell returns true. Levels, prices and strengths live in preferences, and
 * OnFrame copies the prices from there to the labels.
 */
#include "runner/meta/store_menu.h"

#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/services/preferences.h"
#include "runner/meta/sound_controller.h"
#include "runner/meta/total_coins.h"

namespace pipkin::runner {
namespace {

constexpr int kTopLevel = 4;
constexpr int kPriceRise = 1000;
constexpr float kPriceRefreshSeconds = 1.0f;

}  // namespace

int StoreMenu::Shelf::Level() const { return Preferences::Int(level_key); }
// The first price stands until a sale stores a higher one.
int StoreMenu::Shelf::Cost() const { return Preferences::Int(cost_key, first_cost); }

void StoreMenu::OnStart() {
  for (const Shelf& shelf : {Magnet(), Multiplier(), Fly(), Jump()})
    ShowFirst(shelf.indicators, shelf.Level());
}

void StoreMenu::OnFrame() {
  // Erases all preferences, not just the store's.
  if (RunnerSettings::Current().store_reset_key && Input::Held(Key::D)) Preferences::RemoveAll();
  // After a sale the old price can stay on the label for about a second.
  if (Clock::Now() - lastTime <= kPriceRefreshSeconds) return;
  for (const Shelf& shelf : {Magnet(), Multiplier(), Fly(), Jump()}) {
    shelf.cost_text->text = std::to_string(shelf.Cost());
  }
  lastTime = Clock::Now();
}

void StoreMenu::OnButtonClick(std::string ButtonName) {
  if (ButtonName == "BuyMagnet") {
    Log::Info("Clicked on buy item1");
    IncraseMagnetPower();
  } else if (ButtonName == "BuyMultiplier") {
    Log::Info("Clicked on buy item2");
    IncraseMultipiler();
  } else if (ButtonName == "BuyFlyPower") {
    Log::Info("Clicked on buy item3");
    IncreaseFlyPower();
  } else if (ButtonName == "BuyJumpPower") {
    Log::Info("Clicked on buy item3");
    IncreaseJumpPower();
  } else if (ButtonName == "Back") {
    Hide(StoreMenuParent);
    Show(mainMenuParent);
    PlayClick();
  }
}

void StoreMenu::IncraseMagnetPower() {
  // Read before Sell raises it, so the log shows the level before the purchase.
  const int level = Magnet().Level();
  if (!Sell(Magnet())) return;
  for (size_t i = 0; i < MagnetIndicators.size(); ++i) Log::Info("Magnet Power1 {}", level);
  Stored::Add(Stored::kMagnetStrength, 1, 1);
}

void StoreMenu::IncraseMultipiler() {
  if (!Sell(Multiplier())) return;
  // Doubles from 1, so four levels give 2, 4, 8 and 16.
  Preferences::SetInt(Stored::kMultiplierStrength, Preferences::Int(Stored::kMultiplierStrength, 1) * 2);
}

void StoreMenu::IncreaseFlyPower() {
  if (Sell(Fly())) Stored::Add(Stored::kFlyStrength, 2);
}

void StoreMenu::IncreaseJumpPower() {
  if (Sell(Jump())) Stored::Add(Stored::kJumpStrength, 2);
}

bool StoreMenu::Sell(const Shelf& shelf) {
  if (shelf.Level() >= kTopLevel) {
    shelf.full_text->text = "Full";
    return false;
  }
  // Payment comes before any record is written, so a refusal leaves level and price as they were.
  if (!TotalCoins::Static->SpendWithReward(shelf.Cost())) {
    Show(unSufficentCoinsParent);
    Hide(StoreMenuParent);
    return false;
  }
  Stored::Add(shelf.cost_key, kPriceRise, shelf.first_cost);
  // Has to run before the level rises: the first sale, at level 0, shows entry 0.
  Show(EntryAt(shelf.indicators, shelf.Level()));
  Stored::Add(shelf.level_key, 1);
  return true;
}

}  // namespace pipkin::runner
