/*
 * Drives a CapsuleMover by direct Move calls and checks where it stands, whether it is grounded
 * and what it reports hitting. SetUpWith has to come first in a test: it loads the runner with its
 * obstacles, lays the floor and fetches the pointers. The tests run on all four kinds of floor,
 * which must give the same results.
 */
#include "platform/physics/physics_test.h"

namespace pipkin {
namespace {

using testing::Contains;
using testing::Not;

// Run adds this small downward push to each step, so that a runner on level ground keeps meeting
// the floor.
constexpr float kPush = 0.008f;

class Mover : public FloorTest {
 protected:
  // The runner's origin is at the floor.
  void SetUpWith(const std::string& others) {
    // The capsule's bottom is at 0.95 - 0.9 = 0.05, a gap that the mover keeps from what it
    // touches. This puts the origin itself on the floor.
    Load("- {name: Runner, CapsuleMover: {centre: [0, 0.95, 0], radius: 0.3, height: 1.8}}\n" + others);
    LayFloor(GetParam());
    app.RunFrames();
    // Fetched anew on each call, because a test may set up several scenes in turn.
    mover = &The<CapsuleMover>("Runner");
    witness = &The<Witness>("Runner");
  }
  void Run(int steps, const Vec3& stride) {
    for (int step = 0; step < steps; ++step) mover->Move(stride + kDown * kPush);
  }
  Vec3 Place() const { return mover->Owner().Position(); }

  CapsuleMover* mover = nullptr;
  Witness* witness = nullptr;
};

TEST_P(Mover, StaysGroundedAtFullSpeedAndLeavesTheGroundInAJump) {
  SetUpWith("");
  for (int step = 0; step < 100; ++step) {
    Run(1, kForward * 0.37f);
    ASSERT_TRUE(mover->Grounded()) << step;
    // The velocity comes from the way actually made: the push of 0.008 that the floor absorbs
    // would exceed this tolerance.
    ASSERT_THAT(mover->Velocity() * Clock::FrameTime(), IsNear(kForward * 0.37f, 0.003f)) << step;
  }
  Run(1, kUp * 0.2f);
  Run(1, kZero);
  EXPECT_FALSE(mover->Grounded());
  // One huge move must still stop at the floor.
  mover->Move(kDown * 50.0f);
  EXPECT_TRUE(mover->Grounded());
  EXPECT_THAT(Place(), IsNear(kForward * 37.0f, 0.02f));
}

TEST_P(Mover, ClimbsOnlyLowStepsAndGentleSlopes) {
  const std::pair<const char*, bool> cases[] = {
      {"BoxCollider: {centre: [0, 0, 3], size: [4, 0.5, 6]}", true},
      {"BoxCollider: {centre: [0, 0, 3], size: [4, 0.8, 6]}", false},
      {"rotation: [-35, 0, 0], BoxCollider: {centre: [0, -0.5, 0], size: [4, 1, 20]}", true},
      {"rotation: [-55, 0, 0], BoxCollider: {centre: [0, -0.5, 0], size: [4, 1, 20]}", false},
  };
  for (const auto& [obstacle, climbs] : cases) {
    for (const float stride : {0.04f, 0.4f}) {
      SCOPED_TRACE(fmt::format("{} at {}", obstacle, stride));
      SetUpWith(fmt::format("- {{position: [0, 0, 2], {}}}", obstacle));
      // The way is 4 whether taken in 100 short strides or 10 long ones. The obstacles begin at z
      // = 2, and the low box has its top at 0.25, the high one at 0.4.
      Run(RoundToInt(4.0f / stride), kForward * stride);
      EXPECT_TRUE(mover->Grounded());
      EXPECT_NEAR(Place().z, climbs ? 4.0f : 1.75f, 0.15f);
      EXPECT_EQ(Place().y > 0.2f, climbs);
    }
  }
}

TEST_P(Mover, SlidesAlongAWallAndDucksUnderABar) {
  SetUpWith(R"(
- {name: Wall, position: [1.5, 0, 0], BoxCollider: {size: [1, 8, 30]}}
- {name: Bar, position: [0, 1.5, 6], BoxCollider: {size: [4, 1, 1]}}
)");
  Run(20, {0.1f, 0.0f, 0.2f});
  // The wall's face is at x = 1, less the radius of 0.3 and the gap of 0.05. Sliding costs nothing
  // along z: 20 * 0.2 = 4.
  EXPECT_THAT(Place(), IsNear(Vec3(0.65f, 0.0f, 4.0f), 0.01f));
  EXPECT_THAT(witness->Take(), Contains("hit Wall"));

  // The height shrinks before the centre drops. The other way round, the tall capsule would reach
  // 0.45 into the floor for a moment. Its top is then at 0.85, under the bar's 1.
  mover->SetHeight(0.8f);
  mover->SetCentre(kUp * 0.45f);
  Run(20, kForward * 0.2f);
  EXPECT_NEAR(Place().z, 8.0f, 0.01f);
  EXPECT_THAT(witness->Take(), Not(Contains("hit Bar")));
}

TEST_P(Mover, GetsOutOfTheFloorAndOfWhatDrivesIntoIt) {
  SetUpWith("- {name: Car, position: [0, 1, 9], BoxCollider: {size: 2}}");
  mover->Owner().SetPosition(kDown * 0.4f);
  Run(1, kZero);
  EXPECT_THAT(Place(), IsNear(kZero, 0.01f));
  EXPECT_TRUE(mover->Grounded());

  app.Named("Car").SetPosition({0.0f, 1.0f, 1.1f});
  Run(1, kZero);
  EXPECT_THAT(witness->Take(), Contains("hit Car"));
  // The car's near face is at 0.1, and the runner needs 0.35 in front of it, which leaves -0.25.
  EXPECT_THAT(Place(), IsNear(kBack * 0.25f, 0.01f));
}

INSTANTIATE_TEST_SUITE_P(, Mover, testing::ValuesIn(kFloors));

}  // namespace
}  // namespace pipkin
