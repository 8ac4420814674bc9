/*
 * Follows the player's items through the inventory, the worn bag, the equipment and the ground,
 * and then through crafting and building. The first group uses the shared player fixture as it is,
 * while the Crafting fixture adds recipes, a blocked spot and a distant craft station. Most tests
 * count what is carried, lying on the ground or built, so that nothing is lost, doubled or paid
 * for twice. Picking up and crafting take time, so the checks before and after a wait belong
 * together.
 */
#include "world/objects/buildable.h"
#include "world/objects/construction.h"
#include "world/objects/equip_item.h"
#include "world/objects/item.h"
#include "world/player/player_character_craft.h"
#include "world/player/player_test.h"
#include "world/player/the_audio.h"

namespace pipkin::Thornmere {
namespace {

using Belongings = PlayerTest;

TEST_F(Belongings, StartingItemsComeOnce) {
  Enter("", "Player: {PlayerCharacterInventory: {starting_items: [world/Items/wood, world/Items/wood]}}");
  EXPECT_EQ(Main().GetItem(0)->quantity, 2);
  Inventory().UseItem(ItemNamed("wood"), 2);
  // With the wood used up, a second handout of starting items would show.
  SaveAndReturn();
  EXPECT_EQ(Carries("wood"), 0);
}

TEST_F(Belongings, ADroppedStackComesBackAsItWas) {
  Enter();
  Main().AddItemAt("axe", 3, 2, 11.0f, "worn axes");
  Inventory().DropItem(3);
  EXPECT_EQ(OnTheGround("axe"), 2);

  Item* dropped = Item::GetAll().at(0);
  Inventory().TakeItem(dropped);
  // The first call has begun a pickup that is still under way, so this one must neither finish it
  // early nor take the stack twice.
  Inventory().AutoTakeItem(dropped);
  Wait(0.3f);
  EXPECT_EQ(Carries("axe"), 0);
  Wait(0.2f);
  // The amount, the wear and the id all come back unchanged.
  EXPECT_THAT(*Main().GetItem(0), testing::FieldsAre("axe", 2, 11.0f, "worn axes"));
  EXPECT_EQ(OnTheGround("axe"), 0);
}

TEST_F(Belongings, AnItemIsTakenOnlyOnceAndOnlyWhileItIsThere) {
  Enter();
  Item* log = Item::Create(ItemNamed("wood"), kForward, 1);
  Inventory().AutoTakeItem(log);
  // The log was already taken in this frame, so a second call must give nothing.
  Inventory().AutoTakeItem(log);
  EXPECT_EQ(Carries("wood"), 1);

  log = Item::Create(ItemNamed("wood"), kForward, 1);
  Inventory().TakeItem(log);
  // The log goes while the pickup is still waiting, and the end of the wait must not deliver it.
  log->DestroyItem();
  Wait(0.5f);
  EXPECT_EQ(Carries("wood"), 1);
}

TEST_F(Belongings, WhatDoesNotFitGoesToTheBagOrTheGround) {
  Enter();
  FillWithStones();
  Give("wood", 4);
  EXPECT_EQ(OnTheGround("wood"), 4);
  Inventory().TakeItem(Item::GetAll().at(0));
  // With no room the pickup does not even start an action.
  EXPECT_FALSE(Player().IsDoingAction());

  Wear("pouch");
  Inventory().AutoTakeItem(Item::GetAll().at(0));
  EXPECT_EQ(Inventory().BagData()->CountItem("wood"), 4);

  Main().RemoveItemAt(0, 10);
  Give("wood");
  // The main inventory holds 1 wood and the bag 4. The main one is emptied first and the bag gives
  // the other two, leaving 5 - 3 = 2.
  Inventory().UseItem(ItemNamed("wood"), 3);
  EXPECT_EQ(Main().CountItem("wood"), 0);
  EXPECT_EQ(Carries("wood"), 2);
}

TEST_F(Belongings, NoContainerIsLost) {
  Enter();
  Give("tea", 4);
  FillWithStones();
  Inventory().EatItem(0);
  // Each tea used leaves a cup. The tea slot is still occupied, so the cups fall: one from eating
  // and two from this call.
  Inventory().UseItem(ItemNamed("tea"), 2);
  EXPECT_EQ(OnTheGround("cup"), 3);
  // Five are asked for but only one tea is left, so there is one cup, and it fits into the slot
  // just emptied.
  Inventory().UseItem(&Main(), ItemNamed("tea"), 5);
  EXPECT_EQ(Carries("cup"), 1);

  Inventory().EatItem(0);
  EXPECT_EQ(Carries("cup"), 1);

  Wear("can");
  // The can is used while worn, so its cup takes its place in the hand.
  Inventory().UseItem(ItemNamed("can"));
  EXPECT_EQ(Player().EquipData()->GetEquippedItemData(EquipSlot::Hand), ItemNamed("cup"));
}

TEST_F(Belongings, PuttingOnAndTakingOff) {
  Enter();
  const auto in_hand = [&] { return Player().EquipData()->GetEquippedItemData(EquipSlot::Hand); };
  Give("axe", 3);
  Give("can");
  Give("helmet");
  Inventory().EquipItem(0);
  EXPECT_EQ(Main().CountItem("axe"), 2);
  // One axe is in the hand, so the can swaps with it and that axe goes to slot 1.
  Inventory().EquipItem(1);
  EXPECT_EQ(in_hand(), ItemNamed("can"));
  // These three calls must change nothing. Slot 0 still holds two axes and has no place for the
  // can, and slot 2 holds a helmet, which does not belong in the hand.
  Inventory().EquipItem(0);
  Inventory().UnequipItemTo(EquipSlot::Hand, 0);
  Inventory().UnequipItemTo(EquipSlot::Hand, 2);
  EXPECT_EQ(in_hand(), ItemNamed("can"));

  Inventory().UnequipItemTo(EquipSlot::Hand, 1);
  EXPECT_EQ(in_hand(), ItemNamed("axe"));
  // The single axe joins the two in slot 0, which makes 3 again.
  Inventory().UnequipItemTo(EquipSlot::Hand, 0);
  EXPECT_EQ(Main().GetItem(0)->quantity, 3);
}

TEST_F(Belongings, StacksCombineOnlyShortOfFull) {
  Enter();
  for (const auto& [slot, units] : {std::pair{0, 5}, {1, 5}, {2, 4}})
    Main().AddItemAt("wood", slot, units, 0, "");
  // 5 + 5 = 10 is not combined, while 4 + 5 = 9 below is. Combining slot 2 with itself must
  // neither double nor erase it, or the 9 would not come out.
  Inventory().CombineItems(&Main(), 0, &Main(), 1);
  Inventory().CombineItems(&Main(), 2, &Main(), 2);
  Inventory().CombineItems(&Main(), 2, &Main(), 1);
  EXPECT_EQ(Main().GetItem(0)->quantity, 5);
  EXPECT_EQ(Main().GetItem(1)->quantity, 9);
}

TEST_F(Belongings, ABagNeverEndsUpInsideItself) {
  Enter();
  Wear("pouch");
  InventoryData* inside = Inventory().BagData();
  FillWithStones();
  // The main inventory is full, so the sack goes into the worn pouch.
  Give("sack");
  // Each of these three calls would put the pouch into its own contents: by swapping it with the
  // sack, by naming a slot inside it, or because the main inventory is full.
  Inventory().EquipItem(inside, 0);
  Inventory().UnequipItemTo(inside, EquipSlot::Backpack, 1);
  Inventory().UnequipItem(EquipSlot::Backpack);
  EXPECT_EQ(Inventory().BagData(), inside);
  EXPECT_EQ(inside->CountItem("sack"), 1);

  // Worn elsewhere, the larger one counts, and has room for the smaller.
  Inventory().EquipItemTo(inside, 0, EquipSlot::Accessory);
  EXPECT_EQ(Inventory().GetBestEquippedBag()->item_id, "sack");
  Inventory().UnequipItem(EquipSlot::Backpack);
  // BagData now means the sack, which takes the pouch because the main inventory is still full.
  EXPECT_EQ(Inventory().BagData()->CountItem("pouch"), 1);
}

TEST_F(Belongings, WornModelsComeAndGoWithTheEquipment) {
  AddTemplates("mittens: {EquipItem: {child_left: Left}, children: [{name: Left}]}");
  Define("Items", "mittens: {extends: world/Items/can, id: mittens, equipped_prefab: test/mittens}");
  Enter("", R"(
Player:
  children:
    - {position: [1, 1, 0], EquipAttach: {slot: Hand, side: Right}}
    - {position: [-1, 1, 0], EquipAttach: {slot: Hand, side: Left}}
)");
  Wear("axe");
  RunFrames();
  const Ref<EquipItem> axe = Inventory().GetEquippedWeaponMesh();
  ASSERT_TRUE(axe);

  Wear("mittens");
  RunFrames(2);
  // The Ref turns false because the axe model is destroyed when the mittens replace it.
  EXPECT_FALSE(axe);
  SaveAndReturn();
  RunFrames();
  const EquipItem* mittens = Inventory().GetEquippedItemMesh(EquipSlot::Hand);
  ASSERT_TRUE(mittens);
  EXPECT_THAT(mittens->Owner().Position(), IsNear(Vec3(1, 1, 0), 0.01f));
  // The child named by child_left goes to the left attach point, while the model itself sits at
  // the right one.
  EXPECT_THAT(mittens->child_left->Position(), IsNear(Vec3(-1, 1, 0), 0.01f));
}

// Supplies recipes that differ in one point each: fillers, a needed station, requirements, or an
// item that becomes a creature or a building. The definitions come before Enter. The scene has a
// box at x = -4 that blocks building and a station 9 behind the start, out of reach until a test
// moves the player.
class Crafting : public PlayerTest {
 protected:
  Crafting() {
    AddTemplates(R"(
fire: {Selectable: {}, UniqueID: {}, Buildable: {}, Construction: {}, BoxCollider: {centre: [0, 0.3, 0], size: 0.5}}
stray: {Body: {gravity: false}, Selectable: {}, Destructible: {}, Character: {}, name: Stray}
)");
    Define("Constructions", R"(
fire: {class: ConstructionData, id: fire, construction_prefab: test/fire, craft_duration: 2,
       craft_items: [world/Items/wood, world/Items/wood, world/Items/wood]}
flag: {extends: world/Constructions/fire, id: flag, craft_items: []}
)");
    Define("Characters", "stray: {class: CharacterData, id: stray, character_prefab: test/stray}");
    Define("Items", R"(
club: {extends: world/Items/cup, id: club, craft_duration: 2, craft_items: [world/Items/wood, world/Items/wood],
       craft_fillers: [world/groups/material]}
pegs: {extends: world/Items/cup, id: pegs, craft_quantity: 3, craft_near: world/groups/axes}
toast: {extends: world/Items/cup, id: toast, craft_requirements: [world/Constructions/fire, world/Items/cup]}
basket: {class: ItemData, id: basket, character_data: world/Characters/stray}
kit: {class: ItemData, id: kit, construction_data: world/Constructions/fire, durability_type: UsageTime,
      durability: 9}
)");
    Enter(R"(
- {position: [-4, 0, 0], BoxCollider: {}}
- {position: [0, 0, -9], Selectable: {groups: [world/groups/axes]}, CraftStation: {craft_groups: [world/groups/arrows]}}
)");
  }

  PlayerCharacterCraft& Craft() const { return *Player().Crafting(); }
  static ConstructionData* Fire() { return ConstructionData::Get("fire"); }
  // Counts constructions in the save, so a ghost that is still being placed does not count.
  int Built() const { return Saved().built_constructions.Count(); }
};

TEST_F(Crafting, FillersComeOnTopAndRequirementsOnlyExist) {
  Give("wood", 2);
  // The two wood cover the listed items but cannot serve as the filler as well. With stones in
  // hand, the club costs two wood and one stone.
  EXPECT_FALSE(Craft().CanCraft(ItemNamed("club")));
  Give("stone", 2);
  Craft().CraftItem(ItemNamed("club"));
  EXPECT_THAT((std::array{Carries("club"), Carries("wood"), Carries("stone")}),
              testing::ElementsAre(1, 0, 1));

  Give("cup");
  EXPECT_FALSE(Craft().CanCraft(ItemNamed("toast")));
  Craft().CraftConstruction(Fire(), false);
  Craft().StartCraftingOrBuilding(ItemNamed("toast"));
  // One toast, one cup and one fire make 3, so neither requirement was used up.
  EXPECT_EQ(Carries("toast") + Carries("cup") + Built(), 3);
}

TEST_F(Crafting, AStationOrItsToolMustBeAtHand) {
  EXPECT_FALSE(Craft().CanCraft(ItemNamed("pegs")));
  // The second argument leaves out the need for a station.
  EXPECT_TRUE(Craft().CanCraft(ItemNamed("pegs"), true));
  EXPECT_THAT(Craft().GetCraftGroups(), testing::IsEmpty());
  Wear("axe");
  EXPECT_TRUE(Craft().CanCraft(ItemNamed("pegs")));
  Inventory().UnequipItem(EquipSlot::Hand);

  Player().Owner().SetPosition(kBack * 8.0f);
  EXPECT_EQ(Craft().GetCraftGroups().size(), 1u);
  Craft().StartCraftingOrBuilding(ItemNamed("pegs"));
  EXPECT_EQ(Carries("pegs"), 3);
  // One craft yields three pegs but counts once.
  EXPECT_EQ(Craft().CountTotalCrafted(ItemNamed("pegs")), 1);
}

TEST_F(Crafting, TakesItsTimeStandingStillAndPaysAtTheEnd) {
  Give("wood", 3);
  Craft().StartCraftingOrBuilding(ItemNamed("club"));
  // Moving breaks off the craft. The wait is longer than its 2 seconds, and the wood is still
  // there.
  HoldKey(Key::W, 0.2f);
  Wait(2.5f);
  EXPECT_EQ(Carries("wood"), 3);

  Craft().StartCraftingOrBuilding(ItemNamed("club"));
  Wait(1.9f);
  // 1.9 of 2 seconds is 0.95, and nothing has been paid yet.
  EXPECT_NEAR(Craft().GetCraftProgress(), 0.95f, 0.02f);
  EXPECT_EQ(Carries("wood"), 3);
  Wait(0.2f);
  EXPECT_EQ(Carries("wood"), 0);
  EXPECT_EQ(Carries("club"), 1);
}

TEST_F(Crafting, WalksToTheFirstFreeSpotThatIsChosenAndBuildsThere) {
  const Vec3 spot(6.0f, 0.0f, 0.0f);
  Give("wood", 3);
  Craft().StartCraftingOrBuilding(Fire());
  TapKey(Key::Space);
  EXPECT_FALSE(Craft().IsCrafting());
  // The box stands here, so the click is not accepted and the ghost stays free to be placed.
  Craft().TryBuildAt({-4.0f, 0.0f, 0.0f});
  EXPECT_FALSE(Craft().ClickedBuild());
  Craft().TryBuildAt(spot);
  // A spot has been accepted by now, so this second choice must be ignored.
  Craft().TryBuildAt(-spot);

  ASSERT_TRUE(RunUntil([&] { return Craft().IsCrafting(); }));
  EXPECT_THAT(Here(), IsNear(spot, 2.0f));
  Wait(1.9f);
  EXPECT_EQ(Carries("wood"), 3);
  Wait(0.2f);
  EXPECT_EQ(Carries("wood"), 0);
  EXPECT_TRUE(Player().IsDoingAction());
  ASSERT_EQ(Built(), 1);
  EXPECT_THAT(Construction::GetAll().at(0)->Owner().Position(), IsNear(spot, 0.01f));
}

TEST_F(Crafting, AGhostFromAnItemIsNeverBuiltWithoutItsCallback) {
  int callbacks = 0;
  // The cancelled round runs first, so the totals of builds and callbacks must still be 0 after it
  // and 1 after the second.
  for (const bool cancel : {true, false}) {
    Craft().CraftConstructionBuildMode(ConstructionData::Get("flag"), false,
                                       [&](Buildable*) { ++callbacks; });
    Craft().TryBuildAt(kForward * 1.5f);
    ASSERT_TRUE(RunUntil([&] { return Craft().IsCrafting(); }));
    if (cancel) TapKey(Key::Backspace);
    Wait(2.5f);
    EXPECT_EQ(Built(), cancel ? 0 : 1);
    EXPECT_EQ(callbacks, Built());
  }
}

TEST_F(Crafting, APaidBuildOutlivesItsGhostButNotAStepAway) {
  for (const Key key : {Key::S, Key::Backspace}) {
    // Tops the wood up to the 3 that a fire costs. The round broken off by a step paid nothing, so
    // the next one needs no more.
    Give("wood", 3 - Carries("wood"));
    Craft().StartCraftingOrBuilding(Fire());
    Craft().TryBuildAt(Here() + kRight * 1.5f);
    ASSERT_TRUE(RunUntil([&] { return Craft().IsCrafting(); }));
    HoldKey(key, 0.2f);
    // Both keys end build mode, but only the step stops the work. Without its ghost the fire is
    // still finished and paid for.
    EXPECT_FALSE(Craft().IsBuildMode());
    Wait(2.5f);
    EXPECT_EQ(Built(), key == Key::S ? 0 : 1);
    EXPECT_EQ(Carries("wood"), key == Key::S ? 3 : 0);
  }
  EXPECT_THAT(Construction::GetAll().at(0)->Owner().Position(), IsNear(Here() + kRight, 0.01f));
}

TEST_F(Crafting, ACreatureThatCannotBeAGhostIsOnlyEverLetOutDirectly) {
  // The stray template has no Buildable, so build mode must not start and must leave no half-made
  // creature behind.
  Craft().CraftCharacterBuildMode(CharacterData::Get("stray"), false);
  RunFrames();
  EXPECT_FALSE(Craft().IsBuildMode());
  EXPECT_EQ(Scenes::FindNamed("Stray"), nullptr);

  Give("basket");
  Inventory().BuildItem(0);
  EXPECT_EQ(Carries("basket"), 0);
  EXPECT_THAT(Named("Stray").Position(), IsNear(kForward * 0.8f, 0.01f));
  EXPECT_FALSE(TheAudio::Get()->DoesChannelExist("craft"));
}

TEST_F(Crafting, AKitThatFindsNoRoomIsBuiltAndNotLost) {
  FillWithStones();
  Craft().CraftItem(ItemNamed("kit"));
  ASSERT_EQ(Built(), 1);
  // The kit is built at once with the full durability of its item, which is 9.
  EXPECT_EQ(Construction::GetAll().at(0)->SaveData()->durability, 9.0f);
}

TEST_F(Crafting, DroppingAKitBuildsItWithTheWearItHas) {
  Main().AddItemAt("kit", 0, 2, 4.0f, "kits");
  // One kit of the two is built and the other stays in the slot, unlike an ordinary stack, which
  // drops whole. The building takes the kit's remaining 4 and not the full 9.
  Inventory().DropItem(0);
  EXPECT_EQ(Carries("kit"), 1);
  const BuiltConstructionData* record = Construction::GetAll().at(0)->SaveData();
  EXPECT_EQ(record->durability, 4.0f);
  EXPECT_THAT(Vec3(record->pos), IsNear(kForward, 0.01f));
}

}  // namespace
}  // namespace pipkin::Thornmere
