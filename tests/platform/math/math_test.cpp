/*
 * Pins down the conventions that other code relies on: the handedness and order of rotations, the
 * results for degenerate input, and the exact rounding, curve and random values. The expected
 * values are worked out by hand, so a failure here means that a convention has changed.
 */
#include <gtest/gtest.h>

#include "platform/math/curve.h"
#include "platform/math/random.h"
#include "platform/math/vector.h"

namespace pipkin {
namespace {

TEST(Rotations, AreLeftHandedWithYawOutermost) {
  EXPECT_TRUE(AlmostEqual(FromEuler(0, 90, 0) * kForward, kRight));
  EXPECT_TRUE(AlmostEqual(FromEuler(90, 0, 0) * kForward, kDown));
  // Shows the order: pitch first takes up to forward, then yaw takes forward to right. With yaw
  // innermost, up would stay up through the yaw and end as forward.
  EXPECT_TRUE(AlmostEqual(FromEuler(90, 90, 0) * kUp, kRight));
  EXPECT_FLOAT_EQ(AngleAbout(kForward, kLeft, kUp), -90.0f);
  EXPECT_EQ(Quat(), kNoRotation);
}

TEST(Rotations, EulerAnglesComeBackBetween0And360) {
  // At a pitch of 90 yaw and roll turn about the same axis, so the last case expects the whole
  // turn back as yaw.
  const std::pair<Vec3, Vec3> cases[] = {
      {{-20, -90, 45}, {340, 270, 45}}, {{0, 360, 0}, {0, 0, 0}}, {{90, 30, 0}, {90, 30, 0}}};
  for (const auto& [given, read] : cases)
    EXPECT_LT(Distance(ToEuler(FromEuler(given)), read), 0.05f) << given.x;
}

TEST(Rotations, DegenerateDirectionsAreDefined) {
  EXPECT_EQ(Normalised(Vec3(0.00001f, 0, 0)), kZero);
  EXPECT_EQ(Facing(kZero), kNoRotation);
  // Straight up or down leaves the roll open, and a half turn leaves its axis open. A valid
  // rotation must come out all the same.
  for (const Vec3& direction : {kUp, kDown, kBack, Normalised(Vec3(1, 2, -3))}) {
    EXPECT_TRUE(AlmostEqual(Facing(direction) * kForward, direction));
    EXPECT_TRUE(AlmostEqual(TurnBetween(direction, -direction) * direction, -direction));
  }
}

TEST(Scalars, RoundClampAndConvertWithoutSurprises) {
  // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(3.5f), 4);
  // The limits are crossed here, and the lower one wins.
  EXPECT_EQ(Clamp(1, 5, 3), 5);
  EXPECT_EQ(Lerp(2.0f, 4.0f, 7.0f), 4.0f);
  EXPECT_EQ(Truncate(kInfinity), std::numeric_limits<int>::min());
}

TEST(Scalars, ASpringTakesTheShortWayAndNeverOvershoots) {
  float angle = 350.0f;
  float velocity = 0.0f;
  for (int frame = 0; frame < 60; ++frame) {
    angle = SpringTowardAngle(angle, 10.0f, velocity, 0.12f, 1.0f / 45.0f);
    ASSERT_LE(angle, 370.001f);
  }
  // From 350 the short way to 10 is 20 degrees upwards. The angle is left at 370, not wrapped.
  EXPECT_NEAR(angle, 370.0f, 0.01f);
}

TEST(Curves, WeightsPullTheHandles) {
  EXPECT_FLOAT_EQ(Curve::Line(1, 2, 3, 6).At(1.5f), 3.0f);
  EXPECT_EQ(Curve::Line(1, 2, 3, 6).At(9.0f), 6.0f);
  // Handles of no length make a straight line whatever the slopes.
  Curve curve{{{0, 0, 0, 9, 0, 0, Curve::Weighting::Out}, {1, 1, 9, 0, 0, 0, Curve::Weighting::In}}};
  EXPECT_NEAR(curve.At(0.25f), 0.25f, 1e-5f);
  curve.keys[0].weighting = curve.keys[1].weighting = Curve::Weighting::None;
  // With full handles the slopes of 9 count: 9 * (0.140625 - 0.046875) + 0.15625 = 1.
  EXPECT_FLOAT_EQ(curve.At(0.25f), 1.0f);
}

TEST(RandomDraws, RepeatFromASavedStateAndKeepToTheirRange) {
  RandomGenerator generator(0);
  EXPECT_EQ(generator.Bits(), 0xe220a839u);  // Saved islands depend on this stream.
  RandomGenerator saved = generator;
  EXPECT_EQ(generator.Float(), saved.Float());
  EXPECT_EQ(generator.Int(4, 4), 4);

  std::map<int, int> seen;
  int negative = 0;
  for (int draw = 0; draw < 3000; ++draw) {
    // The upper end is left out, so only -1, 0 and 1 come up, about 1000 times each. An empty
    // range such as 4 to 4 gives its lower end.
    ++seen[generator.Int(-1, 2)];
    // This span is too wide for a signed int. An overflow would upset the even split of signs.
    negative += generator.Int(INT32_MIN, INT32_MAX) < 0;
  }
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_NEAR(seen[1], 1000, 100);
  EXPECT_NEAR(negative, 1500, 120);
}

}  // namespace
}  // namespace pipkin
