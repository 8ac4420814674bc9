/*
 * Plays short runs to pin down the rules on crashes, recovery, speed, obstacles, adverts and
 * input. Most tests start a run on a cleared track, put objects at a distance ahead of the runner,
 * let time pass and read the state of the runner or the display. A crash usually leads to an offer
 * to go on, taken with coins or an advert, and otherwise to the game-over menu. The controllers
 * are reached through static pointers that live only as long as the level's scene.
 */
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "runner/meta/menu_trimmings.h"
#include "runner/meta/sound_controller.h"
#include "runner/play/input_controller.h"
#include "runner/play/obstacle_generator.h"
#include "runner/play/player_escort.h"
#include "runner/play/quib_action.h"
#include "runner/play/run_opening.h"
#include "runner/runner_test.h"

namespace pipkin::runner {
namespace {

class RunRules : public RunnerTest {
 protected:
  // Stocks the purse for tests that pay to continue. No scene is launched here, so a test can
  // still change preferences and assets that are read at launch.
  RunRules() { Preferences::SetInt("TotalCoins", 500); }
};

TEST_F(RunRules, AResumeBringsTheRunningDisplayBackOnlyToARun) {
  const auto pause_and_resume = [&] {
    play.TapKey(Key::Escape);
    play.Tap("PauseMenu/Resume");
    play.Wait(0.5f);
  };
  ClearTheTrack();
  Launch(kFirstLevelScene);
  pause_and_resume();
  EXPECT_FALSE(play.Shows("Hud/Pause")) << "Over the tutorial";
  Scenes::Find<Tutorials>()->ActivateCountDown();
  StopGifts();
  AwaitHud();
  pause_and_resume();
  EXPECT_TRUE(play.Shows("Hud/Pause"));
  CrashInto("rail_blocker");
  pause_and_resume();
  EXPECT_FALSE(play.Shows("Hud/Pause")) << "Over the offer";
  // The offer is left unanswered, and running out brings up this menu by itself.
  play.WaitUntil("the game-over menu", [&] { return play.CanTap("GameOver/Restart"); });
  pause_and_resume();
  EXPECT_FALSE(play.Shows("Hud/Pause")) << "Over the game-over menu";
  EXPECT_TRUE(play.CanTap("GameOver/Restart"));
}

TEST_F(RunRules, NeitherAMilestoneNorASecondCrashKeepsTheSpeedOfARecovery) {
  StartClearRun();
  CrashInto("rail_blocker");
  play.Tap("Offer/Pay");
  Runner().addSpeed(0.1f);
  play.Wait(1.5f);
  // Falls within the first recovery, while the runner is still at its reduced speed. The final
  // speed must be 8 + 0.1 + 0.2 = 8.3, so both gains count towards the normal speed and the crash
  // must not store the reduced one.
  Runner().addSpeed(0.2f);
  CrashInto("rail_blocker");
  play.Tap("Offer/Pay");
  play.Wait(4.0f);
  EXPECT_FLOAT_EQ(Runner().speed, 8.3f);
}

TEST_F(RunRules, AMilestoneReachedAsTheAdvertIsChosenDoesNotSlowTheRun) {
  StartClearRun();
  CrashInto("rail_blocker");
  // Just short of 1000, so the milestone falls together with the choice of the advert. Its gain of
  // 0.1 on a speed of 8 must survive the recovery.
  Hud().inGameDistance = 999.9f;
  play.Tap("Offer/Watch");
  play.WaitUntil("the continue", [] { return Runner().OnFoot(); });
  play.Wait(3.0f);
  EXPECT_FLOAT_EQ(Runner().speed, 8.1f);
}

TEST_F(RunRules, TheRunnerStaysDownAfterTheThirdBarrel) {
  StartClearRun();
  for (const float ahead : {3.0f, 6.0f, 9.0f}) Put("barrel", ahead);
  play.WaitToSee("Keep running?", 2.0f);
  // Leaves time for a stumble's return to running, which must not replace the fall.
  play.Wait(1.5f);
  EXPECT_EQ(Runner().playerAnimator->State().tag, "Death");
}

TEST_F(RunRules, APauseInTheTutorialBringsNoObstacles) {
  Launch(kFirstLevelScene);
  play.TapKey(Key::Escape);
  play.Tap("PauseMenu/Resume");
  // Long enough for obstacles and the change of world to show up, had the resume started them
  // during the tutorial.
  play.Wait(45.0f);
  EXPECT_TRUE(play.Sees("Swipe to Move"));
  EXPECT_EQ(GameController::Static->currentWorld, Worlds::world1);
}

TEST_F(RunRules, EmptyListsAndWildPreferencesAreHarmless) {
  // Both preferences are far out of range and must be set before the launch that reads them. The
  // flight still lays only 19 lines of coins.
  Preferences::SetInt("FlyPower_Ingame", 2000000);
  Preferences::SetInt("PlayerIndex", 77);
  Assets::Supply("templates/EndTest/groups.set.yaml", "_none: {name: None}");
  Launch(kFirstLevelScene);
  GameController& game = *GameController::Static;
  game.GenerateCoins_FlyMode();
  const auto is_line = [](const SceneObject* root) { return Contains(root->name, "sky_coins"); };
  EXPECT_EQ(std::ranges::count_if(Scenes::Roots(), is_line), 19);

  StopGifts();
  // Emptied after the launch, since loading the scene fills these lists. What follows then draws
  // on each of them: the countdown, the loading text and the coins of a flight.
  game.coins_FlyMode = game.World2 = {};
  play.Named("CountDown").Find<CountDown>()->CountDownTextures.resize(1);
  Scenes::Find<loadingText>(Search::AlsoInactive)->TextArray.clear();
  Scenes::Find<Tutorials>()->ActivateCountDown();
  AwaitHud();
  Show(Hud().loadingParent);
  game.GenerateCoins_FlyMode();
  PlaySound("Nonesuch");
  play.Wait(11.0f);
  EXPECT_EQ(ObstacleGenerator::Static->ObjCount, 0);
  EXPECT_TRUE(play.Named("Track").Children().empty());
}

TEST_F(RunRules, AnAdvertThatOutlivesItsSceneContinuesNothing) {
  for (const bool videos_load : {true, false}) {
    play.Relaunch();
    Adverts::Script() = {.videos_load = videos_load};
    StartClearRun();
    CrashInto("rail_blocker");
    Hud().OnButtonClick("YesBtn");
    // The scene goes while the advert is still open, so its closing reports to a level that no
    // longer exists. The static pointers must be empty by then and no recovery may be logged.
    Scenes::LoadNow("SelectScene");
    play.CloseAdvert();
    play.Wait(1.5f);
    EXPECT_FALSE(Quib_IngameUiControl::Static || GameController::Static || InputController::Static);
    EXPECT_THAT(play.LogLines(), testing::Not(testing::Contains("RecoverySpeed")));
  }
}

TEST_F(RunRules, ACrashOnTakeOffOutlastsTheFlightsTimer) {
  StartClearRun();
  Collect("jet_pack");
  Put("rail_blocker", 12.0f, 0.0f, 6.5f);
  play.WaitToSee("Keep running?", 2.0f);
  // Outlasts the flight. The end of its timer clears the flight flag but must not set the crashed
  // runner going again.
  play.Wait(7.0f);
  EXPECT_FALSE(Runner().isFlyModeIndicator);
  EXPECT_EQ(Runner().CurrentState, PlayerStates::Idle);
  EXPECT_FLOAT_EQ(Place().y, 4.4f);
}

TEST_F(RunRules, AContactDuringAHighJumpCostsNothing) {
  StartClearRun();
  Put("springboard", 2.0f);
  // Stands 2.5 beyond the springboard, so the runner meets it during the jump.
  Put("rail_hurdle", 4.5f, 0.0f, 1.5f);
  play.Wait(2.0f);
  EXPECT_EQ(Runner().CurrentState, PlayerStates::PlayerAlive);
  EXPECT_NEAR(GroundSpeed(), 12.8f, 0.1f);
}

TEST_F(RunRules, WhatDrivesAtTheRunnerSetsOffInTimeAndKnocksItOver) {
  StartClearRun();
  for (const char* name : {"car", "cart", "rocket", "beach_ball"}) {
    const Ref<SceneObject> vehicle = Put(name, 46.0f)->Children()[0];
    const float parked = vehicle->Position().z;
    play.WaitToSee("Keep running?", 5.0f);
    EXPECT_EQ(Runner().lastHitObj, vehicle) << name;
    // The vehicle must have moved, but by less than 30 of the 46 between them, which shows that it
    // waited for the runner to come near.
    EXPECT_THAT(parked - vehicle->Position().z, testing::AllOf(testing::Gt(8.0f), testing::Lt(30.0f)))
        << name;
    play.Wait(0.6f);
    play.Tap("Offer/Pay");
    play.Wait(3.5f);
    // Back to the start of the track, which is free of obstacles.
    Runner().Owner().SetPosition(WithY(kZero, Place().y));
  }
}

TEST_F(RunRules, ACarThatIsNoWholeObstacleEndsTheRun) {
  StartClearRun();
  // With its name changed, the car is not recognised as an obstacle that allows an offer, so the
  // run ends at once.
  Put("car", 4.0f)->Children()[0]->name = "Stray";
  play.WaitToSee("Good run!", 1.0f);
}

TEST_F(RunRules, ACarWithoutAMoverIsAnObstacleLikeAnyOther) {
  StartClearRun();
  // The tag promises a moving car, but no mover is attached. The crash must still lead to the
  // usual offer.
  Put("rail_blocker", 4.0f)->tag = "MoveCar";
  play.WaitToSee("Keep running?", 1.0f);
}

TEST_F(RunRules, BarrelsFarApartAreForgiven) {
  StartClearRun();
  // The third barrel comes 4.5 after the second. All three hits are counted, hence -3, yet they
  // are too spread out to bring the runner down.
  for (const float wait : {1.0f, 4.5f, 0.5f}) {
    Put("barrel", 2.0f);
    play.Wait(wait);
  }
  EXPECT_EQ(Preferences::Int(Stored::kBarrelsLeft), -3);
  EXPECT_TRUE(Runner().OnFoot());
}

TEST_F(RunRules, EveryAdvertButASkippedVideoContinuesTheRunOnce) {
  struct Case {
    Adverts::Outcomes outcomes;
    size_t shown;
  };
  // By default a video is shown. If videos do not load, another advert takes their place, and not
  // watching that to the end costs nothing. If nothing can be shown, the run goes on without an
  // advert.
  const Case cases[] = {{{}, 1},
                        {{.shows = false}, 0},
                        {{.videos_load = false, .watched_to_end = false}, 1},
                        {{.adverts_load = false, .videos_load = false}, 0}};
  for (const auto& [outcomes, shown] : cases) {
    play.Relaunch();
    Adverts::Script() = outcomes;
    StartClearRun();
    CrashInto("rail_train");
    play.Tap("Offer/Watch");
    play.WaitUntil(
        "the continue", [] { return Runner().OnFoot(); }, 3.0f);
    // Leaves time for a second continue to reach the log, where the two counts would then differ.
    play.Wait(1.5f);
    EXPECT_EQ(Adverts::History().shown.size(), shown);
    EXPECT_EQ(std::ranges::count(play.LogLines(), "RecoverySpeed"),
              std::ranges::count(play.LogLines(), "-----ContinueScreen-------"));
  }
}

TEST_F(RunRules, TheVideoOfTheThirdRestartLeadsBackToTheLevel) {
  Adverts::Script().adverts_load = false;
  Launch("SelectScene");
  // With no advert loaded this goes straight to PuzzleMenu. That destination must not linger and
  // be used when the video of the later restart closes.
  MobileAdsManager::Instance->ShowInterstitialAds("PuzzleMenu");
  play.WaitForScene("PuzzleMenu");
  Scenes::LoadNow(kFirstLevelScene);
  play.Wait(1.0f);
  *GameData::restartGameNum = 2;
  play.TapKey(Key::Escape);
  play.Tap("PauseMenu/Restart");
  play.CloseAdvert();
  play.Wait(1.0f);
  EXPECT_EQ(Scenes::ActiveName(), kFirstLevelScene);
}

TEST_F(RunRules, ASwipeMustBeLongAndCountsOnce) {
  StartClearRun();
  const Vec2 start(240.0f, 400.0f);
  play.Drag(start, start + Vec2(31.0f, 0.0f));
  // Goes equally far along both axes and takes no time, so it must neither change the lane nor
  // leave swipeUp set.
  play.Drag(start, start + Vec2(90.0f, 90.0f), 0.0f);
  EXPECT_EQ(Runner().currentLane, PlayerController::PlayerLane::two);
  EXPECT_FALSE(InputController::Static->swipeUp);
  // Moves the runner to the left lane first. One step right leads back to lane two, whereas a
  // swipe counted twice would end in lane three.
  play.TapKey(Key::Left);
  play.Drag(start, start + Vec2(200.0f, 20.0f));
  EXPECT_EQ(Runner().currentLane, PlayerController::PlayerLane::two);
}

TEST_F(RunRules, AJumpButtonAsksOnlyWhileItIsHeld) {
  StartClearRun();
  InputController& input = *InputController::Static;
  input.Down_Button_Action_Perfrom("Jump");
  // Released before a frame has run, so the request is gone and the runner stays down. Further on,
  // letting go of "Down" does not release "Jump", and the jump takes place.
  input.UP_Button_Action_Perfrom("Jump");
  EXPECT_NEAR(Rise(0.5f), 0.0f, 0.05f);
  input.Down_Button_Action_Perfrom("Jump");
  input.UP_Button_Action_Perfrom("Down");
  EXPECT_NEAR(Rise(1.0f), 1.5f, 0.1f);
}

TEST_F(RunRules, ThePuppyClosesInAndDropsBack) {
  StartClearRun();
  // The puppy runs behind the runner at a negative z, so the sign is turned to give a distance.
  // The exact comparisons below need it to come to rest on 5, 10 and 2, not merely to approach
  // them.
  const auto gap = [&] { return -play.Named("Puppy").LocalPosition().z; };
  PlayerEnemyController::Static->SetEnemyState(PlayerEnemyController::PlayerEnemyStates::chasing);
  play.Wait(4.5f);
  EXPECT_EQ(gap(), 5.0f);
  play.Wait(2.0f);
  EXPECT_EQ(gap(), 10.0f);
  QuibEvents::QuibActionCall->Raise("Whistle");
  play.Wait(2.0f);
  EXPECT_EQ(gap(), 2.0f);
  play.Screenshot("runner/puppy");
  play.Wait(4.0f);
  EXPECT_EQ(gap(), 10.0f);
}

TEST_F(RunRules, RowsNeverBlockEveryLaneAndSurviveFaultyTables) {
  StartClearRun();
  // The count comes to two objects per row: 1, 4, 1 gives two although its first three places are
  // all filled, and the table with 99 and -1 in its second row gives four.
  const std::pair<std::vector<Vec4>, size_t> cases[] = {
      {{{1, 4, 1, 0}}, 2}, {{{0, 1, 1, 0}}, 2}, {{{1, 2, 1, 0}, {99, -1, 5, 0}}, 4}};
  for (const auto& [rows, objects] : cases) {
    SceneObject* group = SceneObject::Create("Group");
    group->SetPosition(kForward * 500.0f);
    // Add takes a function that fills in the fields, so the creator has its rows before the frames
    // in which it builds the group.
    group->Add<ObjectGroupCreator>([&](ObjectGroupCreator& creator) {
      creator.isRandomized = false;
      creator.Objects = rows;
    });
    play.RunFrames(2);
    EXPECT_EQ(group->Children().size(), objects);
  }
}

TEST_F(RunRules, AGroupSweepsAwayWhatIsTooNearToIt) {
  StartClearRun();
  // Measured from the group at 1000, the rows lie 40 before, 30 beyond and 40 beyond. Only the one
  // at 30 is switched off, so the limit ahead lies between 30 and 40.
  const Ref<SceneObject> before = Put("rows", 960.0f), near = Put("rows", 1030.0f),
                         beyond = Put("rows", 1040.0f);
  const Ref<SceneObject> group = Put("group", 1000.0f);
  play.Wait(0.3f);
  EXPECT_TRUE(before->Active() && group->Active() && beyond->Active());
  EXPECT_FALSE(near->Active());
}

// Stands outside the fixture, so it registers the game's classes itself and loads a scene that
// holds just a canvas and the stick.
TEST(OnScreenJoystick, FeedsItsAxesWithinItsRange) {
  RegisterGameClasses();
  PlayThrough play;
  play.LoadScene(
      "children: [{template: ui/canvas, children: [{name: Stick, UiRect: , UiImage: , Joystick: "
      "{axesToUse: OnlyHorizontal, horizontalAxisName: Steer, verticalAxisName: Climb}}]}]");
  play.RunFrames();
  const Vec2 rest = play.PointOn("Stick");
  play.Press(rest);
  // The offset is cut to whole units and divided by a range of 100: -50.7 becomes -50, then -0.5.
  // The 80 upwards is ignored because only the horizontal axis is in use. A pull of 200 is held at
  // 1.
  play.MoveTo(rest + Vec2(-50.7f, 80.0f));
  EXPECT_EQ(Vec2(Input::Axis("Steer"), Input::Axis("Climb")), Vec2(-0.5f, 0.0f));
  play.MoveTo(rest + Vec2(200.0f, 0.0f));
  EXPECT_EQ(Input::Axis("Steer"), 1.0f);
  play.Lift();
  EXPECT_EQ(Input::Axis("Steer"), 0.0f);
  EXPECT_EQ(play.PointOn("Stick"), rest);
}

}  // namespace
}  // namespace pipkin::runner
