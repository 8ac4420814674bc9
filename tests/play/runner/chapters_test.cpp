/*
 * Drives the runner's menus by taps, swipes and keys as a player would, then checks the screen
 * texts and the values kept in Preferences. Turn and Open pair a gesture with a wait, so that the
 * next check meets a settled page. Tests that need coins or mission counts write them to
 * Preferences before the step under test. Several tests go on into a real run, because the effect
 * of a purchase, a mission or a sound switch can only be seen or heard there.
 */
#include "platform/audio/sound_source.h"
#include "platform/device/device.h"
#include "runner/meta/sound_controller.h"
#include "runner/runner_test.h"

namespace pipkin::runner {
namespace {

class Chapters : public RunnerTest {
 protected:
  // The sign is that of the finger's movement: -1 brings the next chapter and 1 the one before.
  void Turn(float direction) {
    play.Swipe({direction, 0.0f});
    play.Wait(1.0f);
  }
  void Open(std::string_view button) {
    play.Tap(button);
    play.Wait(0.3f);
  }
  static bool MusicPlays() { return SoundController::Static->bgSound->Playing(); }
};

TEST_F(Chapters, ANewcomerLooksRoundAndEarnsTheGift) {
  play.Start();
  play.WaitForScene("MainScene");
  play.Wait(2.0f);
  play.Tap("Runner");
  play.WaitForScene("SelectScene");
  play.Wait(1.0f);
  EXPECT_TRUE(Adverts::BannerShowing(BannerAdvert::Edge::Bottom));
  EXPECT_EQ(play.TextOf("Purse"), "0");
  EXPECT_FALSE(play.Shows("Main/Previous"));
  play.Screenshot("runner/chapter_1");

  Open("OpenMissions");
  EXPECT_THAT(play.Texts(),
              testing::IsSupersetOf({"Collect 3000 coins, Left 3000", "Collect  20 Magnet, Left 20",
                                     "Jump 200 times, Left 100"}));
  play.Screenshot("runner/missions");
  Open("MissionList/Close");

  Turn(1.0f);
  EXPECT_TRUE(play.CanTap("Play")) << "there is nothing before the first chapter";
  Turn(-1.0f);
  EXPECT_FALSE(play.Shows("Play"));
  play.Screenshot("runner/chapter_2");
  Open("UnlockWood");
  play.Screenshot("runner/not_enough_coins");
  Open("NoCoins/Confirm");
  // From the second chapter the first swipe reaches the third, which is the last. The second swipe
  // has nowhere to go and must leave UnlockTown in place.
  Turn(-1.0f);
  Turn(-1.0f);
  EXPECT_TRUE(play.CanTap("UnlockTown"));
  EXPECT_FALSE(play.Shows("Main/Next"));
  play.Screenshot("runner/chapter_3");

  // Each gift adds 50 to a purse that began at 0. The wait for an active gift at the end of a pass
  // is what lets the next pass tap it.
  for (const char* purse : {"50", "100"}) {
    play.TapWorld(play.Named("Gift").Position() + kUp * 0.5f);
    play.Wait(0.3f);
    play.Tap("GiftOffer/Confirm");
    play.WaitToSee("50 coins are yours.");
    play.Wait(0.5f);
    EXPECT_EQ(play.TextOf("Purse"), purse);
    Open("GiftThanks/Confirm");
    play.WaitUntil("another gift", [&] { return play.Named("Gift").Active(); });
  }
}

TEST_F(Chapters, CoinsBuyALongerMagnetAndTheWood) {
  // The purse is traced through the whole test: 1000 for the store's magnet level leaves 24000,
  // 1000 for the animal's leaves 23000, and 10000 for the wood leaves 13000.
  Preferences::SetInt("TotalCoins", 25000);
  Preferences::SetInt("tutorials", 2);
  ClearTheTrack();
  Launch("SelectScene");
  Open("OpenStore");
  play.Tap("Store/Magnet/Buy");
  play.Wait(1.1f);
  EXPECT_EQ(play.TextOf("Purse"), "24000");
  EXPECT_EQ(play.TextOf("Store/Magnet/Buy"), "2000");
  play.Screenshot("runner/store");
  Open("Store/Close");

  play.TapWorld(play.Named("OnArrival").Position() + kUp);
  play.Wait(0.3f);
  Open("NextAnimal");
  play.Tap("MallowPage/Magnet/Free");
  // The free level must cost nothing, or the purse would be below 23000 after the purchase that
  // follows.
  play.WaitUntil("the free level", [&] { return play.CanTap("MallowPage/Magnet/Buy"); });
  play.Tap("MallowPage/Magnet/Buy");
  EXPECT_EQ(play.TextOf("Purse"), "23000");
  play.Screenshot("runner/animals");
  Open("Choose");
  Open("Animals/Close");
  EXPECT_TRUE(play.Named("NewMallow").ActiveInScene());
  EXPECT_FALSE(play.Named("OnArrival").ActiveInScene());

  Turn(-1.0f);
  Open("UnlockWood");
  EXPECT_EQ(play.TextOf("Purse"), "13000");
  play.Tap("Play");
  play.WaitForScene("Scene_OneWayRoadForest");
  play.RunFrames(2);
  StopGifts();
  AwaitHud();
  Collect("magnet");
  play.Screenshot("runner/mallow");
  // In run_test.cpp, where nothing has been bought, a magnet lasts 6.25 s. With these levels and
  // this animal it must last 10 s.
  EXPECT_NEAR(SecondsUntil([] { return !Runner().isMagnetIndicator; }), 10.0f, 0.1f);
}

TEST_F(Chapters, AFinishedMissionIsAnnouncedAndLeadsToTheNext) {
  Preferences::SetInt("tutorials", 2);
  ClearTheTrack();
  Launch("SelectScene");
  // Set before the run starts: with one coin left and the other two missions at 0, a single coin
  // finishes the last one.
  Preferences::SetInt(Stored::kCoinsLeft, 1);
  Preferences::SetInt(Stored::kMagnetsLeft, 0);
  Preferences::SetInt(Stored::kJumpsLeft, 0);
  play.Tap("Play");
  play.WaitForScene(kFirstLevelScene);
  AwaitHud();
  Collect("coin");
  play.WaitToSee("Collect Coins Completed", 1.0f);
  play.Wait(4.5f);
  EXPECT_FALSE(play.Sees("Completed"));

  Open("Hud/Pause");
  play.Tap("PauseMenu/Home");
  play.WaitForScene("SelectScene");
  // A run changes the clock's scale, so leaving it from the pause menu has to put 1 back.
  EXPECT_EQ(Clock::Scale(), 1.0f);
  Open("OpenMissions");
  EXPECT_TRUE(play.Sees("Collect 20 Jet Pack, Left 20"));
  EXPECT_FALSE(play.Shows("Task2/Tick"));
  EXPECT_EQ(Preferences::Int("AddMissionCoins"), 100);
}

TEST_F(Chapters, SwitchedOffSoundsStayOffThroughARelaunchAndAContinue) {
  Launch("SelectScene");
  EXPECT_TRUE(MusicPlays());
  Open("OpenSettings");
  Open("Settings/Music");
  play.Screenshot("runner/settings");
  Open("Settings/Sound");

  // Both switches are off before the relaunch, so the silence below has to come from stored
  // settings.
  play.Relaunch();
  Preferences::SetInt("TotalCoins", 50);
  StartClearRun();
  // The crash, the paid continue and the jet pack all fall inside the listening, and a peak of
  // exactly 0 leaves no room for even a short sound.
  const HeardSound heard = play.ListenWhile([&] {
    CrashInto("rail_blocker");
    play.Tap("Offer/Pay");
    play.Wait(2.0f);
    Collect("jet_pack");
    play.Wait(0.5f);
  });
  EXPECT_EQ(heard.Peak(), 0.0f);

  Open("Hud/Pause");
  play.Tap("PauseMenu/Home");
  play.WaitForScene("SelectScene");
  play.TapKey(Key::Escape);
  play.WaitForScene("LoadingSceneBack");
  play.WaitForScene("MainScene");
}

TEST_F(Chapters, TheArcadeMenuLeadsToARunAndOutOfTheGame) {
  Launch("RunnerMenu");
  play.Wait(0.6f);
  play.Screenshot("runner/arcade");
  Open("OpenStore");
  // With the store open, Escape closes it and does not leave the menu. On the bare menu at the end
  // of this test the same key asks to quit.
  play.TapKey(Key::Escape);
  EXPECT_FALSE(play.Shows("Store/Close"));
  Open("Main/Play");
  Open("Level2");
  play.TapKey(Key::Escape);
  Open("Main/Play");
  Open("Level3");
  Open("Controls/Close");
  Open("Level1");
  play.Tap("Swipes");
  play.WaitForScene(kFirstLevelScene);

  Scenes::LoadNow("RunnerMenu");
  Open("OpenCredits");
  play.Tap("Credits/Confirm");
  play.WaitForScene("RunnerSplash");
  play.Wait(0.3f);
  play.Screenshot("runner/splash");
  play.WaitForScene("LoadingScene");

  Scenes::LoadNow("RunnerMenu");
  play.RunFrames(2);
  play.TapKey(Key::Escape);
  EXPECT_TRUE(Device::QuitWanted());
}

}  // namespace
}  // namespace pipkin::runner
