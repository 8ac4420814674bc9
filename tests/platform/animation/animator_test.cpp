/*
 * Plays animation graphs written as YAML on an object called A and checks what they do to it. The
 * usual graph gives each state its own x position, so X() tells which state, or what mixture of
 * two, is showing. Events in a graph call Note on the Lamp beside the animator, which keeps the
 * marks in order. Tests set parameters, run frames and then compare the state, the position and
 * the marks.
 */
#include "platform/animation/animator.h"

#include <gmock/gmock.h>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/clock.h"
#include "platform/scene/registration.h"
#include "platform/scene/scene_loader.h"
#include "support/test_app.h"

namespace pipkin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Gives clips two fields to animate and events something to call. The list of marks is left out of
// SERIALISED, and the last case of FaultsAreReportedAndPlayGoesOn depends on that.
struct Lamp : Component {
  void Note(int mark) { marks.push_back(mark); }

  float glow = 1.0f;
  Color colour = kWhite;
  SERIALISED(glow, colour);
  std::vector<int> marks;
};

// Each state holds the object at an x of its own.
constexpr const char* kCreature = R"(
switches: {Move: false}
integers: {Part: 0}
numbers: {Pace: 1}
triggers: [Jump, Hit]
fade: 0
states:
  Idle:
    clip: idle
    tag: Calm
    exits: [{to: Walk, when: Move, fade: 0.4}, {to: Jump, when: [Jump, Part == 2]}]
  Walk: {clip: walk, loop: true, seconds: 0.2, exits: {to: Idle, when: not Move},
         events: {0: {call: Note, with: 1}, 0.5: {call: Note, with: 2}}}
  Jump: {clip: jump, seconds: 1, speed_by: Pace, then: Idle, events: {1: {call: Note, with: 3}}}
  Hit: {clip: hit, seconds: 1}
any: {to: Hit, when: Hit, fade: 0.4}
clips:
  idle: {position: 0}
  walk: {position: 10}
  jump: {position: 20}
  hit: {position: -10}
)";

class AnimatorTest : public testing::Test {
 protected:
  // These are the names that the YAML uses: AnimatedLamp in scenes and clip keys, Note in events.
  // The app member already exists when this body runs.
  AnimatorTest() {
    Register<Lamp>("AnimatedLamp");
    RegisterOperation("Note", &Lamp::Note);
  }

  // Each call supplies its graph under a new number, so several graphs in one test never share a
  // name. Passing `more` replaces the Hand child, which only clips that move Hand need.
  Animator& Play(const std::string& graph, const std::string& more = "children: [{name: Hand}]") {
    const std::string name = "test/" + std::to_string(++graphs);
    Assets::Supply("animators/" + name + ".yaml", graph);
    app.LoadScene("children: [{name: Eye, position: [0, 0, -9], Camera: {}}, {name: A, AnimatedLamp: {}, " +
                  ("Animator: {graph: " + name + "}, ") + more + "}]");
    return *app.Named("A").Find<Animator>();
  }
  float X() const { return app.Named("A").LocalPosition().x; }
  Lamp& TheLamp() const { return *app.Named("A").Find<Lamp>(); }

  TestApp app{{.size = Int2(48, 80)}};
  int graphs = 0;
};

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionTakesIt) {
  Animator& animator = Play(kCreature);
  animator.Fire("Jump");
  // Move is a switch, Part is an integer and Nobody does not exist, so none of these three calls
  // may have an effect. If one did, Idle could leave for Walk or Jump.
  animator.Fire("Move");
  animator.SetNumber("Part", 2.0f);
  animator.SetSwitch("Nobody", true);
  app.RunFrames(5);
  EXPECT_EQ(animator.State().tag, "Calm");
  EXPECT_TRUE(animator.Pending("Jump"));

  // Now both conditions of the exit hold, so the next frame takes it and uses up the trigger. The
  // graph's fade of 0 puts X at 20 at once.
  animator.SetInteger("Part", 2);
  animator.SetNumber("Pace", 2.0f);
  EXPECT_TRUE(animator.State().Is("Idle"));
  app.RunFrames();
  EXPECT_TRUE(animator.State().Is("Base Layer.Jump"));
  EXPECT_FALSE(animator.Pending("Jump"));
  EXPECT_EQ(X(), 20.0f);

  // A Pace of 2 plays the one-second jump in 0.5 seconds: still going at 0.45, over by 0.55. The
  // event at 1 sits at the very end of the clip and still has to be noted, once.
  app.RunSeconds(0.45f);
  EXPECT_TRUE(animator.State().Is("Jump"));
  app.RunSeconds(0.1f);
  EXPECT_TRUE(animator.State().Is("Idle"));
  EXPECT_THAT(TheLamp().marks, ElementsAre(3));
}

TEST_F(AnimatorTest, AFadeIsSmoothEvenWhenInterruptedAndATriggerRestartsItsState) {
  Animator& animator = Play(kCreature);
  animator.SetSwitch("Move", true);
  app.RunFrames(10);
  EXPECT_TRUE(animator.State().Is("Idle") && animator.NextState().Is("Walk"));
  // Halfway through the fade from 0 to 10. Until a fade ends, State() is the state being left and
  // NextState() the one being entered.
  EXPECT_NEAR(X(), 5.0f, 0.01f);

  // Interrupts the fade at 5 and heads for -10. Starting the new fade from either pure pose, 0 or
  // 10, would move X by about 5 in one frame and break the limit of 1.5.
  animator.Fire("Hit");
  for (int frame = 0; frame < 30; ++frame) {
    const float before = X();
    app.RunFrames();
    ASSERT_NEAR(X(), before, 1.5f);
  }
  EXPECT_EQ(X(), -10.0f);
  EXPECT_FALSE(animator.Fading());

  // The exit under `any` also applies in Hit itself, so firing again fades from the state into
  // itself.
  animator.Fire("Hit");
  app.RunFrames();
  EXPECT_TRUE(animator.NextState().Is("Hit"));
}

TEST_F(AnimatorTest, ALongFrameSkipsNoEvent) {
  Play(kCreature).SetSwitch("Move", true);
  app.RunFrames();
  // The walk lasts 0.2 seconds with events at its start and middle, so they fall due at 0, 0.1,
  // 0.2 and 0.3 seconds. This one frame passes more than a whole loop and must note them in order.
  app.App().RunFrame(0.33f);
  EXPECT_THAT(TheLamp().marks, ElementsAre(1, 2, 1, 2));
}

TEST_F(AnimatorTest, AnAbsurdSpeedDoesNotHangTheFrame) {
  Animator& animator = Play(kCreature);
  animator.SetSwitch("Move", true);
  // At this speed one frame spans far more loops than could be noted one by one, so the test
  // passes only if the animator limits that work yet still notes something.
  animator.speed = 1e30f;
  app.RunFrames(3);
  EXPECT_FALSE(TheLamp().marks.empty());
}

TEST_F(AnimatorTest, FreezesWhenSwitchedOffOrWhenTimeStandsAndResetsAtOnce) {
  Animator& animator = Play(kCreature);
  animator.SetSwitch("Move", true);
  app.RunSeconds(1.0f);
  const float progress = animator.Progress();
  animator.SetEnabled(false);
  app.RunFrames(3);
  animator.SetEnabled(true);
  Clock::SetScale(0.0f);
  app.RunFrames(3);
  EXPECT_EQ(animator.Progress(), progress);
  EXPECT_TRUE(animator.State().Is("Walk"));

  animator.Reset();
  // No frame has run since the reset, so the pose and the switch have to go back within the call
  // itself.
  EXPECT_EQ(X(), 0.0f);
  EXPECT_FALSE(animator.Switch("Move"));

  Clock::SetScale(1.0f);
  animator.rewinds = true;
  animator.Fire("Hit");
  app.RunSeconds(1.0f);
  animator.Owner().SetActive(false);
  // Set while the object is inactive. Waking rewinds the state from Hit to Idle, hence the 0
  // below, but these values have to survive it, so the next frame goes on to Jump.
  animator.SetInteger("Part", 2);
  animator.Fire("Jump");
  animator.Owner().SetActive(true);
  EXPECT_EQ(X(), 0.0f);
  app.RunFrames();
  EXPECT_TRUE(animator.State().Is("Jump"));
}

TEST_F(AnimatorTest, BlendsAlongALineAndOverAPlane) {
  const std::string common =
      "numbers: {X: 0, Y: 0}\nclips: {a: {position: 0}, b: {position: 10}, c: {position: 50}}\n";
  const std::string line = "states: {S: {blend: X, clips: {a: 0, b: 0.2, c: 1}}}";
  const std::string plane = "states: {S: {blend: [X, Y], clips: {a: [0, 0], b: [1, 0], c: [0, 1]}}}";
  // On the line, 0.1 is midway between a and b, giving 5, and 0.6 is midway between b and c,
  // giving (10 + 50) / 2 = 30. Values beyond the ends hold the end clip. On the plane, (1, 1) lies
  // outside the triangle and takes the nearest point, the middle of the edge from b to c, again
  // 30.
  const struct {
    std::string states;
    Vec2 at;
    float x;
  } cases[] = {{line, {-1, 0}, 0},  {line, {0.1f, 0}, 5},  {line, {0.6f, 0}, 30}, {line, {9, 0}, 50},
               {plane, {0, 1}, 50}, {plane, {0.5f, 0}, 5}, {plane, {1, 1}, 30}};
  for (const auto& each : cases) {
    Animator& animator = Play(common + each.states);
    animator.SetNumber("X", each.at.x);
    animator.SetNumber("Y", each.at.y);
    app.RunFrames();
    EXPECT_NEAR(X(), each.x, 0.001f) << each.states << " at " << each.at.x << ", " << each.at.y;
  }
}

TEST_F(AnimatorTest, WrittenClipsMoveFieldsAndSwitchesWhichThenReturnToRest) {
  Play(R"(
states: {Show: {clip: show, then: Rest}, Rest: {}}
clips:
  show:
    linear: true
    Hand/rotation: {0: 0, 0.8: [0, 360, 0]}
    Hand/active: {0: true, 0.1: false}
    AnimatedLamp.glow: {0: 0, 0.8: 8}
    AnimatedLamp.colour: {0: "#000000", 0.8: [1, 0, 0, 0]}
)");
  // The expected values are those at 0.2 seconds, a quarter of the way to 0.8: a turn of 90
  // degrees, a glow of 2 out of 8, and alpha down from 1 to 0.75.
  app.RunFrames(9);
  const SceneObject& hand = app.Named("Hand");
  EXPECT_NEAR(hand.Forward().x, 1.0f, 0.001f);
  EXPECT_FALSE(hand.Active());
  EXPECT_NEAR(TheLamp().glow, 2.0f, 0.001f);
  EXPECT_NEAR(TheLamp().colour.a, 0.75f, 0.001f);
  // Rest has no clip, so what Show changed has to return to its earlier value.
  app.RunSeconds(1.0f);
  EXPECT_TRUE(hand.Active());
  EXPECT_EQ(TheLamp().colour, kWhite);
}

TEST_F(AnimatorTest, OneGraphPosesSeveralModelsButOnlyWhileTheyAreSeen) {
  for (const std::string model : {"animals/dog", "animals/deer"}) {
    SCOPED_TRACE(model);
    Play("states: {Run: {clip: run, loop: true, events: {0.5: {call: Note, with: 1}}}}", "model: " + model);
    SceneObject& animal = app.Named("A");
    const auto moves = [&] {
      const auto pose = [&] {
        std::vector<Quat> turns;
        for (const SceneObject* bone : animal.FindInChildren<SkinnedRenderer>()->bones)
          turns.push_back(bone->LocalRotation());
        return turns;
      };
      // Lets a change of position take effect before the first pose is recorded.
      app.RunFrames(2);
      const std::vector<Quat> before = pose();
      app.RunFrames(3);
      return pose() != before;
    };
    EXPECT_TRUE(moves());
    // Far behind the camera, which stands at z = -9 and looks towards the origin. The bones stop
    // there, but the events checked next have to go on.
    animal.SetPosition({0, 0, -500});
    EXPECT_FALSE(moves());
    TheLamp().marks.clear();
    EXPECT_TRUE(app.RunUntil([&] { return !TheLamp().marks.empty(); }));
    animal.SetPosition(kZero);
    EXPECT_TRUE(moves());
  }
}

// Extra comes first in the extending graph, yet play still starts in the base's Idle. Hit gains a
// tag and keeps the base's clip, so X still reaches -10.
TEST_F(AnimatorTest, AnExtendedGraphKeepsItsFirstState) {
  Assets::Supply("animators/test/base.yaml", kCreature);
  Animator& animator = Play("{extends: test/base, states: {Extra: {}, Hit: {tag: Ouch}}}");
  EXPECT_TRUE(animator.State().Is("Idle"));
  animator.Fire("Hit");
  app.RunSeconds(0.5f);
  EXPECT_EQ(animator.State().tag, "Ouch");
  EXPECT_EQ(X(), -10.0f);
}

TEST_F(AnimatorTest, FaultsAreReportedAndPlayGoesOn) {
  SceneLoader::Current().refuses_faults = false;
  const std::pair<const char*, const char*> cases[] = {
      {"fade: 1", "needs a state"},
      {"states: {A: {then: B}, B: {then: C}}", "unknown state \"C\""},
      {"states: {A: {exits: {to: A, when: Go}}}", "unknown parameter \"Go\""},
      {"{numbers: {N: 0}, states: {A: {}}, any: {to: A, when: N is 2}}", "expected a condition"},
      {"states: {A: {lop: true}}", "unknown key \"lop\""},
      {"{states: {A: {clip: a}}, clips: {a: {scale: {1: 1, 0: 2}}}}", "rising times"},
      {"{states: {A: {clip: a}}, clips: {a: {Foot/scale: 2}}}", "Foot"},
      {"{states: {A: {clip: a}}, clips: {a: {AnimatedLamp.marks: 2}}}", "marks"}};
  for (const auto& [graph, complaint] : cases) {
    Play(graph);
    app.RunFrames(5);
    // Exactly one error is allowed over the five frames, so a fault reported again on each frame
    // would fail.
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr(complaint))) << graph;
  }
}

}  // namespace
}  // namespace pipkin
