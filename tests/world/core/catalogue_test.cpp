/*
 * Checks how items, constructions and recipes are found and read once their definitions are
 * loaded. Ids are looked up per kind of data, faulty entries are reported as errors without
 * stopping the rest, and recipes are turned into costs and filtered by what the player has
 * learned. The last test needs no world, as it works on a bare item.
 */
#include <gmock/gmock.h>

#include "world/core/object_data.h"
#include "world/support/test_world.h"

namespace pipkin::Thornmere {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

TEST(Catalogue, TheFirstOfAnIdWinsAndAFaultyItemStopsNothing) {
  TestWorld world;
  world.Define("Items", R"(
    a: {class: ItemData, id: tent, title: First}
    b: {class: ItemData, id: tent, title: Second}
    c: {class: ItemData}
    d: {class: ItemData, id: wood})");
  // A construction may share its id with an item. The rock is filed among the constructions but is
  // found by its class, as spawn data.
  world.Define("Constructions",
               "{tent: {class: ConstructionData, id: tent}, rock: {class: SpawnData, id: rock}}");
  world.Enter();

  EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("world/Items/b"), HasSubstr("world/Items/c")));
  EXPECT_EQ(ItemData::Get("tent")->title, "First");
  EXPECT_TRUE(CraftData::Get("tent")->GetConstruction());
  EXPECT_TRUE(ItemData::Get("wood") && SpawnData::Get("rock"));
  EXPECT_FALSE(ItemData::Get("") || ConstructionData::Get("rock"));
}

TEST(Catalogue, RecipesCountRepeatsAndSomeMustBeLearned) {
  TestWorld world;
  world.Define("Groups", "tools: {}");
  // The axe lists wood twice, which makes a cost of 2 under one key at the place of its first
  // mention. Wood is craftable but yields 0, so it is not offered, and the bow appears once it is
  // unlocked.
  world.Define("Items", R"(
    _tool: {class: ItemData, groups: [world/Groups/tools]}
    axe: {extends: world/Items/_tool, id: axe, craftable: true,
          craft_items: [world/Items/wood, world/Items/bow, world/Items/wood]}
    bow: {extends: world/Items/_tool, id: bow}
    wood: {extends: world/Items/_tool, id: wood, craftable: true, craft_quantity: 0})");
  world.Enter();

  const CraftCostData cost = ItemData::Get("axe")->GetCraftCost();
  EXPECT_THAT(cost.craft_items.Keys(), ElementsAre(ItemData::Get("wood"), ItemData::Get("bow")));
  EXPECT_EQ(cost.craft_items.ValueOf(ItemData::Get("wood")), 2);

  const auto offered = [&] {
    return CraftData::GetAllCraftableInGroup(world.Player(), Assets::Load<GroupData>("world/Groups/tools"));
  };
  EXPECT_THAT(offered(), ElementsAre(Field(&CraftData::id, "axe")));
  world.Player().Data()->UnlockID("bow");
  EXPECT_THAT(offered(), ElementsAre(Field(&CraftData::id, "axe"), Field(&CraftData::id, "bow")));
}

TEST(Catalogue, DurabilityIsAWholePercentageWithHalvesToEven) {
  ItemData item;
  EXPECT_EQ(item.GetDurabilityPercent(5), 0);
  item.durability = 8;
  // With 8 as the whole, 1 is 12.5 percent and goes down to 12, while 3 is 37.5 and goes up to 38.
  // Values outside the range stop at 0 and 100.
  for (const auto& [left, percent] : {std::pair{-1.0f, 0}, {1.0f, 12}, {3.0f, 38}, {9.0f, 100}}) {
    EXPECT_EQ(item.GetDurabilityPercent(left), percent);
  }
}

}  // namespace
}  // namespace pipkin::Thornmere
