/*
 * Drives a hen through walking, obstacles, slopes, following, fleeing and fighting, and judges it
 * by where it ends up. EnterWithHen builds a scene around it, with extra character settings and
 * extra objects as text. Orders such as MoveTo and Attack only set a goal; the movement happens
 * while simulated time runs.
 */
#include "world/creatures/character.h"

#include "world/objects/destructible.h"
#include "world/objects/selectable.h"
#include "world/support/stocked_world.h"

namespace pipkin::Thornmere {
namespace {

class CharacterTest : public StockedWorld {
 protected:
  // Spans x from 8.5 to 11.5 and z from 4.5 to 5.5, right across the straight way from the hen to
  // (10, 0, 10).
  static constexpr char kWall[] = "- {static: true, position: [10, 1, 5], BoxCollider: {size: [3, 2, 1]}}\n";

  // It stands at (10, 0, 0).
  Character& EnterWithHen(const std::string& settings = "", const std::string& others = "") {
    // The doubled braces come out single. The settings land inside the Character's own braces,
    // while the other objects follow as further entries of the scene's list. The returned
    // reference lasts only until the scene is left.
    Enter(
        fmt::format("- {{name: Hen, template: test/hen, position: [10, 0, 0], UniqueID: {{unique_id: hen}}, "
                    "Character: {{{}}}}}\n{}",
                    settings, others));
    return Get<Character>("Hen");
  }
  Vec3 Where() const { return PositionOf("Hen"); }
};

TEST_F(CharacterTest, WalksToAPointFacingItsWayAndResumesThereAfterASave) {
  Character& hen = EnterWithHen();
  hen.MoveTo({16, 0, 0});
  RunSeconds(1.0f);
  EXPECT_NEAR(hen.GetMove().x, 2.0f, 0.05f);
  // Six units at 2 a second take about three seconds, so this limit leaves room to spare.
  ASSERT_TRUE(RunUntil([&] { return !hen.IsTryMoving(); }, 4.0f));
  // The old hen does not outlive this, so the checks below look it up by name again.
  SaveAndReturn();
  RunSeconds(0.5f);
  EXPECT_THAT(Where(), IsNear(Vec3(16, 0, 0), 0.3f));
  EXPECT_THAT(Named("Hen").Forward(), IsNear(kRight, 0.02f));
}

TEST_F(CharacterTest, StandsStillWhilePausedOrAsleep) {
  Character& hen = EnterWithHen();
  const auto drift_after = [&](const std::function<void()>& interruption) {
    hen.MoveTo({50, 0, 0});
    // The hen must already be moving, or standing still afterwards would prove nothing.
    RunSeconds(0.5f);
    interruption();
    const Vec3 before = Where();
    RunSeconds(0.5f);
    return Distance(before, Where());
  };
  EXPECT_EQ(drift_after([] { TheGame::Get()->Pause(); }), 0.0f);
  TheGame::Get()->Unpause();
  EXPECT_EQ(drift_after([&] { hen.GetSelectable()->SetActive(false); }), 0.0f);
}

TEST_F(CharacterTest, GetsRoundAWallByFeelOrByPathAndOtherwiseKnowsItIsStuck) {
  const struct {
    const char* settings;
    bool arrives;
  } cases[] = {{"", true}, {"use_navmesh: true", true}, {"avoid_obstacles: false", false}};
  for (const auto& c : cases) {
    // Drops the live game, so that the hen does not begin where the previous case left it.
    PlayerData::Unload();
    Character& hen = EnterWithHen(c.settings, kWall + std::string("- {NavSurface: {}}"));
    RunSeconds(0.6f);
    hen.MoveTo({10, 0, 10});
    EXPECT_EQ(RunUntil([&] { return Distance(Where(), Vec3(10, 0, 10)) < 0.5f; }, 12.0f), c.arrives)
        << c.settings;
    EXPECT_EQ(hen.IsStuck(), !c.arrives) << c.settings;
  }
}

TEST_F(CharacterTest, VeersAwayFromAWallThatOnlyTheTipOfAFeelerTouches) {
  // The wall runs alongside the path, its near face at x = 6.1, so without steering the hen would
  // simply keep to x = 10.
  Character& hen = EnterWithHen("", "- {position: [6, 1, 10], BoxCollider: {size: [0.2, 2, 30]}}");
  hen.GetDestructible()->hit_range = 3.0f;
  hen.MoveTo({10, 0, 20});
  RunSeconds(2.0f);
  EXPECT_GT(Where().x, 10.1f);
}

TEST_F(CharacterTest, ClimbsOnlyGentleSlopes) {
  for (const auto& [pitch, climbs] : {std::pair(30, true), {55, false}}) {
    PlayerData::Unload();
    // With avoidance off, the hen cannot walk round the ramp, and the slope alone decides.
    Character& hen = EnterWithHen("avoid_obstacles: false",
                                  fmt::format("- {{layer: Floor, position: [10, -0.1, 2], rotation: [-{}, 0, "
                                              "0], BoxCollider: {{size: [9, 0.2, 20]}}}}",
                                              pitch));
    hen.MoveTo({10, 0, 20});
    RunSeconds(4.0f);
    EXPECT_EQ(Where().y > 1.5f, climbs) << pitch << " degrees, height " << Where().y;
  }
}

TEST_F(CharacterTest, FollowsToADistanceAndFleesWithoutEnd) {
  Character& hen = EnterWithHen();
  hen.Follow(&Player().Owner());
  RunSeconds(6.0f);
  // It halts about 2.9 units short of the player but keeps its target, ready to follow again.
  EXPECT_NEAR(Where().x, 2.9f, 0.2f);
  EXPECT_TRUE(hen.HasTarget());

  hen.Escape(nullptr);
  EXPECT_FALSE(hen.IsTryMoving());
  hen.Escape(&Player().Owner());
  RunSeconds(6.0f);
  // Six seconds at 2 a second add about 12 units to the 2.9 where it stood.
  EXPECT_GT(Where().x, 14.0f);
}

TEST_F(CharacterTest, StrikesEveryFourSecondsMissesWhatDodgesAndStopsAtTheKill) {
  Character& hen =
      EnterWithHen("attack_enabled: true",
                   "- {name: Post, template: test/solid, position: [14, 0, 0], Destructible: {hp: 30}}");
  const Ref<Destructible> post = &Get<Destructible>("Post");
  // An order to attack itself is refused.
  hen.Attack(hen.GetDestructible());
  EXPECT_FALSE(hen.HasAttackTarget());

  hen.Attack(post.Get());
  ASSERT_TRUE(RunUntil([&] { return post->hp == 20; }));
  // Stops just short of the four seconds between strikes; the next 0.2 take it past them.
  RunSeconds(3.9f);
  EXPECT_EQ(post->hp, 20);
  RunSeconds(0.2f);
  EXPECT_EQ(post->hp, 10);

  bool striking = false;
  hen.onAttack.Join(nullptr, [&] { striking = true; });
  ASSERT_TRUE(RunUntil([&] { return striking; }));
  // onAttack is heard before the blow lands, so a post moved away in between keeps its 10 points.
  post->Owner().Move({3, 0, 0});
  RunSeconds(1.1f);
  EXPECT_EQ(post->hp, 10);
  EXPECT_TRUE(RunUntil([&] { return !post; }, 5.0f)) << "the order is renewed after each strike";
  EXPECT_FALSE(hen.HasTarget());
}

}  // namespace
}  // namespace pipkin::Thornmere
