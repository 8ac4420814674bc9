/*
 * Checks how coins are earned and spent in the menu scene: store, upgrades, chapters, advert gift
 * and missions. The stored preferences are the shared state: a test writes whole numbers there,
 * taps a button or calls a component's handler directly, and reads the numbers back. The fixture
 * has loaded the scene before a test body starts, so a component that reads a preference into its
 * display must be refreshed after the test changes it.
 */
#include "runner/meta/player_attributes.h"
#include "runner/meta/select_scene.h"
#include "runner/meta/store_menu.h"
#include "runner/meta/total_coins.h"
#include "runner/runner_test.h"

namespace pipkin::runner {
namespace {

using Preferences::Int;
using Preferences::SetInt;

class Economy : public RunnerTest {
 protected:
  Economy() { Launch("SelectScene"); }

  template <class T>
  static T& The() {
    // Closed menus are inactive but still found. The result is dereferenced unchecked, so T must
    // exist in the loaded scene.
    return *Scenes::Find<T>(Search::AlsoInactive);
  }
};

TEST_F(Economy, TheStoreTakesFromThePurseAndThenFromTheReward) {
  struct Case {
    int purse, reward, purse_after, reward_after, levels;
  };
  // The first level costs 1000. With 400 and 1000 the purse gives its 400 and the reward the other
  // 600, leaving 400; with 400 and 500 nothing is sold or taken. A purse of -20 counts as empty,
  // not as a debt.
  for (const Case& c : {Case{1000, 0, 0, 0, 1},
                        {1500, 500, 500, 500, 1},
                        {400, 1000, 0, 400, 1},
                        {400, 500, 400, 500, 0},
                        {-20, 1000, 0, 0, 1}}) {
    Preferences::RemoveAll();
    SetInt("TotalCoins", c.purse);
    SetInt("AddMissionCoins", c.reward);
    The<StoreMenu>().OnButtonClick("BuyMagnet");
    EXPECT_EQ(std::tuple(Int("TotalCoins"), Int("AddMissionCoins"), Int("MagnetPower")),
              std::tuple(c.purse_after, c.reward_after, c.levels));
  }
}

TEST_F(Economy, EachShelfSellsFourLevelsAtRisingPrices) {
  struct Case {
    const char *row, *strength;
    int spent, final_strength;
  };
  play.Tap("OpenStore");
  play.Wait(0.3f);
  for (const auto& [row, strength, spent, final_strength] :
       {Case{"Store/Magnet", "MagnetCount_Ingame", 10000, 5},
        {"Store/Multiplier", "MultiplierCount_Ingame", 14000, 16},
        {"Store/JetPack", "FlyPower_Ingame", 18000, 8},
        {"Store/Shoe", "JumpPower_Ingame", 22000, 8}}) {
    SetInt("TotalCoins", 50000);
    // Four taps fill the shelf; the fifth must neither charge nor add strength.
    for (int tap = 0; tap < 5; ++tap) play.Tap(row + std::string("/Buy"));
    EXPECT_EQ(Int("TotalCoins"), 50000 - spent) << row;
    EXPECT_EQ(Int(strength), final_strength) << row;
    EXPECT_EQ(play.TextOf(row + std::string("/Full")), "Full");
  }
  play.HoldKey(Key::D, 0.2f);
  EXPECT_EQ(Int("Jump"), 4) << "the reset key is for developers only";
}

TEST_F(Economy, AnUpgradeNeedsMoreThanItsPriceAndAChapterExactlyIt) {
  SetInt("Player0Fly", 2);
  SetInt("Player0Jump", 99);
  The<PlayerAttributes>().InitUI();
  // At level 2 the price is 2000: a purse of exactly that is refused, while 2001 buys level 3.
  for (const auto& [purse, level] : {std::pair{2000, 2}, {2001, 3}}) {
    SetInt("TotalCoins", purse);
    The<PlayerAttributes>().BuyButtonClicked("Fly");
    EXPECT_EQ(Int("Player0Fly"), level);
  }
  SetInt("TotalCoins", 20000);
  The<SelectScene>().UnlockChapter(3);
  EXPECT_EQ(std::pair(Int("Chapter3"), Int("TotalCoins")), std::pair(1, 0));
  // The chapter is already open, so a second unlock must leave the refilled purse alone.
  SetInt("TotalCoins", 20000);
  The<SelectScene>().UnlockChapter(3);
  EXPECT_EQ(Int("TotalCoins"), 20000);
}

TEST_F(Economy, TheGiftIsGivenOnceAndOnlyForAFinishedAdvert) {
  Adverts::Script().closes_itself = true;
  // The advert that is cut short comes first, while the purse is still 0, so the 50 can only stem
  // from the finished one.
  for (const auto& [watched, purse] : {std::pair{false, 0}, {true, 50}}) {
    Adverts::Script().watched_to_end = watched;
    play.WaitUntil("an advert", [] { return MobileAdsManager::Instance->IsRewardedAdReady(); });
    The<SelectScene>().ShowAds();
    play.Wait(1.0f);
    EXPECT_EQ(Int("TotalCoins"), purse);
  }
}

TEST_F(Economy, ALockedChapterCannotBePlayedWhileItSlidesIn) {
  play.Tap("Main/Next");
  // No wait after "Next": the tap has to land while the chapter is still sliding in.
  play.Tap("Play");
  play.Wait(1.0f);
  EXPECT_EQ(Scenes::ActiveName(), "SelectScene");
}

TEST_F(Economy, TheBackKeyThatClosesAnAdvertDoesNotAlsoLeaveTheScreen) {
  play.WaitUntil("an advert", [] { return MobileAdsManager::Instance->IsRewardedAdReady(); });
  The<SelectScene>().ShowAds();
  play.RunFrames(2);
  // The key stays down beyond the frame that closes the advert, so the menu could see it as well.
  play.HoldKey(Key::Escape, 0.2f);
  play.Wait(0.5f);
  EXPECT_EQ(Scenes::ActiveName(), "SelectScene");
  EXPECT_TRUE(play.Sees("50 coins are yours."));
}

TEST_F(Economy, TheMissionChainRunsToItsEndAndEachRewardReplacesTheLast) {
  using namespace Stored;
  for (int level = 1; level <= 11; ++level) {
    ASSERT_EQ(Int("Mission"), level);
    // Meets all nine goals at once, so the loop need not know which one a level asks for. After
    // level 11 the number stays at 11.
    for (const char* counter : {kCoinsLeft, kMagnetsLeft, kJetPacksLeft, kMultipliersLeft, kShoesLeft,
                                kJumpsLeft, kRollsLeft, kBarrelsLeft, kPotsLeft}) {
      SetInt(counter, -3);
    }
    play.RunFrames(2);
  }
  EXPECT_EQ(std::pair(Int("Mission"), Int("AddMissionCoins")), std::pair(11, 5000));
}

}  // namespace
}  // namespace pipkin::runner
