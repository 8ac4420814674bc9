/*
 * Hits, heals and kills one object named Rock in a test scene, then compares its health, its
 * events and what it leaves behind. EnterWith builds the scene from a test's settings, Rock
 * fetches the live object, and frames or game hours move time on. Health also passes through the
 * save under the key rock_hp, which some checks read or write directly.
 */
#include "world/objects/destructible.h"

#include "world/objects/construction.h"
#include "world/objects/plant.h"
#include "world/objects/spawnable.h"
#include "world/support/stocked_world.h"

namespace pipkin::Thornmere {
namespace {

class DestructibleTest : public StockedWorld {
 protected:
  // The settings land between the braces of the Destructible map, so they must be comma-separated
  // pairs. Doubled braces in the format string come out single, while braces inside the settings
  // pass through untouched.
  void EnterWith(const std::string& settings) {
    Enter(fmt::format(
        "- {{name: Rock, template: test/solid, position: [5, 0, 0], UniqueID: {{unique_id: rock}}, "
        "Destructible: {{{}}}}}",
        settings));
  }
  Destructible& Rock() { return Get<Destructible>("Rock"); }
};

TEST_F(DestructibleTest, ArmourNeverStopsAWholeHitAndDeathComesOnce) {
  EnterWith("hp: 20, armor: 3, xp: 7");
  std::string heard;
  Rock().onDamaged.Join(nullptr, [&] { heard += 'd'; });
  Rock().onDamagedByPlayer.Join(nullptr, [&](PlayerCharacter&) { heard += 'p'; });
  Rock().onDeath.Join(nullptr, [&] { heard += 'X'; });

  Rock().TakeDamage(10);
  EXPECT_EQ(Rock().hp, 13);
  // The lowest int still costs exactly one point, though taking armour off it would overflow.
  Rock().TakeDamage(std::numeric_limits<int>::min());
  EXPECT_EQ(Rock().hp, 12);
  Rock().Heal(std::numeric_limits<int>::max());
  EXPECT_EQ(Rock().hp, 20);
  Rock().TakeDamage(Player(), 23);
  Rock().TakeDamage(Player(), 23);
  // The two plain hits give one d each. The player's hit of 23 - 3 = 20 takes all the health and
  // gives d, p and X. Healing and the blow to the dead rock add nothing.
  EXPECT_EQ(heard, "dddpX");
  EXPECT_EQ(Player().Data()->xp, 7);
  EXPECT_FALSE(Saved().HasCustomInt("rock_hp"));
}

TEST_F(DestructibleTest, HealingStandsStillInAPauseAndIsNotSaved) {
  EnterWith("hp_regen: 5");
  Rock().TakeDamage(60);
  // A paused clock keeps the pace it had, here 0.1 game hours a frame.
  TheGame& game = *TheGame::Get();
  const float usual = std::exchange(game.speed_multiplier, 900.0f);
  RunFrames();
  game.Pause();
  RunFrames(30);
  EXPECT_EQ(Rock().hp, 40) << "no game hours pass in a pause";
  game.speed_multiplier = usual;
  game.Unpause();
  RunFrames();
  PassHours(3.5f);
  EXPECT_EQ(Rock().hp, 43);
  SaveAndReturn();
  // The healed 43 is lost on return, and the 40 left by the hit comes back.
  EXPECT_EQ(Rock().hp, 40);

  Saved().SetCustomInt("rock_hp", std::numeric_limits<int>::min());
  Visit();
  // One point below the lowest int would wrap to a huge positive health.
  Rock().TakeDamage(1);
  EXPECT_TRUE(Rock().IsDead()) << "it must not wrap round to full health";
}

TEST_F(DestructibleTest, DeathDropsEveryKindOfLootAndSpillsItsStorage) {
  EnterWith(R"(loots: [world/Items/wood, ~, world/Items/thought, world/Constructions/stool, world/Plants/bush,
    world/Constructions/rock, {class: LootData, item: world/Items/berry, quantity: 4},
    {class: LootData, item: world/Items/wood, probability: 0}])");
  InventoryData::Get(InventoryType::Storage, "rock")->AddItem("meat", 3, 1.5f, "steak");
  Rock().Kill();

  // The entry with probability 0 adds no second wood, and the three meat come from the rock's
  // storage.
  EXPECT_EQ(std::tuple(OnGround("wood"), OnGround("berry"), OnGround("meat")), std::tuple(1, 4, 3));
  EXPECT_EQ(Item::GetByUID("steak")->SaveData()->durability, 1.5f);
  EXPECT_EQ(Construction::GetAll().size(), 1u);
  EXPECT_EQ(Spawnable::GetAll().size(), 1u);
  EXPECT_EQ(Plant::GetAll().at(0)->growth_stage, 0);
  for (const Craftable* loot : Craftable::GetAll()) {
    // The tolerance accepts distances from about 0.5 to 1 around the rock.
    EXPECT_NEAR(Distance(loot->Owner().Position(), PositionOf("Rock")), 0.75f, 0.2501f);
  }
}

TEST_F(DestructibleTest, AHitShakesItAndItSettlesAgain) {
  EnterWith("shake_on_hit: true");
  Rock().TakeDamage(1);
  // The largest offset is kept over all frames, because the last position alone cannot show that
  // it shook.
  float farthest = 0.0f;
  for (int frame = 0; frame < 45; ++frame) {
    RunFrames();
    farthest = std::max(farthest, Distance(PositionOf("Rock"), Vec3(5, 0, 0)));
  }
  EXPECT_GT(farthest, 0.015f);
  EXPECT_LT(Distance(PositionOf("Rock"), Vec3(5, 0, 0)), 0.005f);
}

}  // namespace
}  // namespace pipkin::Thornmere
