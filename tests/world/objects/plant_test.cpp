/*
 * Grows, waters, harvests, cuts and kills plants, and checks what the save brings back. Most tests
 * sow or author a single plant, let game hours pass through Grow and read the result through
 * ThePlant. Growth can put a new object in place of the old one, so a reference taken earlier may
 * belong to a plant that is about to go.
 */
#include "world/objects/plant.h"

#include "world/objects/destructible.h"
#include "world/support/stocked_world.h"

namespace pipkin::Thornmere {
namespace {

class PlantTest : public StockedWorld {
 protected:
  // Also checks that there is exactly one plant, so a duplicate fails in whichever test calls
  // this. With no plant at all, at throws.
  Plant& ThePlant() {
    EXPECT_EQ(Plant::GetAll().size(), 1u);
    return *Plant::GetAll().at(0);
  }
  void Sow() { Plant::Create(PlantData::Get("bush"), {5, 0, 0}, 0); }
  // And long enough for it to notice.
  void Grow(float hours) {
    PassHours(hours);
    RunSeconds(0.7f);
  }
};

TEST_F(PlantTest, GrowsOnAfterASaveAndKeepsItsId) {
  Enter();
  Sow();
  const std::string uid = ThePlant().GetUID();
  Grow(3.0f);
  SaveAndReturn();
  EXPECT_EQ(ThePlant().growth_stage, 0);
  // The 3 hours before the save must count, since 1.1 hours alone do not finish the stage.
  Grow(1.1f);
  EXPECT_EQ(ThePlant().growth_stage, 1);
  EXPECT_EQ(ThePlant().GetUID(), uid);

  Grow(6.1f);
  ASSERT_TRUE(ThePlant().HasFruit());
  ThePlant().GrowPlant(0);
  RunFrames();
  EXPECT_EQ(ThePlant().growth_stage, 0);
  EXPECT_TRUE(ThePlant().fruit_model->Active()) << "cutting it back keeps its fruit";
}

TEST_F(PlantTest, AnAuthoredOneThatGrewIsNotThereTwice) {
  Enter("- {template: test/sprout, position: [5, 0, 0], UniqueID: {unique_id: sprout}}");
  Grow(4.1f);
  SaveAndReturn();
  // The scene text still holds the sprout, so loading must not place it beside the grown plant
  // from the save.
  EXPECT_TRUE(ThePlant().IsFullyGrown());
}

TEST_F(PlantTest, CuttingOneThatIsAlreadyOnItsWayOutMakesNoOther) {
  Enter();
  Sow();
  Plant& sprout = ThePlant();
  sprout.GrowPlant();
  // The sprout has already been replaced by its next stage, so this call must not create another
  // plant.
  sprout.GrowPlant(0);
  RunFrames();
  Plant& bush = ThePlant();
  // The delay keeps the dead bush in the scene for a second, which lets GrowPlant be called on it
  // while it is dying.
  bush.GetDestructible()->destroy_delay = 1.0f;
  bush.Kill();
  bush.GrowPlant(0);
  RunSeconds(1.1f);
  EXPECT_TRUE(Plant::GetAll().empty());
}

TEST_F(PlantTest, WaterDoublesGrowthUntilItDriesAndRainRenewsIt) {
  Enter("- {template: test/sprout, position: [5, 0, 0], Plant: {water_duration: 1}}");
  ThePlant().Water();
  ThePlant().Water();
  // One watered hour counts twice, so 2.6 hours give 2 + 1.6 = 3.6 hours of growth, and the next
  // 0.5 makes 4.1. Were the two waterings added together, the plant would already have 4.6 here
  // and the stage check would fail.
  Grow(2.6f);
  EXPECT_FALSE(ThePlant().HasWater());
  EXPECT_EQ(ThePlant().growth_stage, 0);
  Grow(0.5f);
  EXPECT_EQ(ThePlant().growth_stage, 1);

  // This scene text names no plant, so the one that gets wet comes from the save.
  Enter("- {WeatherSystem: {default_weather: {id: rain, effect: Rain}}}");
  RunSeconds(0.7f);
  EXPECT_TRUE(ThePlant().HasWater());
}

TEST_F(PlantTest, FruitIsHarvestedOnlyIntoRoomAndFallsWhenItDies) {
  Enter("- {template: test/bush, position: [5, 0, 0], Plant: {regrow_on_death: true}}",
        "Player: {PlayerCharacterInventory: {inventory_size: 1, starting_items: [world/Items/wood]}}");
  ThePlant().GrowFruit();
  // The single slot is taken by wood, so the fruit stays on the plant until the wood is used up.
  // The second harvest after that finds no fruit.
  ThePlant().Harvest(Player());
  EXPECT_TRUE(ThePlant().HasFruit());
  Player().Inventory()->UseItem(ItemData::Get("wood"));
  ThePlant().Harvest(Player());
  ThePlant().Harvest(Player());
  EXPECT_EQ(Carried("berry"), 1);

  ThePlant().GrowFruit();
  // Killing it without loot still drops the ripe fruit, and regrow_on_death leaves a plant at
  // stage 0.
  ThePlant().KillNoLoot();
  RunFrames();
  EXPECT_EQ(OnGround("berry"), 1);
  EXPECT_EQ(ThePlant().SaveData()->growth_stage, 0);
}

TEST_F(PlantTest, AnAbsurdSavedStageIsFullyGrown) {
  Enter();
  // Adding one to this stage would overflow. The plant has to count as fully grown and leave the
  // saved number as it is.
  Saved().AddPlant("bush", kScene, {5, 0, 0}, kNoRotation, std::numeric_limits<int>::max());
  Visit();
  Grow(5.0f);
  EXPECT_TRUE(ThePlant().IsFullyGrown());
  EXPECT_EQ(ThePlant().SaveData()->growth_stage, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace pipkin::Thornmere
