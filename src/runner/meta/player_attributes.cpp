/*
 * Shows and raises one animal's four power-up levels, which are kept in preferences under the
 * animal's number. Coins or a finished video both end in Buy, which stores the new level and
 * redraws that power. A Power is a short-lived bundle whose level refers to the component's own
 * field, so writing through it changes the component.
 */
#include "runner/meta/player_attributes.h"

#include "platform/services/preferences.h"
#include "runner/meta/sound_controller.h"
#include "runner/meta/total_coins.h"

namespace pipkin::runner {
namespace {

constexpr int kCostPerLevel = 1000;

}  // namespace

void PlayerAttributes::InitUI() {
  for (const Power& power : {Magnet(), Multiplier(), Fly(), Jump()}) {
    power.level = Preferences::Int(Stored::Upgrade(PlayerTag, power.name));
    Display(power);
  }
}

void PlayerAttributes::Display(const Power& power) {
  // Level 0 offers the video; a level that fills every object offers neither button.
  SetShown(power.free_button, power.level == 0);
  SetShown(power.buy_button, power.level != 0 && power.level < std::ssize(power.fills));
  ShowFirst(power.fills, power.level);
}

void PlayerAttributes::FreeVideoClicked(std::string str) {
  PlayClick();
  if (!RewardedVideoReady()) return;
  // Kept before the video starts, as OnVideoOver looks the power up by it.
  rewardStr = std::move(str);
  Adverts::ShowVideo(kVideo, *this);
}

void PlayerAttributes::BuyNamed(std::string_view name, bool IsVideo) {
  for (const Power& power : {Magnet(), Multiplier(), Fly(), Jump()}) {
    if (power.name == name) Buy(power, IsVideo);
  }
}

void PlayerAttributes::Buy(const Power& power, bool IsVideo) {
  if (!IsVideo) {
    PlayClick();
    // Going from level 2 to 3 costs 2000.
    const int cost = power.level * kCostPerLevel;
    if (TotalCoins::Static->getCoinCount() <= cost) return Show(UnSufficentCoins);
    TotalCoins::Static->SubtractCoins(cost);
  }
  Preferences::SetInt(Stored::Upgrade(PlayerTag, power.name), ++power.level);
  Display(power);
}

}  // namespace pipkin::runner
