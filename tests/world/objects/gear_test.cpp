/*
 * Puts traps, projectiles, ladders and equipped models into small scenes and checks how they act
 * on what is around them. Scenes are written as text, objects are fetched by name, and a test then
 * moves them or sets their fields before letting frames or seconds pass. The waits matter, since
 * arming, flight and following a target take effect only as time runs. Several tests end by
 * checking that the object has removed itself.
 */
#include "world/creatures/character.h"
#include "world/objects/construction.h"
#include "world/objects/destructible.h"
#include "world/objects/equip_item.h"
#include "world/objects/ladder.h"
#include "world/objects/projectile.h"
#include "world/objects/trap.h"
#include "world/support/stocked_world.h"

namespace pipkin::Thornmere {
namespace {

using GearTest = StockedWorld;

// The text ends without a line break, so a scene added after it has to begin with one.
constexpr char kArrow[] = R"(
- {name: Arrow, position: [10, 1, 0], Body: {kinematic: true}, SphereCollider: {radius: 0.2, trigger: true}, Projectile: {damage: 7}})";

TEST_F(GearTest, ATrapSpringsOnItsPreyOnceArmedUntilItIsWornOut) {
  Enter(R"(
- {name: Prey, template: test/hen, position: [9, 0, 0], Selectable: {groups: [world/Groups/prey]}}
- {name: Other, template: test/hen, position: [12, 0, 0]})");
  const Ref<Trap> trap = Construction::Create(ConstructionData::Get("trap"), {5, 0, 0})->Sibling<Trap>();
  // Puts the named animal on the trap for two frames, takes it home again and returns the health
  // it lost. Going home matters, because the next call needs a fresh arrival.
  const auto damage_to = [&](const char* name) {
    const int hp = Get<Destructible>(name).hp;
    const Vec3 home = PositionOf(name);
    Named(name).SetPosition({5, 0, 0});
    RunFrames(2);
    Named(name).SetPosition(home);
    RunFrames(2);
    return hp - Get<Destructible>(name).hp;
  };
  EXPECT_EQ(damage_to("Prey"), 0) << "still arming";
  RunSeconds(2.0f);
  EXPECT_EQ(damage_to("Other"), 0);
  EXPECT_EQ(damage_to("Prey"), 30);
  EXPECT_EQ(damage_to("Prey"), 0) << "sprung";
  trap->Activate();
  EXPECT_EQ(damage_to("Prey"), 0) << "arming again";
  RunSeconds(2.0f);
  EXPECT_EQ(damage_to("Prey"), 30);
  // The second catch wears the trap out, and the Ref turns false once its object is gone.
  EXPECT_FALSE(trap);
}

TEST_F(GearTest, AShotPassesWhatIsMeleeOnlyAndHurtsJustOneOfTwoItMeetsTogether) {
  Enter(kArrow + std::string(R"(
- {name: Tree, position: [10, 1, 2], BoxCollider: {}, Destructible: {}}
- {name: Left, position: [9.5, 1, 5], BoxCollider: {}, Destructible: {attack_melee_only: false}}
- {name: Right, position: [10.5, 1, 5], BoxCollider: {}, Destructible: {attack_melee_only: false}})"));
  // Left and Right sit on either side of the flight line at x = 10, so the arrow meets both
  // together. One hit of 7 leaves 200 - 7 = 193 between them, while two would leave 186. Tree
  // keeps the default melee setting and lets the arrow through.
  Get<Projectile>("Arrow").dir = kForward;
  Get<Projectile>("Arrow").shooter = &Player();
  RunSeconds(0.6f);
  EXPECT_FALSE(Exists("Arrow"));
  EXPECT_EQ(Get<Destructible>("Tree").hp, 100);
  EXPECT_EQ(Get<Destructible>("Left").hp + Get<Destructible>("Right").hp, 193);
}

TEST_F(GearTest, ACurvedShotTurnsLevelThenSinksAndExpires) {
  Enter(kArrow);
  Get<Projectile>("Arrow").dir = kForward;
  Get<Projectile>("Arrow").SetInitialCurve(kRight, 10.0f);
  RunSeconds(1.2f);
  EXPECT_THAT(PositionOf("Arrow"), IsNear(Vec3(16.1f, 1.0f, 5.9f), 0.3f));
  // The height is compared exactly, because the turn must not change it at all. Sinking begins
  // later and brings the arrow near the ground by 2.25 seconds.
  EXPECT_EQ(PositionOf("Arrow").y, 1.0f);
  RunSeconds(1.05f);
  EXPECT_NEAR(PositionOf("Arrow").y, 0.0f, 0.1f);
  RunSeconds(8.0f);
  EXPECT_FALSE(Exists("Arrow"));
}

TEST_F(GearTest, ALadderKnowsWhichSideIsAgainstAWall) {
  Enter(R"(
- {name: Ladder, template: test/thing, position: [5, 0, 0], rotation: [0, 90, 0], BoxCollider: {size: [1, 4, 0.2]}, Ladder: {}}
- {position: [6, 0, 0], BoxCollider: {size: [1, 4, 4]}})");
  // Turned by 90 degrees, the ladder is thin along x and its right side looks at the wall, which
  // begins at x = 5.5.
  const auto& ladder = Get<Ladder>("Ladder");
  EXPECT_TRUE(ladder.IsSideBlocked(kRight));
  EXPECT_FALSE(ladder.IsSideBlocked(kLeft));
  // Only the offset across the ladder is kept: 3 - 5 = -2 along x, with the height and the 7 along
  // z dropped.
  EXPECT_THAT(ladder.GetOffsetDir({3, 1, 7}), IsNear(Vec3(-2, 0, 0), 0.001f));
}

TEST_F(GearTest, AnEquippedModelFollowsItsPointsAndEndsWithThem) {
  Enter(R"(
- {name: Hand, position: [1, 2, 3], EquipAttach: {scale: 2}}
- {name: OtherHand, position: [-1, 2, 3], EquipAttach: {}}
- {name: Bow, active: false, scale: 1.5, EquipItem: {child_left: Grip}, children: [{name: Grip}]})");
  // The bow starts inactive so that both targets are set before it first runs.
  Get<EquipItem>("Bow").target = &Get<EquipAttach>("Hand");
  Get<EquipItem>("Bow").target_left = &Get<EquipAttach>("OtherHand");
  Named("Bow").SetActive(true);
  RunFrames(2);
  // The bow's own scale of 1.5 times the hand's 2 gives 3.
  EXPECT_EQ(Named("Bow").LocalScale(), Vec3(3));
  EXPECT_THAT(PositionOf("Bow"), IsNear(Vec3(1, 2, 3), 0.001f));
  EXPECT_THAT(PositionOf("Grip"), IsNear(Vec3(-1, 2, 3), 0.001f));
  Named("Hand").Destroy();
  RunFrames(2);
  EXPECT_FALSE(Exists("Bow"));
}

}  // namespace
}  // namespace pipkin::Thornmere
