/*
 * Simulates bodies through whole seconds and checks where they end up and what their objects are
 * told. Scenes are loaded from text, Witness components record the contact and trigger calls, and
 * the app's clock drives the steps. The floor tests run on four builds of the same level floor, so
 * that seams and shape types can't change the outcome. The trigger tests at the end cover who is
 * told, in what order, and what happens when a hook destroys things.
 */
#include "platform/physics/physics_test.h"
#include "platform/physics/smooth_motion.h"

namespace pipkin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Bodies = PhysicsTest;
using BodyOnFloor = FloorTest;

// The capsule's centre is at half its height, so the body's origin is at the feet and a height of
// 0 means standing on the floor. The collider sits on a child, which is why others hear of "Shape"
// while the walker's own Witness hears of them. Without friction the speed that a test sets is not
// braked.
constexpr char kWalker[] = R"(
- name: Walker
  Body: {freeze_rotation: true}
  children: [{name: Shape, CapsuleCollider: {centre: [0, 0.9, 0], radius: 0.3, height: 1.8, friction: 0}}]
)";

TEST_P(BodyOnFloor, WalksLevelAndAtFullSpeedOverEverySeam) {
  Load(kWalker);
  LayFloor(GetParam());
  Body& body = The<Body>("Walker");
  float worst_height = 0.0f;
  The<Witness>("Walker").each_step = [&] {
    // Set anew in each step, with y left alone so that gravity and the floor still decide the
    // height. At 6 a second, 5 seconds make the 30 checked below.
    body.velocity = WithY(kForward * 6.0f, body.velocity.y);
    worst_height = std::max(worst_height, std::abs(body.Owner().Position().y));
  };
  app.RunSeconds(5.0f);
  EXPECT_LT(worst_height, 0.005f);
  EXPECT_THAT(body.Owner().Position(), IsNear(kForward * 30.0f, 0.2f));
}

TEST_P(BodyOnFloor, ACrateDroppedAskewComesToRestOnAFace) {
  Load("- {name: Crate, position: [0, 2, 0], rotation: [20, 10, 25], Body: , BoxCollider: }");
  LayFloor(GetParam());
  app.RunSeconds(5.0f);
  // A unit crate on a face has its centre at 0.5. Balanced on an edge it would be at 0.71.
  EXPECT_NEAR(app.Named("Crate").Position().y, 0.5f, 0.015f);
  EXPECT_THAT(The<Body>("Crate").velocity, IsNear(kZero, 0.02f));
}

INSTANTIATE_TEST_SUITE_P(, BodyOnFloor, testing::ValuesIn(kFloors));

TEST_F(Bodies, ContactsBeginStayAndEndForBothSides) {
  Load(kWalker);
  LayFloor(Floor::OneHugeBox);
  Witness& walker = The<Witness>("Walker");
  Witness& floor = The<Witness>("Floor");
  // Lifted so that it has to fall, and the landing is heard as one begin on either side. The
  // normal points towards whoever is told: up for the walker, down for the floor.
  app.Named("Walker").SetPosition(kUp);
  app.RunSeconds(1.0f);
  EXPECT_THAT(walker.Take(), ElementsAre("begin Floor"));
  EXPECT_THAT(floor.Take(), ElementsAre("begin Shape"));
  EXPECT_THAT(walker.normal, IsNear(kUp, 0.001f));
  EXPECT_THAT(floor.normal, IsNear(kDown, 0.001f));
  EXPECT_GT(walker.stays, 20);

  // The speed that rises exactly 1 against gravity. With 9.81 it is 4.43 and the top is reached
  // after 0.45 seconds, which is when the height is checked.
  The<Body>("Walker").velocity += kUp * std::sqrt(2.0f * -Physics::Gravity().y);
  app.RunSeconds(0.45f);
  EXPECT_THAT(walker.Take(), ElementsAre("end Floor"));
  EXPECT_NEAR(app.Named("Walker").Position().y, 1.0f, 0.06f);
}

TEST_F(Bodies, AFastBallStopsAtAThinWallUnlessTheyAreKeptApart) {
  Load(R"(
- {name: Ball, layer: 8, Body: {gravity: false}, SphereCollider: {radius: 0.05}}
- {name: Wall, position: [0, 0, 3.1], BoxCollider: {size: [4, 4, 0.02]}}
)");
  Body& ball = The<Body>("Ball");
  const auto shoot = [&] {
    ball.Owner().SetPosition(kZero);
    // Set again for each shot, as the wall has stopped the ball. A free ball flies 20 in half a
    // second, so any z under 4 means that it was stopped.
    ball.velocity = kForward * 40.0f;
    app.RunSeconds(0.5f);
    return ball.Owner().Position().z;
  };
  // The near face is at 3.1 - 0.01 = 3.09, and the ball's radius of 0.05 takes it to 3.04. In a
  // fiftieth of a second the ball covers 0.8, many times the wall's thickness, so looking for
  // overlaps alone could miss it.
  EXPECT_NEAR(shoot(), 3.04f, 0.005f);
  // True comes last to put the layers back together. The loop for the single pair of colliders
  // needs that.
  for (const bool meet : {false, true}) {
    Physics::SetLayersMeet(0, 8, meet);
    EXPECT_EQ(shoot() < 4.0f, meet);
  }
  for (const bool meet : {false, true}) {
    Physics::SetCollidersMeet(The<BoxCollider>("Wall"), The<SphereCollider>("Ball"), meet);
    EXPECT_EQ(shoot() < 4.0f, meet);
  }
}

TEST_F(Bodies, StartingOnTheSameSpotPushesThemApartWithoutFlingingThem) {
  Load(R"(
- {name: One, Body: {gravity: false}, SphereCollider: }
- {name: Other, Body: {gravity: false}, SphereCollider: }
)");
  app.RunSeconds(1.0f);
  // With the same centre there is no direction to push in, yet one must be found. They end one
  // diameter apart, and any speed left over from the push would carry them on.
  EXPECT_NEAR(Distance(app.Named("One").Position(), app.Named("Other").Position()), 1.0f, 0.01f);
}

TEST_F(Bodies, FrictionHoldsOnASlopeUntilItIsTakenAway) {
  Load(std::string(kWalker) +
       "- {name: Slope, position: [0, -0.6, 0], rotation: [20, 0, 0], BoxCollider: {size: [9, 1, 40]}}");
  // The slope's tangent is 0.36, so a friction of 0.6 can hold the walker. The first second lets
  // it settle before its place is noted.
  The<CapsuleCollider>("Shape").friction = 0.6f;
  app.RunSeconds(1.0f);
  const Vec3 rest = app.Named("Walker").Position();
  app.RunSeconds(2.0f);
  EXPECT_THAT(app.Named("Walker").Position(), IsNear(rest, 0.01f));
  // The change has to reach a body that is already at rest. The slope falls towards positive z, so
  // that is the way it slides.
  The<CapsuleCollider>("Shape").friction = 0.0f;
  app.RunSeconds(1.0f);
  EXPECT_GT(app.Named("Walker").Position().z, rest.z + 1.0f);
}

TEST_F(Bodies, AFreeBodyIsPushedAlongAndAKinematicOneIsNot) {
  Load(R"(
- {name: Pusher, Body: {gravity: false, freeze_rotation: true}, SphereCollider: }
- {name: Pushed, position: [0, 0, 2], Body: {gravity: false}, SphereCollider: }
)");
  The<Witness>("Pusher").each_step = [&] { The<Body>("Pusher").velocity = kForward * 4.0f; };
  app.RunSeconds(1.0f);
  // Made kinematic while still moving: it has to stop at once and exactly, whatever velocity it
  // had. The pusher then comes to rest one diameter behind it.
  The<Body>("Pushed").kinematic = true;
  const Vec3 stopped = app.Named("Pushed").Position();
  EXPECT_GT(stopped.z, 4.0f);
  app.RunSeconds(1.0f);
  EXPECT_EQ(app.Named("Pushed").Position(), stopped);
  EXPECT_THAT(app.Named("Pusher").Position(), IsNear(stopped + kBack, 0.02f));
}

TEST_F(Bodies, SmoothMotionGoesTheSameWayEachFrameAndYieldsToScripts) {
  Load("- {name: Ball, Body: {gravity: false}, SmoothMotion: }");
  SceneObject& ball = app.Named("Ball");
  The<Body>("Ball").velocity = kForward * 4.5f;
  app.RunFrames(3);
  for (int frame = 0; frame < 30; ++frame) {
    const float before = ball.Position().z;
    // A script turns the ball between frames, and the smoothing must neither undo this nor let it
    // disturb the position. Thirty turns of 1 degree have to add up to 30 at the end.
    ball.Turn(FromEuler(0.0f, 1.0f, 0.0f));
    app.RunFrames();
    // At 4.5 a second, 0.1 a frame is an even share at 45 frames a second, however the physics
    // steps fall between them.
    ASSERT_NEAR(ball.Position().z - before, 0.1f, 0.001f);
  }
  ball.SetPosition(kUp);
  app.RunFrames();
  // The ball must be at the new place at once, not on its way from the old one. The tolerance
  // leaves room for the frame's own travel.
  EXPECT_THAT(ball.Position(), IsNear(kUp, 0.2f));
  EXPECT_NEAR(ToEuler(ball.Rotation()).y, 30.0f, 0.01f);
}

using TriggerHooks = PhysicsTest;

TEST_F(TriggerHooks, NeedATriggerAndSomethingThatMoves) {
  const struct {
    const char* visitor;
    const char* host;
    bool raised;
  } cases[] = {
      {"Body: {gravity: false}, SphereCollider: ", "BoxCollider: {trigger: true}", true},
      {"CapsuleMover: ", "MeshCollider: {mesh: box, convex: true, trigger: true}", true},
      {"Body: {kinematic: true}, SphereCollider: {trigger: true}", "MeshCollider: {mesh: box}", true},
      {"Body: {kinematic: true}, BoxCollider: {trigger: true}", "BoxCollider: {trigger: true}", true},
      {"SphereCollider: {trigger: true}", "Body: {kinematic: true}, BoxCollider: ", true},
      {"SphereCollider: ", "BoxCollider: {trigger: true}", false},
      {"Body: {kinematic: true}, SphereCollider: ", "BoxCollider: ", false},
  };
  for (const auto& [visitor, host, raised] : cases) {
    SCOPED_TRACE(fmt::format("{} / {}", visitor, host));
    Load(fmt::format("- {{name: Visitor, position: [0, 0, 5], {}}}\n- {{name: Host, {}}}", visitor, host));
    Witness& witness = The<Witness>("Host");
    // Outside, inside, a little further inside, then out. For a unit box and a sphere of radius
    // 0.5 the limit is 1, so 0.8 and 0.7 overlap and 1.1 does not. The move within the overlap
    // must not count as a second entry.
    for (const float z : {5.0f, 0.8f, 0.7f, 1.1f}) {
      app.Named("Visitor").SetPosition(kForward * z);
      app.RunFrames(3);
    }
    EXPECT_EQ(witness.stays > 3, raised);
    EXPECT_EQ(witness.heard, (raised ? std::vector<std::string>{"enter Visitor", "exit Visitor"}
                                     : std::vector<std::string>()));
  }
}

TEST_F(TriggerHooks, ComeInSceneOrderAndSurviveWhatTheyDestroy) {
  Load(R"(
- {name: Player, CapsuleMover: }
- {name: A, SphereCollider: {trigger: true}}
- {name: B, SphereCollider: {trigger: true}}
- {name: C, SphereCollider: {trigger: true}}
- {name: D, position: [9, 0, 0], SphereCollider: {trigger: true}}
)");
  Witness& player = The<Witness>("Player");
  player.on_enter = [&](Collider& other) {
    if (other.Owner().name != "A") return;
    // Destroys the collider being reported and one still waiting its turn. B must then be skipped,
    // and neither gets an exit.
    other.Owner().DestroyNow();
    app.Named("B").DestroyNow();
  };
  app.RunFrames(3);
  EXPECT_THAT(player.Take(), ElementsAre("enter A", "enter C"));

  // Switching C off forgets the overlap without an exit, so switching it on again counts as a new
  // entry.
  app.Named("C").SetActive(false);
  app.RunFrames(3);
  EXPECT_THAT(player.Take(), IsEmpty());
  app.Named("C").SetActive(true);
  app.RunFrames(3);
  for (const float x : {9.0f, 0.0f}) {
    player.Owner().SetPosition(kRight * x);
    app.RunFrames(3);
  }
  EXPECT_THAT(player.Take(), ElementsAre("enter C", "exit C", "enter D", "exit D", "enter C"));
  Physics::SetLayersMeet(0, 0, false);
  app.RunFrames(3);
  // Unlike switching an object off, keeping the layers apart does end the overlap with an exit.
  EXPECT_THAT(player.Take(), ElementsAre("exit C"));
}

}  // namespace
}  // namespace pipkin
