/*
 * Builds a walkable surface from a small yard and checks both the paths found on it and an agent
 * that follows one. The yard mixes static solids, which must block, with a trigger and a loose
 * box, which must not. Paths are judged by their status, their end corners and whether they are
 * straight, and the agent by its distance, its speed and what it touches.
 */
#include "platform/navigation/navigation.h"

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/physics_test.h"

namespace pipkin {
namespace {

using Status = NavPath::Status;
using Paths = PhysicsTest;

// The surface comes first, and must still see the ground. The wall runs along x from -10 to 10.
constexpr char kYard[] = R"(
- {name: Surface, NavSurface: }
- {static: true, position: [0, -0.5, 0], BoxCollider: {size: [60, 1, 60]}}
- {static: true, position: [40, -0.5, 0], scale: [10, 1, 10], MeshCollider: {mesh: box, convex: true}}
- {name: Wall, static: true, BoxCollider: {size: [20, 4, 1]}}
- {static: true, position: [-20, 0, 0], CapsuleCollider: {radius: 1, height: 8}}
- {static: true, position: [0, 0, 12], BoxCollider: {size: 4, trigger: true}}
- {position: [5, 0, 12], BoxCollider: {size: 4}}
- {name: Hare, position: [0, 0, -5], NavAgent: {speed: 4}}
)";

TEST_F(Paths, GoRoundStaticSolidsAndSayHowFarTheyGet) {
  Load(kYard);
  const struct {
    Vec3 from;
    Vec3 to;
    Status status;
    bool straight;
  } cases[] = {
      {{-25, 1, 10}, {25, 0, 13}, Status::Complete, true},  {{0, 0, -5}, {0, 0, 5}, Status::Complete, false},
      {{-20, 0, -5}, {-20, 0, 5}, Status::Complete, false}, {{0, 0, -5}, {40, 0, 0}, Status::Partial, false},
      {{0, 0, -5}, {0, 0, 90}, Status::Invalid, false},
  };
  // The first path runs straight through the trigger and the loose box. The goal at x = 40 is 10
  // beyond the edge of the ground at 30, so the path stops short of it, hence the tolerance of 12.
  // At z = 90 there is no path and no corner.
  for (const auto& [from, to, status, straight] : cases) {
    SCOPED_TRACE(fmt::format("to {}, {}", to.x, to.z));
    const NavPath path = Navigation::FindPath(from, to);
    ASSERT_EQ(path.status, status);
    ASSERT_EQ(path.corners.empty(), status == Status::Invalid);
    if (status == Status::Invalid) continue;
    EXPECT_THAT(path.corners.front(), IsNear(Flat(from), 0.25f));
    EXPECT_THAT(path.corners.back(), IsNear(to, status == Status::Complete ? 0.25f : 12.0f));
    if (status == Status::Partial) continue;
    EXPECT_EQ(path.corners.size() == 2, straight);
  }

  app.Named("Wall").SetActive(false);
  // The surface is built again by hand after the wall has gone, and the way is then direct: just a
  // start and an end.
  The<NavSurface>("Surface").Build();
  EXPECT_EQ(Navigation::FindPath({0, 0, -5}, {0, 0, 5}).corners.size(), 2u);
}

TEST_F(Paths, AreInvalidWithoutGround) {
  for (const char* scene : {"- {name: Hare, NavAgent: }", "- {name: Hare, NavAgent: , NavSurface: }"}) {
    // Loaded first so that a leftover of the yard's surface would show up as a path in the next
    // scene, which has no ground.
    Load(kYard);
    Load(scene);
    EXPECT_EQ(Navigation::FindPath(kZero, kForward).status, Status::Invalid);
    EXPECT_FALSE(The<NavAgent>("Hare").OnMesh());
    EXPECT_FALSE(The<NavAgent>("Hare").SetDestination(kForward));
  }
}

TEST_F(Paths, AnAgentWalksRoundTheWallOnTheGroundAndArrives) {
  Load(kYard);
  NavAgent& hare = The<NavAgent>("Hare");
  const Vec3 goal(0.0f, 0.0f, 5.0f);
  ASSERT_TRUE(hare.SetDestination(goal));
  const float whole_way = hare.RemainingDistance();
  // Two legs of about 11 round the end of the wall, plus its thickness, come to 23. Keeping clear
  // of the corners adds the rest.
  EXPECT_NEAR(whole_way, 25.0f, 1.5f);

  hare.halted = true;
  app.RunSeconds(0.5f);
  // Halting keeps the path, so the distance left must be exactly the same.
  EXPECT_EQ(hare.RemainingDistance(), whole_way);
  hare.halted = false;
  app.RunSeconds(2.0f);
  EXPECT_THAT(hare.Velocity(), IsNear(hare.Owner().Forward() * 4.0f, 0.05f));
  EXPECT_TRUE(app.RunUntil([&] {
    // Checked again and again along the way. The sphere sits 1 above the feet and reaches down to
    // 0.8, so it finds both a cut through the wall and a deep sinking into the ground.
    EXPECT_EQ(Physics::InSphere(hare.Owner().Position() + kUp, 0.2f).size(), 0u);
    return hare.RemainingDistance() <= hare.stopping_distance;
  }));
  EXPECT_THAT(hare.Owner().Position(), IsNear(goal, 0.01f));
}

}  // namespace
}  // namespace pipkin
