/*
 * Creates items in a scene and follows them through falling, saving, rotting and being picked up,
 * and does the same for a provider that grows items. Results are read as amounts on the ground or
 * carried by the player, so a lost or doubled stack shows up as a wrong sum. Leaving and returning
 * to a scene rebuilds its objects, so the tests look them up again afterwards.
 */
#include "world/objects/item_provider.h"
#include "world/objects/selectable.h"
#include "world/support/stocked_world.h"

namespace pipkin::Thornmere {
namespace {

using ItemTest = StockedWorld;

TEST_F(ItemTest, FallsToGroundThatIsWithinReach) {
  Enter();
  // From 10 up the item drops to the floor, from 30 the floor is too far and it stays, and a gap
  // of 0.05 is left alone.
  for (const auto& [height, rest] : {std::pair(10.0f, 0.0f), {30.0f, 30.0f}, {0.05f, 0.05f}}) {
    const Item* item = Item::Create(ItemData::Get("wood"), {5, height, 0}, 1);
    RunFrames();
    EXPECT_NEAR(item->Owner().Position().y, rest, 0.001f) << height;
  }
}

TEST_F(ItemTest, StacksThatShareAnIdOrHaveNoneAllSurviveASave) {
  Enter();
  int quantity = 1;
  for (const char* uid : {"split", "split", "", ""}) {
    // The stacks hold 1, 2, 4 and 8, so any one that goes missing changes the sum in its own way.
    // Eating one unit leaves 15 - 1 = 14.
    Item::Create(ItemData::Get("wood"), {5, 0, 0}, std::exchange(quantity, quantity * 2), 0.0f, uid);
  }
  Item::GetAll().back()->EatItem();
  SaveAndReturn();
  EXPECT_EQ(OnGround("wood"), 14);
  // The first stack made with the shared id is the one that keeps it.
  EXPECT_EQ(Item::GetByUID("split")->quantity, 1);
}

TEST_F(ItemTest, WhatRotsWhileThePlayerIsAwayLeavesItsContainerOnce) {
  AddScene("Elsewhere", "");
  Enter();
  Item::Create(ItemData::Get("meat"), {5, 0, 0}, 5);
  Visit("Elsewhere");
  PassHours(3.0f);
  Visit();
  RunFrames(2);
  // Five meat leave five wood. Ten would mean that the time away had been applied twice.
  EXPECT_EQ(std::pair(OnGround("meat"), OnGround("wood")), std::pair(0, 5));
}

TEST_F(ItemTest, IsTakenByUseOrInPassingButNotDuringAPause) {
  Enter(R"(
- {name: Log, template: test/item, position: [1, 0, 0], Item: {data: world/Items/wood, quantity: 3}}
- {name: Berry, template: test/item, position: [0, 0, 2], Item: {data: world/Items/berry, auto_collect_range: 1.5}})");
  Get<Selectable>("Log").Use(Player(), kZero);
  RunSeconds(0.5f);
  EXPECT_EQ(std::tuple(Carried("wood"), OnGround("wood"), Carried("berry")), std::tuple(3, 0, 0));

  TheGame::Get()->Pause();
  // At 2 the berry lay beyond its range of 1.5, and at 1.4 it is inside, so only the pause holds
  // it back.
  Named("Berry").SetPosition({0, 0, 1.4f});
  RunFrames(2);
  EXPECT_EQ(Carried("berry"), 0);
  TheGame::Get()->Unpause();
  RunFrames(2);
  EXPECT_EQ(Carried("berry"), 1);
}

TEST_F(ItemTest, AProviderGivesWhatItHasGrownAndRemembersBeingEmpty) {
  Enter(R"(
- name: Patch
  template: test/thing
  UniqueID: {unique_id: patch}
  ItemProvider: {items: [world/Items/berry], item_max: 2, item_models: [First, Second]}
  children: [{name: First}, {name: Second}])");
  // One shown model stands for one item in stock. The patch starts with one, so the second use
  // below gives nothing.
  EXPECT_EQ(std::pair(Named("First").Active(), Named("Second").Active()), std::pair(true, false));
  for (int use = 0; use < 2; ++use) {
    Get<Selectable>("Patch").Use(Player(), kZero);
    RunSeconds(0.6f);
  }
  EXPECT_EQ(Carried("berry"), 1);

  SaveAndReturn();
  EXPECT_FALSE(Named("First").Active());
  // The empty stock survives the save, then gains one per 2.3 hours and stops at item_max.
  for (const int grown : {1, 2, 2}) {
    PassHours(2.3f);
    EXPECT_EQ(Get<ItemProvider>("Patch").GetNbItem(), grown);
  }
}

}  // namespace
}  // namespace pipkin::Thornmere
