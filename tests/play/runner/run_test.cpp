/*
 * Plays single runs and checks their rules by number: speeds, heights, durations, coins and stored
 * counters. StartClearRun gives most tests a run in which Put and Collect place just what is
 * wanted, while the first and last tests launch the scenes themselves and so meet the tutorial.
 * Timing matters throughout, because the runner never stands still while a test waits. An
 * obstacle's distance and the waits around it belong together, and changing one means checking the
 * other.
 */
#include "platform/audio/sound_source.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/rendering.h"
#include "platform/services/sharing.h"
#include "runner/meta/sound_controller.h"
#include "runner/play/obstacle_generator.h"
#include "runner/runner_test.h"

namespace pipkin::runner {
namespace {

class ARun : public RunnerTest {
 protected:
  // Reads the advice before each swipe, so a swipe that was not taken shows up at a later step.
  // The first two steps share their text, so a missed first swipe shows no sooner than the third.
  void FollowTheTutorial() {
    const std::pair<const char*, Vec2> steps[] = {{"Swipe to Move", {-1, 0}},
                                                  {"Swipe to Move", {1, 0}},
                                                  {"Swipe up to Jump", {0, 1}},
                                                  {"Swipe Down to Roll", {0, -1}}};
    for (const auto& [advice, way] : steps) {
      EXPECT_EQ(play.TextOf("Advice"), advice);
      play.Swipe(way);
      play.Wait(0.3f);
    }
    EXPECT_EQ(play.TextOf("Advice"), "Single Tap to throw Ball");
    EXPECT_TRUE(play.Named("HintThrow").Active());
    play.Tap("Tutorial/Throw");
  }
  void Restart() {
    play.WaitUntil("the buttons", [&] { return play.CanTap("GameOver/Restart"); });
    // Taken before the tap: the scene keeps its name across a restart, so only this reference
    // going empty tells that the old run is gone.
    const Ref<PlayerController> old = &Runner();
    play.Tap("GameOver/Restart");
    play.WaitUntil("a new run", [&] { return !old; });
    play.RunFrames(2);
  }
  static float Bend() { return Rendering::Globals().vectors["_Offset"].x; }
};

TEST_F(ARun, OpensWithTheTutorialAndTheCountDownAndThenQuickens) {
  ClearTheTrack();
  Launch("SelectScene");
  play.Tap("Play");
  play.WaitForScene(kFirstLevelScene);
  play.Wait(0.3f);
  StopGifts();
  play.Screenshot("runner/tutorial");
  FollowTheTutorial();

  play.Wait(0.6f);
  play.Screenshot("runner/count_down");
  EXPECT_EQ(play.Named("CountDown").LocalScale().x, 6.0f);
  // With the music stopped, what Listen hears is the count itself.
  SoundController::Static->StopBG();
  play.Wait(1.3f);
  EXPECT_GT(play.Listen(1.7f).Peak(), 0.1f) << "the count is heard";
  play.Screenshot("runner/go");
  EXPECT_EQ(play.Named("CountDown").LocalScale().x, 3.0f);
  AwaitHud();
  EXPECT_THAT(play.Texts(), testing::IsSupersetOf({"000", "x 1", "19"}));

  EXPECT_NEAR(SecondsUntil([] { return ObstacleGenerator::Static->ObjCount > 0; }), 2.0f, 0.1f);
  EXPECT_NEAR(ObstacleGenerator::Static->AllObjects[0]->Position().z - Place().z, 80.0f, 1.0f);
  // Read before GroundSpeed, which takes game time, so the 23 is what the counter gains while the
  // speed is measured.
  const float distance = Hud().inGameDistance;
  // Matches speed 8, as 8 * 8 / 5 = 12.8.
  EXPECT_NEAR(GroundSpeed(), 12.8f, 0.1f);
  EXPECT_NEAR(Hud().inGameDistance - distance, 23.0f, 1.0f);
  EXPECT_NEAR(Place().z - Camera::Main()->Owner().Position().z, 6.6f, 0.01f);

  const auto placed = [&] { return std::ranges::count(play.LogLines(), "GeneratePowerUps") > 0; };
  // The 2 s up to the first obstacle and these 7.5 s make 9.5. The rest of the 10 passes in the
  // measurements between them.
  EXPECT_NEAR(SecondsUntil(placed), 7.5f, 0.1f) << "10 s after the count-down";

  play.WaitUntil("a milestone", [] { return Hud().inGameDistance > 1000.0f; });
  EXPECT_FLOAT_EQ(Runner().speed, 8.1f);
  EXPECT_EQ(Bend(), 18.0f);
  // Each milestone quickens the run and bends the world anew: past 1000 the speed is 8.1 and the
  // bend 18, and past 2000 it is 8.3 with the bend to the other side.
  play.WaitUntil(
      "another", [] { return Hud().inGameDistance > 2000.0f; }, 30.0f);
  EXPECT_FLOAT_EQ(Runner().speed, 8.3f);
  EXPECT_LT(Bend(), 0.0f);
}

TEST_F(ARun, DodgesJumpsRollsAndClimbs) {
  StartClearRun();
  // The second swipe to the left starts in the outermost lane and must leave the runner there.
  for (const auto& [swipe, x] : {std::pair{-1.0f, -kLane}, {-1.0f, -kLane}, {1.0f, 0.0f}}) {
    play.Swipe({swipe, 0.0f});
    play.Wait(0.6f);
    EXPECT_NEAR(Place().x, x, 0.01f);
  }
  // Two swipes went left but only one changed the lane, and only that one is counted.
  EXPECT_EQ(Preferences::Int("MissionswipeLeftCount"), -1);

  Put("rail_hurdle", 6.0f);
  play.TapKey(Key::Space);
  play.Wait(0.5f);
  // The key goes down before the landing and stays down, so the rise measured next belongs to a
  // jump that the held key began on the ground.
  play.KeyDown(Key::Space);
  play.WaitUntil("the ground", [] { return Place().y < 1.0f; });
  EXPECT_NEAR(Rise(1.2f), 1.5f, 0.1f);
  play.KeyUp(Key::Space);

  Put("rail_bar", 7.0f);
  play.Swipe({0.0f, -1.0f});
  play.Wait(0.2f);
  play.Screenshot("runner/roll");
  play.Wait(1.0f);
  Put("springboard", 12.0f);
  play.Wait(0.3f);
  play.Screenshot("runner/springboard");
  // No key is pressed here. The board alone lifts the runner almost twice as high as the 1.5 of a
  // plain jump.
  EXPECT_NEAR(Rise(2.2f), 2.9f, 0.1f);

  // The train starts 2 units behind the runner and fills the lane to the right, so the swipe runs
  // into its side and the runner ends up back in the middle.
  Put("rail_train", -2.0f, kLane);
  play.Swipe({1.0f, 0.0f});
  play.Wait(1.0f);
  EXPECT_NEAR(Place().x, 0.0f, 0.01f);

  // The ramp leads onto the train behind it. The runner must gain 2.6, cross the roof and come
  // down alive.
  Put("ramp", 4.0f);
  Put("rail_train", 11.0f);
  EXPECT_NEAR(Rise(1.2f), 2.6f, 0.1f);
  play.Screenshot("runner/roof");
  play.Wait(1.5f);
  EXPECT_EQ(Runner().CurrentState, PlayerStates::PlayerAlive);
  EXPECT_LT(Place().y, 1.0f);
}

TEST_F(ARun, ThrowsAndUsesEveryPowerUp) {
  StartClearRun();
  const Ref<SceneObject> barrel = Put("barrel", 18.0f);
  play.Tap("Hud/Throw");
  play.Wait(0.45f);
  play.Screenshot("runner/throw");
  // The reference goes empty when the ball destroys the barrel.
  EXPECT_FALSE(barrel);
  EXPECT_EQ(play.TextOf("Hud/Throw"), "19");
  EXPECT_EQ(Preferences::Int("DailyMissionDestroyBarrelCount"), -1);
  EXPECT_EQ(Preferences::Int(Stored::kBarrelsLeft), 0);
  Collect("refill");
  EXPECT_EQ(play.TextOf("Hud/Throw"), "29");

  Collect("magnet");
  // The rows lie in the outer lanes while the runner keeps to the middle, so all 10 coins, 5 from
  // each row, must come by the magnet.
  Put("coin_row", 14.0f, -kLane);
  Put("coin_row", 14.0f, kLane);
  EXPECT_NEAR(SecondsUntil([] { return !Runner().isMagnetIndicator; }), 6.25f, 0.1f);
  EXPECT_EQ(Runner().Coin, 10);

  Collect("multiplier");
  // A second multiplier must not add to the first: the text stays at x 2, with the full 6.25 s
  // still to go.
  Collect("multiplier");
  play.RunFrames(2);
  EXPECT_EQ(play.TextOf("Hud/Multiplier"), "x 2");
  EXPECT_NEAR(SecondsUntil([&] { return play.Sees("x 1"); }), 6.25f, 0.1f);

  Collect("jump_shoe");
  play.TapKey(Key::Space);
  play.KeyDown(Key::Space);
  // With the shoe on, the rise is 2.9 against the 1.5 of a plain jump.
  EXPECT_NEAR(Rise(1.0f), 2.9f, 0.1f);
  play.KeyUp(Key::Space);
  play.Wait(1.0f);

  Collect("jet_pack");
  play.Wait(1.6f);
  play.Screenshot("runner/flight");
  EXPECT_NEAR(GroundSpeed(), 20.0f, 0.2f);
  EXPECT_NEAR(Place().y, 10.0f, 0.2f);
  EXPECT_GT(Runner().Coin, 10);
  // A change of lane late in the flight must not leave the runner turned after the landing.
  play.TapKey(Key::Left);
  play.WaitUntil("the landing", [] { return Place().y < 1.0f; });
  EXPECT_EQ(Runner().Owner().Forward(), kForward);
  EXPECT_EQ(Runner().speed, Runner().presentSpeed);
}

TEST_F(ARun, PausesCrashesContinuesAndEnds) {
  // Exactly the price of one continue, so the purse is at 0 after the first offer.
  Preferences::SetInt("TotalCoins", 50);
  StartClearRun();
  Put("coin_row", 3.0f);
  play.Wait(1.5f);
  play.TapKey(Key::Escape);
  const float paused_at = Hud().inGameDistance;
  play.Wait(1.0f);
  EXPECT_EQ(Hud().inGameDistance, paused_at);
  EXPECT_TRUE(Adverts::BannerShowing(BannerAdvert::Edge::Bottom));
  play.Screenshot("runner/pause");
  play.TapKey(Key::Escape);

  CrashInto("rail_blocker");
  EXPECT_FALSE(SoundController::Static->bgSound->Playing());
  // The object is kept just after the crash and let go within the next second.
  EXPECT_TRUE(Runner().lastHitObj);
  play.Wait(1.0f);
  EXPECT_FALSE(Runner().lastHitObj);
  play.Screenshot("runner/offer");
  play.Tap("Offer/Pay");
  EXPECT_EQ(Preferences::Int("TotalCoins"), 0);
  EXPECT_NEAR(SecondsUntil([] { return Runner().OnFoot(); }), 1.0f, 0.1f);
  // After a continue the run starts at half of its speed of 8 and needs 2.4 s to regain it.
  EXPECT_NEAR(Runner().speed, 4.0f, 0.05f);
  EXPECT_NEAR(SecondsUntil([] { return Runner().speed == 8.0f; }), 2.4f, 0.1f);
  EXPECT_TRUE(SoundController::Static->bgSound->Playing());

  Put("barrel", 3.0f);
  Put("pots", 6.0f);
  Put("barrel", 9.0f);
  play.WaitToSee("Keep running?", 2.0f);
  const float ended_at = Hud().inGameDistance;
  play.Wait(1.0f);
  // One second of the offer's time has gone. A fill of 0.8 means that it lasts 5 s, as 1 - 1 / 5 =
  // 0.8.
  EXPECT_NEAR(play.Named("Clock").Child("Face")->Find<UiImage>()->fill, 0.8f, 0.02f);
  // Set before the tap, so the advert counts as broken off and the run ends instead of going on.
  Adverts::Script().watched_to_end = false;
  play.Tap("Offer/Watch");
  play.WaitToSee("Good run!", 8.0f);
  EXPECT_NEAR(Hud().inGameDistance, ended_at, 4.0f);
  EXPECT_FALSE(play.Shows("GameOver/Restart"));
  play.Wait(2.0f);
  play.Screenshot("runner/game_over");
  EXPECT_TRUE(play.Shows("NewBest"));
  EXPECT_EQ(play.TextOf("GameOver/Distance/Number"), play.TextOf("GameOver/Best/Number"));
  // The one row of the start gives 5 coins, which are also all that the emptied purse holds at the
  // end.
  EXPECT_EQ(play.TextOf("GameOver/Coins/Number"), "5");
  EXPECT_EQ(Preferences::Int("TotalCoins"), 5);
  play.Tap("GameOver/Share");
  EXPECT_EQ(Sharing::Shared().at(0).subject, "Share to Friends");
}

TEST_F(ARun, AWallEndsItWithoutAnOfferAndTheThirdRestartHasAnAdvert) {
  Launch(kFirstLevelScene);
  for (int restart = 1; restart <= 3; ++restart) {
    EXPECT_EQ(play.Sees("Swipe to Move"), restart <= 2);
    // powerJump is static and would outlive the scene. Each pass collects a shoe just before it
    // ends, so the next one shows whether the flag was cleared.
    EXPECT_FALSE(*PlayerController::powerJump);
    play.Wait(2.5f);
    EXPECT_TRUE(play.Sees("Best"));
    if (restart == 3) AwaitHud();
    Collect("jump_shoe");
    Scenes::Template("runner/rail_walled")->Copy({0, 0, Place().z - 74.0f}, TurnAbout(kUp, 180.0f));
    play.WaitToSee("Good run!", 1.0f);
    const float distance = Hud().inGameDistance;
    play.Wait(0.5f);
    EXPECT_EQ(Hud().inGameDistance, distance);
    EXPECT_FALSE(play.Sees("Keep running?") || play.Shows("Hud/Pause"));
    Restart();
    play.WaitUntil("the advert to close", [] { return !Adverts::Covering(); });
    // The history covers all the restarts so far, so the counts are 0, 0 and then 1.
    EXPECT_EQ(std::ranges::count(Adverts::History().shown, "interstitial"), restart == 3 ? 1 : 0);
  }
  EXPECT_EQ(Scenes::ActiveName(), kFirstLevelScene);
}

}  // namespace
}  // namespace pipkin::runner
