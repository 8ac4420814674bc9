/*
 * Runs fires, furnaces, chests and craft stations through game hours and saves. A station's state
 * has to come back from the save, so the tests fetch it again by name or from its list after a
 * return. Amounts on the ground or in storage show whether a load was lost, doubled or delivered
 * early. Structures still being placed are tried as well, and they must not work like finished
 * ones.
 */
#include "world/objects/buildable.h"
#include "world/objects/construction.h"
#include "world/objects/craft_station.h"
#include "world/objects/firepit.h"
#include "world/objects/furnace.h"
#include "world/objects/heat_source.h"
#include "world/objects/selectable.h"
#include "world/objects/storage.h"
#include "world/support/stocked_world.h"

namespace pipkin::Thornmere {
namespace {

using StationTest = StockedWorld;

TEST_F(StationTest, AFireBurnsItsFuelAcrossSavesAndCanBeRelit) {
  Enter();
  // Returns whether the fire is on, and checks that its group, heat source and effect agree. The
  // fire is looked up at each call because a return to the scene builds a new one.
  const auto burning = [&] {
    const Firepit& fire = *Firepit::GetAll().at(0);
    EXPECT_EQ(fire.Sibling<Selectable>()->HasGroup(Group("fire")), fire.IsOn());
    EXPECT_EQ(fire.Sibling<HeatSource>()->Enabled(), fire.IsOn());
    EXPECT_EQ(fire.fire_fx->Active(), fire.IsOn());
    return fire.IsOn();
  };
  Construction::Create(ConstructionData::Get("fire"), {5, 0, 0});
  RunFrames();
  PassHours(9.0f);
  SaveAndReturn();
  EXPECT_TRUE(burning());
  // The fire is still lit after 9 hours and out after 10.1, so the time burnt before the save
  // counts.
  PassHours(1.1f);
  EXPECT_FALSE(burning());
  Firepit::GetAll().at(0)->AddFuel(2.0f);
  PassHours(1.5f);
  EXPECT_TRUE(burning());
}

TEST_F(StationTest, AnAuthoredFireStartsLitAndAGhostDoesNot) {
  Enter("- {name: Lone, Firepit: {}}");
  const Construction* ghost = Construction::CreateBuildMode(ConstructionData::Get("fire"), {5, 0, 0});
  ghost->GetBuildable()->StartBuild(Player());
  RunFrames(2);
  EXPECT_TRUE(Get<Firepit>("Lone").IsOn());
  EXPECT_FALSE(ghost->Sibling<Firepit>()->IsOn());
}

TEST_F(StationTest, AFurnaceTakesWhatFitsAndResumesAfterASave) {
  Enter(R"(
- name: Furnace
  template: test/thing
  UniqueID: {unique_id: kiln}
  Furnace: {quantity_max: 5, spawn_point: Chute}
  children: [{name: Chute, position: [6, 0, 0]}])");
  // Offers a load that turns into the given item after one hour and returns how many units the
  // furnace took.
  const auto offer = [&](const char* id, int quantity) {
    return Get<Furnace>("Furnace").PutItem(ItemData::Get("meat"), ItemData::Get(id), 1.0f, quantity);
  };
  EXPECT_EQ(offer("wood", 0), 0);
  EXPECT_EQ(offer("wood", 2), 2);
  // A different product is refused while wood is in the making, even though there is room.
  EXPECT_EQ(offer("berry", 1), 0);
  PassHours(0.8f);
  // Of 9 units only 5 - 2 = 3 fit.
  EXPECT_EQ(offer("wood", 9), 3) << "and the hour starts again";
  EXPECT_EQ(offer("wood", 1), 0);
  // Without the restart the load would have had 1.6 hours by now and be on the ground.
  PassHours(0.8f);
  SaveAndReturn();
  EXPECT_EQ(OnGround("wood"), 0);
  // This makes 0.8 + 0.3 = 1.1 hours since the restart, so the progress survived the save.
  PassHours(0.3f);
  EXPECT_EQ(Item::GetNearest({6, 0, 0}, 0.1f)->quantity, 5);

  SaveAndReturn();
  EXPECT_FALSE(Get<Furnace>("Furnace").HasItem());
}

TEST_F(StationTest, AFurnaceWithNowhereToDropItsLoadKeepsIt) {
  Enter("- {name: Furnace, template: test/thing, Furnace: {}}");
  Get<Furnace>("Furnace").PutItem(ItemData::Get("meat"), ItemData::Get("wood"), 1.0f, 1);
  // The load needs one hour, but without a spawn_point it stays in the furnace.
  PassHours(2.0f);
  EXPECT_TRUE(Get<Furnace>("Furnace").HasItem());
  EXPECT_EQ(OnGround("wood"), 0);
}

TEST_F(StationTest, AChestIsStockedOnlyOnce) {
  Enter(R"(
- name: Chest
  UniqueID: {unique_id: chest}
  Storage:
    starting_items:
      - world/Items/wood
      - ~
      - {class: LootData}
      - {class: LootData, item: world/Items/berry, quantity: 3}
      - {class: LootData, item: world/Items/meat, probability: 0})");
  // Taking the wood out first shows whether the return stocks the chest again. Wood would then be
  // back, and berries could number 6.
  InventoryData::Get(InventoryType::Storage, "chest")->RemoveItem("wood", 1);
  SaveAndReturn();
  const InventoryData& chest = *InventoryData::Get(InventoryType::Storage, "chest");
  EXPECT_EQ(std::tuple(chest.CountItem("wood"), chest.CountItem("berry"), chest.CountItem("meat")),
            std::tuple(0, 3, 0));
}

TEST_F(StationTest, ContainersWithoutAnIdSaySo) {
  Enter("- {name: Box, template: test/thing, Storage: {}, MixingPot: {}}");
  Get<Storage>("Box").OpenStorage(Player());
  Get<Selectable>("Box").Use(Player(), kZero);
  // The messages come in the order of the two calls above.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("You must generate the UID to use the storage feature.",
                                                 "You must generate the UID to use the mixing pot feature."));
}

TEST_F(StationTest, TheNearestFinishedStationThatReachesIsTheOneInUse) {
  Enter(R"(
- {position: [0, 0, 2], CraftStation: {range: 2}}
- {name: Ghost, template: test/stool, position: [0, 0, -2], CraftStation: {}}
- {name: Bench, position: [5, 0, 0], CraftStation: {range: 6}})");
  Get<Buildable>("Ghost").StartBuild(Player());
  // The first station is 2 away with a range of 2, which is not enough. The ghost is as near but
  // unfinished. The bench is farthest, but its own range of 6 covers the 5.
  EXPECT_EQ(CraftStation::GetNearestInRange(kZero), &Get<CraftStation>("Bench"));
}

}  // namespace
}  // namespace pipkin::Thornmere
