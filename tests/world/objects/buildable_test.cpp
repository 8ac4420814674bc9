/*
 * Checks how an object is placed by hand, from snapping and floor tests to the finished building.
 * The fixture enters a scene with a stool and one obstacle or surface for each kind of refusal. A
 * test calls StartBuild to turn the stool into a ghost, moves it and asks whether it may be built
 * there; one goes on to FinishBuild. Tests that depend on the tint or on gamepad placement run
 * frames first, as both are updated over time.
 */
#include "world/objects/buildable.h"

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "world/objects/construction.h"
#include "world/objects/destructible.h"
#include "world/objects/selectable.h"
#include "world/player/player_controls.h"
#include "world/support/stocked_world.h"

namespace pipkin::Thornmere {
namespace {

class BuildableTest : public StockedWorld {
 protected:
  BuildableTest() {
    Enter(R"(
- name: Stool
  template: test/stool
  position: [0, 0, -5]
  MeshRenderer: {mesh: sphere, materials: [{colors: {_Color: [0, 0.5, 1, 1]}}, ~]}
  Destructible: {loots: [world/Items/wood]}
- {name: Trunk, position: [5, 0, 0], BoxCollider: {size: [1, 4, 1]}}
- {name: Puddle, position: [-5, 0, 0], BoxCollider: {trigger: true}}
- {name: Mat, layer: Water, position: [0, 0, 5], BoxCollider: {size: [2, 0.2, 2]}}
- {name: Slab, layer: Floor, position: [10, 0.9, 10], BoxCollider: {size: [2, 0.2, 2]}})");
  }

  Buildable& Stool() { return Get<Buildable>("Stool"); }
};

TEST_F(BuildableTest, SnapsToTheGridWithHalvesGoingToEven) {
  // Halves go to the even neighbour, so 2.5 becomes 2 and -3.5 becomes -4, while the height is
  // left alone.
  EXPECT_EQ(Stool().FindGridPosition({2.5f, 0.3f, -3.5f}), Vec3(2, 0.3f, -4));
  // Yaw goes to the nearest quarter turn and the pitch of 10 is kept: -100 becomes -90, which is
  // 270, and 340 becomes a full turn.
  for (const auto& [yaw, snapped] :
       {std::pair(44.0f, 0.0f), {46.0f, 90.0f}, {-100.0f, 270.0f}, {340.0f, 0.0f}}) {
    EXPECT_LT(AngleBetween(Stool().FindGridRotation(FromEuler(10, yaw, 0)), FromEuler(10, snapped, 0)), 0.1f)
        << yaw;
  }
  Stool().grid_size = 0.05f;
  // Multiples of 0.05 would be 2.5 or 2.55, so an unchanged 2.52 shows that so fine a grid does
  // not snap at all.
  EXPECT_EQ(Stool().FindGridPosition({2.52f, 0, 0}).x, 2.52f);
}

TEST_F(BuildableTest, StandsOnlyOnFreeFloor) {
  const struct {
    const char* where;
    Vec3 pos;
    bool allowed, allowed_if_flat;
  } cases[] = {
      {"open ground", {0, 0, -8}, true, true},          {"beside the player", {0.6f, 0, 0.6f}, true, true},
      {"against a trunk", {5.8f, 0, 0}, false, false},  {"in a trigger", {-5, 0, 0}, false, false},
      {"on what is no floor", {0, 0, 5}, false, false}, {"in the air", {0, 1, -8}, false, false},
      {"under a slab", {10, 0, 10}, true, true},        {"over the slab's edge", {11.2f, 0, 10}, true, false},
  };
  Stool().StartBuild(Player());
  for (const auto& c : cases) {
    Stool().SetBuildPositionTemporary(c.pos);
    Stool().build_flat_floor = false;
    EXPECT_EQ(Stool().CheckIfCanBuild(), c.allowed) << c.where;
    // The same spot is asked about twice. Only the slab's edge differs: the slab ends at x = 11,
    // so a stool at 11.2 has uneven ground beneath it.
    Stool().build_flat_floor = true;
    EXPECT_EQ(Stool().CheckIfCanBuild(), c.allowed_if_flat) << c.where;
  }
  // The last position was given with y = 0, so the stool has been lifted to the slab's top, 0.9 +
  // 0.1.
  EXPECT_NEAR(PositionOf("Stool").y, 1.0f, 0.001f);
}

TEST_F(BuildableTest, AGhostIsTintedAndIntangibleUntilItIsFinished) {
  const auto& renderer = Get<MeshRenderer>("Stool");
  // Remembered before the ghost gets its own material, to prove that this one is neither altered
  // nor lost.
  const Material* shared = renderer.SharedMaterial();
  Stool().StartBuild(Player());
  EXPECT_FALSE(renderer.Enabled());
  EXPECT_TRUE(Get<Collider>("Stool").trigger);
  EXPECT_FALSE(Stool().GetSelectable()->CanBeClicked());

  Stool().SetBuildPosition({5, 0, 0});
  RunFrames();
  // Red, because the trunk stands at this spot; on free ground the stool shows its own colour at
  // half opacity.
  EXPECT_EQ(renderer.SharedMaterial()->GetColor("_Color"), (Color{0.9f, 0, 0, 0.5f}));
  Stool().SetBuildPosition({8, 0, 0});
  RunFrames();
  EXPECT_EQ(renderer.SharedMaterial()->GetColor("_Color"), (Color{0, 0.5f, 1, 0.5f}));
  // The second material slot was authored empty, and tinting has to leave it so.
  EXPECT_EQ(renderer.SharedMaterial(1), nullptr);
  EXPECT_EQ(shared->GetColor("_Color").a, 1.0f);

  Stool().FinishBuild();
  EXPECT_EQ(renderer.SharedMaterial(), shared);
  EXPECT_FALSE(Get<Collider>("Stool").trigger);
  EXPECT_EQ(Get<Construction>("Stool").SaveData()->pos.x, 8.0f);
}

TEST_F(BuildableTest, AGamepadCarriesItAheadAndCannotBuildThroughAWall) {
  PlayerControls::Get()->gamepad_controls = true;
  Stool().StartBuild(Player());
  Stool().RotateManually(90.0f);
  RunFrames();
  // With a gamepad the ghost is held 2 units ahead of the player, without any pointer.
  EXPECT_THAT(PositionOf("Stool"), IsNear(Vec3(0, 0, 2), 0.001f));
  EXPECT_THAT(Named("Stool").Forward(), IsNear(kRight, 0.001f));
  EXPECT_TRUE(Stool().CheckIfAccessible());
  // Puts the trunk halfway between the player and the stool, which blocks access.
  Named("Trunk").SetPosition({0, 0, 1});
  EXPECT_FALSE(Stool().CheckIfAccessible());
}

TEST_F(BuildableTest, FallsApartWhenItsFloorIsGone) {
  Stool().auto_destroy = true;
  Named("Stool").SetPosition({10, 1, 10});
  // Long enough for the floor check to run while the slab is still there, so the later collapse is
  // due to its removal.
  RunSeconds(1.0f);
  ASSERT_TRUE(Exists("Stool"));
  Named("Slab").Destroy();
  RunSeconds(0.6f);
  EXPECT_FALSE(Exists("Stool"));
  EXPECT_EQ(OnGround("wood"), 1);
}

}  // namespace
}  // namespace pipkin::Thornmere
