/*
 * Checks how wild animals and birds react to threats, injury, bait and distance. Most of the
 * animal tests enter a scene through EnterWithAnimal, which puts one hen with chosen settings
 * ahead of the player and facing away, so that sight and hearing range can be told apart. They
 * then hurt it, move the player or let time run, and read its state, target or position. The bait,
 * camera and bird tests build scenes of their own.
 */
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "world/creatures/animal_wild.h"
#include "world/creatures/bird.h"
#include "world/creatures/character.h"
#include "world/objects/destructible.h"
#include "world/support/stocked_world.h"

namespace pipkin::Thornmere {
namespace {

class WildlifeTest : public StockedWorld {
 protected:
  // It stands at (0, 0, z) with its back to the player.
  AnimalWild& EnterWithAnimal(float z, const std::string& settings, const std::string& others = "") {
    // Each call starts a new game, so the table-driven tests carry no health or deaths from one
    // row to the next. The returned reference is good only until the next call replaces the scene.
    // The doubled braces in the text are how fmt writes a literal brace, and settings lands inside
    // the AnimalWild map, so it must be comma-separated keys.
    PlayerData::Unload();
    Enter(fmt::format(R"(
- name: Animal
  template: test/hen
  position: [0, 0, {}]
  Character: {{attack_enabled: true}}
  Destructible: {{team_group: world/Groups/pack}}
  AnimalWild: {{wander: None, {}}}
{})",
                      z, settings, others));
    return Get<AnimalWild>("Animal");
  }
  float Health() const { return Player().Data()->GetAttributeValue(AttributeType::Health); }
};

TEST_F(WildlifeTest, EachTemperamentMeetsSightAndHurtInItsOwnWay) {
  using enum AnimalState;
  const struct {
    const char* behavior;
    AnimalState on_sight, when_hurt;
  } cases[] = {{"None", Wander, Wander},          {"Escape", Escape, Escape},
               {"PassiveEscape", Wander, Escape}, {"PassiveDefense", Wander, Attack},
               {"Aggressive", Attack, Attack},    {"VeryAggressive", Attack, Attack}};
  for (const auto& c : cases) {
    // The player is 4 units behind the animal, inside the all-round range of 5, so facing away
    // does not hide the player.
    AnimalWild& animal = EnterWithAnimal(4.0f, fmt::format("behavior: {}, detect_360_range: 5", c.behavior));
    RunSeconds(2.5f);
    EXPECT_EQ(animal.GetState(), c.on_sight) << c.behavior;
    Get<Destructible>("Animal").TakeDamage(Player(), 1);
    EXPECT_EQ(animal.GetState(), c.when_hurt) << c.behavior;

    Get<Destructible>("Animal").Kill();
    // Stopping the current action must not bring a dead animal back to wandering.
    animal.StopAction();
    EXPECT_EQ(animal.GetState(), Dead);
  }
}

TEST_F(WildlifeTest, NoticesTheNearestThreatInItsViewCone) {
  // The first row finds nobody, as the player is behind the cone. With an all-round range of 4 the
  // player at 3 is found, unless an armed stranger at 2 is nearer. For an aggressive animal the
  // attack group decides instead: an Enemy is a target unless it shares the pack, while an Ally is
  // one even then.
  const struct {
    const char* behavior;
    const char* other;  // Two units ahead of it; the player is three behind.
    const char* target;
  } cases[] = {
      {"Escape, detect_angle: 90", "", ""},
      {"Escape, detect_360_range: 4", "", "Player"},
      {"Escape, detect_360_range: 4", "Character: {attack_enabled: true}", "Other"},
      {"Escape", "Character: {attack_enabled: true}, Destructible: {team_group: world/Groups/pack}", ""},
      {"Aggressive", "Character: {attack_enabled: true}", ""},
      {"Aggressive", "Destructible: {attack_group: Enemy}", "Other"},
      {"Aggressive", "Destructible: {attack_group: Enemy, team_group: world/Groups/pack}", ""},
      {"Aggressive", "Destructible: {attack_group: Ally, team_group: world/Groups/pack}", "Other"},
  };
  for (const auto& c : cases) {
    AnimalWild& animal = EnterWithAnimal(
        3.0f, fmt::format("behavior: {}", c.behavior),
        fmt::format("- {{name: Other, template: test/hen, position: [0, 0, 5], {}}}", c.other));
    // Leaves a gap of at least ten degrees straight behind, where the player stands, so only
    // detect_360_range can reveal the player.
    animal.detect_angle = std::min(animal.detect_angle, 350.0f);
    animal.DetectThreat(5.0f);
    EXPECT_EQ(animal.GetTarget() ? animal.GetTarget()->name : "", c.target) << c.behavior << ", " << c.other;
  }
}

TEST_F(WildlifeTest, PreyRunsForItsFullTimeAndLongerWhenOrdered) {
  AnimalWild& animal = EnterWithAnimal(3.0f, "behavior: PassiveEscape, action_duration: 3");
  Get<Destructible>("Animal").TakeDamage(Player(), 1);
  RunSeconds(2.9f);
  EXPECT_TRUE(animal.IsRunning());
  // From z = 3 to 17 is 14 units in 2.9 seconds, a little under 5 per second, so it ran nearly the
  // whole time.
  EXPECT_NEAR(PositionOf("Animal").z, 17.0f, 0.5f);
  // This brings the total to 3.1 seconds, just past the action_duration of 3.
  RunSeconds(0.2f);
  EXPECT_EQ(animal.GetState(), AnimalState::Wander);
  Get<Destructible>("Animal").TakeDamage(Player(), 1);
  EXPECT_EQ(animal.GetState(), AnimalState::Wander) << "it has only just made up its mind";

  animal.EscapeTarget(&Player());
  // Four seconds exceed the action_duration of 3, so an ordered escape is not ended by that limit.
  RunSeconds(4.0f);
  EXPECT_EQ(animal.GetState(), AnimalState::Escape);
  animal.MoveToTarget(PositionOf("Animal") + kRight * 2.0f, false);
  EXPECT_TRUE(RunUntil([&] { return animal.GetState() == AnimalState::Wander; }, 3.0f));
}

TEST_F(WildlifeTest, AHunterBitesAndGivesUpOnAFarPlayerUnlessItIsVeryAggressive) {
  for (const auto& [behavior, persists] : {std::pair("Aggressive", false), {"VeryAggressive", true}}) {
    AnimalWild& animal =
        EnterWithAnimal(3.0f, fmt::format("behavior: {}, detect_360_range: 5, action_duration: 5", behavior));
    ASSERT_TRUE(RunUntil([&] { return Health() < 100.0f; }));
    // Stopping at the first loss of health shows that one bite costs 10.
    EXPECT_EQ(Health(), 90.0f);
    Player().Owner().SetPosition({0, 0, -60});
    // Waits out the action_duration of 5 with the prey some 60 units off; only the very aggressive
    // hunter may still be attacking.
    RunSeconds(5.0f);
    EXPECT_EQ(animal.GetState() == AnimalState::Attack, persists) << behavior;
  }
}

TEST_F(WildlifeTest, BaitDrawsAWandererIn) {
  Enter(R"(
- {name: Bait, position: [20, 0, 0], Lure: {range: 30}}
- {name: Animal, template: test/hen, position: [20, 0, 9], AnimalWild: {wander_interval: 6, wander_speed: 4}})");
  // The fourth wander is the first to end a unit from the bait.
  const auto at_bait = [&] {
    // Requiring it to stand still keeps a mere walk past the bait from counting.
    return !Get<Character>("Animal").IsTryMoving() &&
           Distance(PositionOf("Animal"), PositionOf("Bait")) < 1.31f;
  };
  // Four intervals of 6 seconds make 24, just inside this limit.
  EXPECT_TRUE(RunUntil(at_bait, 25.0f));
}

TEST_F(WildlifeTest, OneThatIsFarFromTheCameraDoesNotWander) {
  Enter("- {name: Animal, template: test/hen, position: [35, 0, 0], AnimalWild: {}}");
  RunSeconds(1.0f);
  // Exact equality is intended, since an animal that never moves keeps its coordinate unchanged.
  EXPECT_EQ(PositionOf("Animal").x, 35.0f);
  Player().Owner().SetPosition({20, 0, 0});
  EXPECT_TRUE(RunUntil([&] { return Get<AnimalWild>("Animal").IsMoving(); }, 3.0f));
}

TEST_F(WildlifeTest, AStartledBirdVanishesInTheSkyAndComesBackNearHome) {
  Enter(R"(
- name: Bird
  template: test/hen
  position: [20, 0, 0]
  Character: {fall_speed: 0, avoid_obstacles: false, move_speed: 8}
  Bird: {sit_model: Sitting, fly_model: Flying, fly_duration: 6, wander_radius: 4}
  children: [{name: Sitting, Animator: {}}, {name: Flying, Animator: {}}])");
  const auto& bird = Get<Bird>("Bird");
  const auto sits = [&] { return bird.GetState() == BirdState::Sit; };
  ASSERT_TRUE(RunUntil(sits));
  RunSeconds(3.0f);
  ASSERT_TRUE(sits());

  // Puts the player about 3.2 units from the bird, close enough to startle it.
  Player().Owner().SetPosition(PositionOf("Bird") + Vec3(3, 0, 1));
  RunSeconds(1.0f);
  EXPECT_EQ(std::pair(Named("Sitting").Active(), Named("Flying").Active()), std::pair(false, true));
  EXPECT_FALSE(Get<Collider>("Bird").Enabled());
  Player().Owner().SetPosition(kZero);
  // Five seconds into a flight of 6, the bird is high up and even its flying model is hidden.
  RunSeconds(4.0f);
  EXPECT_NEAR(PositionOf("Bird").y, 20.0f, 0.4f);
  EXPECT_FALSE(Named("Flying").Active());

  ASSERT_TRUE(RunUntil(sits));
  // The landing place may be up to 6 units from the start, a wider allowance than the
  // wander_radius of 4.
  EXPECT_THAT(PositionOf("Bird"), IsNear(Vec3(20, 0, 0), 6.0f));
  EXPECT_LT(PositionOf("Bird").y, 0.31f);
  EXPECT_TRUE(Named("Sitting").Active() && Get<Collider>("Bird").Enabled());
}

}  // namespace
}  // namespace pipkin::Thornmere
