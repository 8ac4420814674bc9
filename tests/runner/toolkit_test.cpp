/*
 * Checks easing curves, tweeners, scripted actions, random helpers and spring bones by what they
 * do to objects. The two curve tests call the equations directly. The others share a fixture: each
 * loads a small scene written inline, mostly runs the app for some seconds, then reads named
 * objects back. The expected numbers follow from the times and places in those scenes, so changing
 * one means working out the other again.
 */
#include <gmock/gmock.h>

#include <set>

#include "game.h"
#include "platform/scene/enum_names.h"
#include "runner/play/quib_action.h"
#include "runner/play/quib_helper.h"
#include "runner/play/quib_tweener.h"
#include "support/test_app.h"

namespace pipkin::runner {
namespace {

TEST(Easing, EveryCurveJoinsItsEndsWithoutAJump) {
  // Walks the enum by number, so a curve placed after EaseOutInBounce would go untested.
  for (int number = 0; number <= static_cast<int>(Ease::EaseOutInBounce); ++number) {
    const auto at = [&](float t) {
      // From 5, changing by 2, over 4 seconds: hence the ends at 5 and 7.
      return Equations::ChangeFloat(t, 5.0f, 2.0f, 4.0f, static_cast<Ease>(number));
    };
    SCOPED_TRACE(EnumName(static_cast<Ease>(number)));
    // The slack is for curves that stop just short: EaseInExpo reaches only 0.999 of its change,
    // which ends it at 6.998.
    EXPECT_NEAR(at(0.0f), 5.0f, 0.003f);
    EXPECT_NEAR(at(4.0f), 7.0f, 0.003f);
    // A straight line would move 0.001 in each step, so 0.07 leaves room for steep curves but not
    // for a break. ASSERT stops at the first break instead of reporting thousands.
    for (float t = 0.002f; t < 4.0f; t += 0.002f) ASSERT_NEAR(at(t), at(t - 0.002f), 0.07f) << t;
  }
}

TEST(Easing, MatchesThePublishedValues) {
  using enum Ease;
  // Curve, time and value for a change from 0 to 1 in one second, so the time is also the
  // progress: EaseInQuad at 0.5 is 0.5 squared, 0.25.
  const std::tuple<Ease, float, float> cases[] = {
      {EaseInQuad, 0.5f, 0.25f},           {EaseOutCubic, 0.5f, 0.875f},  {EaseInOutQuart, 0.25f, 0.03125f},
      {EaseOutInQuint, 0.5f, 0.5f},        {EaseOutSine, 0.5f, 0.70711f}, {EaseInExpo, 1.0f, 0.999f},
      {EaseInOutExpo, 0.75f, 0.98487f},    {EaseInCirc, 0.6f, 0.2f},      {EaseOutElastic, 0.15f, 1.35355f},
      {EaseInOutElastic, 0.4f, -0.11746f}, {EaseInBack, 0.5f, -0.0877f},  {EaseInOutBack, 0.25f, -0.09968f},
      {EaseOutBounce, 0.5f, 0.765625f}};
  for (const auto& [ease, t, value] : cases) {
    EXPECT_NEAR(Equations::ChangeFloat(t, 0.0f, 1.0f, 1.0f, ease), value, 0.0001f) << EnumName(ease);
  }
}

class Toolkit : public testing::Test {
 protected:
  // Must come before a scene is loaded, since the scenes name the game's classes.
  Toolkit() { RegisterGameClasses(); }

  TestApp app;
};

TEST_F(Toolkit, TweensSendTheirMessageAsTheyRepeat) {
  // Tally moves one unit along x for each message, so its x is the count. In 1.9 s a looping tween
  // of 0.4 s ends at 0.4, 0.8, 1.2 and 1.6, which makes four, while one delayed by 2 s has not
  // begun.
  const std::pair<const char*, float> cases[] = {{"selectedType: Position, tweenRepeatCount: 3", 1.0f},
                                                 {"selectedType: Scale, tweenRepeatCount: 3", 2.0f},
                                                 {"loopTween: true", 4.0f},
                                                 {"delayTime: 2", 0.0f}};
  for (const auto& [fields, messages] : cases) {
    app.LoadScene(fmt::format(R"(children:
      - {{name: Tally, QuibAction: {{SelectionState: ScriptCall, selectedTask: Translate, position: [1, 0, 0]}}}}
      - QuibTweener: {{timetoFinishTween: 0.4, functionName: ProcessAction, reciver: Tally, {}}})",
                              fields));
    app.RunSeconds(1.9f);
    EXPECT_EQ(app.Named("Tally").Position().x, messages) << fields;
  }
}

TEST_F(Toolkit, ATweenInASceneJustLoadedPlaysFromItsBeginning) {
  // Longer than the tween itself, so one timed from the app's start instead of the scene's would
  // already be over.
  app.RunSeconds(3.0f);
  app.LoadScene(R"(children:
    - {name: Slider, position: [4, 2, 1], QuibTweener: {timetoFinishTween: 2, UseSlidersForPosition: true, OutX: -1, OutY: 1}})");
  app.RunSeconds(1.0f);
  EXPECT_NEAR(app.Named("Slider").Position().x, 0.0f, 0.2f);
  // 2.2 s in all, past the 2 s tween, so the slider must rest exactly where the scene put it.
  app.RunSeconds(1.2f);
  EXPECT_EQ(app.Named("Slider").Position(), Vec3(4.0f, 2.0f, 1.0f));
}

TEST_F(Toolkit, ActionsAnswerByNameFindTheirTargetAndCannotLoop) {
  app.LoadScene(R"(children:
    - position: [10, 0, 0]
      children: [{name: Local}, {name: World, tag: Far}]
    - QuibAction: {SelectionState: ScriptCall, ScriptName: Ping Pong, selectedTask: SetPosition, position: 1,
                   findMethod: byName, value: Local}
      QuibAction#2: {SelectionState: ScriptCall, ScriptName: Pong, selectedTask: SetPosition, position: 1, isLocal: true,
                     findMethod: byTag, value: Far, DelayInAction: 0.5}
      QuibAction#3: {SelectionState: ScriptCall, ScriptName: Pong, selectedTask: DestroyTarget, findMethod: byName, value: Nobody}
    - {name: Echo, QuibAction: {SelectionState: ScriptCall, ScriptName: Pong, selectedTask: QuibActionScriptCall}}
    - {name: Ring, QuibAction: {selectedTask: SendMessage, functionName: ProcessAction}})");
  // Reaches the action listening for "Ping Pong" as well as those for "Pong". The one whose target
  // does not exist must do no harm to the rest.
  QuibEvents::QuibActionCall->Raise("Pong");
  // Set to 1 within a parent at x 10, so it stands at 11 in the world.
  EXPECT_EQ(app.Named("Local").Position(), Vec3(11.0f, 1.0f, 1.0f));
  // Its action waits 0.5 s, so it has not moved yet.
  EXPECT_EQ(app.Named("World").Position().x, 10.0f);
  app.RunSeconds(0.6f);
  EXPECT_EQ(app.Named("World").Position(), kOne);
  EXPECT_EQ(app.Named("Echo").Find<QuibAction>()->ScriptName, "Dual Script Call Wont Work");
}

TEST_F(Toolkit, ShufflesReachEveryOrderAndPointsFillTheirBox) {
  app.LoadScene(R"(children:
    - {name: Box, position: [10, 0, 0], scale: 2, BoxCollider: {centre: [1, 0, 0], size: [3, 1, 1]}})");
  std::set<std::string> orders;
  std::set<float> across;
  // Six orders are possible, and 200 draws make missing one, or missing the ends of the box,
  // unlikely.
  for (int draw = 0; draw < 200; ++draw) {
    std::string letters = "abc";
    QuibHelper::randomizeList(letters);
    orders.insert(letters);
    across.insert(QuibHelper::GetRandomPointInBoxCollider(*app.Named("Box").Find<BoxCollider>()).x);
  }
  EXPECT_THAT(orders, testing::ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
  // The box's centre is at 10 + 2 * 1 = 12 and it is 2 * 3 = 6 wide, so points run from 9 to 15.
  // The set is sorted, so its first and last are the extremes.
  EXPECT_NEAR(*across.begin(), 9.1f, 0.1f);
  EXPECT_NEAR(*across.rbegin(), 14.9f, 0.1f);
}

TEST_F(Toolkit, ASpringBoneTrailsWithinItsLimitAndSettles) {
  app.LoadScene(R"(children:
    - {name: Carrier, ConstantMotion: {velocity: [0, 0, 20]}, children: [{name: Bone, SpringBone: {widest: 25}}]})");
  app.RunSeconds(1.0f);
  EXPECT_NEAR(app.Named("Carrier").Position().z, 20.0f, 0.5f);
  // The carrier is fast enough to bend the bone to its limit of 25 degrees, and no further.
  EXPECT_NEAR(app.Named("Bone").Up().z, std::sin(Radians(25.0f)), 0.01f);
  // Stops the ConstantMotion, so that the bone can swing back upright.
  app.Named("Carrier").Find<Component>()->SetEnabled(false);
  app.RunSeconds(1.0f);
  EXPECT_NEAR(app.Named("Bone").Up().z, 0.0f, 0.01f);
}

}  // namespace
}  // namespace pipkin::runner
