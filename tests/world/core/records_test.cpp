/*
 * Exercises the saved state of a game: its ordered map, the records of objects and characters, the
 * repair of loaded values and the stacks of an inventory. Most tests work directly on these
 * records without entering a scene. The Inventory fixture adds a few item definitions, since
 * stacking, spoiling and equipping depend on them, and Listed turns a bag into text so that slots,
 * amounts and order are compared together.
 */
#include <gmock/gmock.h>

#include "platform/scene/clock.h"
#include "world/core/item_data.h"
#include "world/core/save_format.h"
#include "world/support/test_world.h"

namespace pipkin::Thornmere {
namespace {

using testing::ElementsAre;

TEST(OrderedMap, ANewKeyTakesThePlaceVacatedLast) {
  OrderedMap<int, int> map;
  for (int key : {1, 2, 3, 4}) map[key] = key;
  const int* fourth = map.Find(4);
  map.Remove(3);
  map.Remove(1);
  EXPECT_THAT(map.Keys(), ElementsAre(2, 4));
  // Key 1 was removed last, so 5 takes its place at the front and 6 takes that of 3. Key 2 exists
  // and stays where it is, and 7 finds no gap and goes to the end.
  for (int key : {5, 2, 6, 7}) map[key] = 0;
  EXPECT_THAT(map.Keys(), ElementsAre(5, 2, 6, 4, 7));
  // Thousands of further entries must not move an existing one, so a pointer from Find stays valid
  // while the map grows.
  for (int key = 10; key < 5000; ++key) map[key] = 0;
  EXPECT_EQ(map.Find(4), fourth);
}

TEST(PlayerData, MarksAndValuesIgnoreObjectsWithoutAnId) {
  PlayerData game;
  // Objects without an id share the empty string, so storing anything under it would apply to them
  // all.
  const std::string none;
  game.RemoveObject(none);
  game.HideObject(none);
  game.SetCustomInt(none, 1);
  game.SetCharacterPosition(none, "A", kOne, kNoRotation);
  EXPECT_FALSE(game.IsObjectRemoved(none) || game.HasHiddenState(none) || game.HasCustomInt(none) ||
               game.GetSceneObject(none) || game.GetInventory(InventoryType::Bag, none));

  // Showing what was not hidden records nothing. After hiding, showing leaves a record that says
  // visible, which differs from having none.
  game.ShowObject("gate");
  EXPECT_FALSE(game.HasHiddenState("gate"));
  game.HideObject("gate");
  game.ShowObject("gate");
  EXPECT_TRUE(game.HasHiddenState("gate") && !game.IsObjectHidden("gate"));
}

TEST(PlayerData, ACreaturesPoseFollowsItToAnotherScene) {
  PlayerData game;
  const std::string trained = game.AddCharacter("dog", "A", kZero, kNoRotation)->uid;
  game.SetCharacterPosition("placed", "A", kUp, kNoRotation);
  // The trained dog has a character record of its own and the placed one is kept among the scene
  // objects. Moving each must update its one record, without adding a scene object for the dog.
  for (const std::string& uid : {trained, std::string("placed")})
    game.SetCharacterPosition(uid, "B", kOne, kNoRotation);
  EXPECT_EQ(game.GetCharacter(trained)->scene, "B");
  EXPECT_THAT(game.scene_objects.Keys(), ElementsAre("placed"));
  EXPECT_EQ(game.GetSceneObject("placed")->scene, "B");
  EXPECT_EQ(game.GetSceneObject("placed")->pos.ToString(), "[1, 1, 1]");
}

TEST(PlayerCharacterData, KeepsItsValuesInBounds) {
  PlayerCharacterData player;
  // The second 70 would make 140 and is held at the maximum of 100.
  for (float expected : {70.0f, 100.0f}) {
    player.AddAttributeValue(AttributeType::Health, 70, 100);
    EXPECT_EQ(player.GetAttributeValue(AttributeType::Health), expected);
  }
  player.AddCraftCount("axe", 2);
  // The count would fall to -1, and the entry is removed rather than kept at zero or below.
  player.AddCraftCount("axe", -3);
  EXPECT_TRUE(player.crafted_count.Empty());

  player.AddTimedBonus(BonusType::SpeedBoost, 1, 2);
  // A bonus of the same length does not replace the running one, however strong. The next lasts 3
  // instead of 2 and does replace it, although it is weaker.
  player.AddTimedBonus(BonusType::SpeedBoost, 9, 2);
  EXPECT_EQ(player.GetTotalTimedBonus(BonusType::SpeedBoost), 1);
  player.AddTimedBonus(BonusType::SpeedBoost, 0.5f, 3);
  EXPECT_EQ(player.GetTotalTimedBonus(BonusType::SpeedBoost), 0.5f);
}

TEST(PlayerData, ALoadedGameSetsRightWhatPlayCouldNotHaveStored) {
  TestWorld world;
  PlayerData game("player");
  game.day = -2;
  game.day_time = -1e30f;
  game.play_time = -5;
  game.music_volume = 1e30f;
  PlayerCharacterData& player = *game.GetPlayerCharacter(0);
  player.gold = -50;
  player.crafted_count["axe"] = -4;
  player.crafted_count["tent"] = 2;
  InventoryData& bag = *game.GetInventory(InventoryType::Bag, "bag");
  // Written straight into the map, as a file would be, to get a negative quantity into the bag.
  bag.items[1] = std::make_shared<InventoryItemData>(InventoryItemData{"stone", -7, 1, "a"});
  bag.AddItemAt("wood", 2, 3, 1, "b");
  const Vec3 here{1, 2, 3};
  game.AddDroppedItem("wood", "Isle", here, -5, 1, "none");
  game.AddDroppedItem("wood", "Isle", {1e30f, 0, 0}, 1, 1, "far");
  game.AddDroppedItem("wood", "Isle", here, 1, 1, "kept");
  // A rotation of four zeros is no rotation at all and becomes the neutral one. A scale of 0
  // becomes 1, while the last object is in order and must keep both values.
  const std::string unturned = game.AddConstruction("tent", "Isle", here, {0, 0, 0, 0}, 1)->uid;
  const std::string shrunk = game.AddSpawnedObject("rock", "Isle", here, kNoRotation, 0)->uid;
  const std::string sound = game.AddSpawnedObject("rock", "Isle", here, FromEuler(0, 30, 0), 1.5f)->uid;

  game.FixData();
  EXPECT_EQ(game.day, 1);
  EXPECT_EQ(game.day_time, 6);
  EXPECT_EQ(game.play_time, 0);
  EXPECT_EQ(game.music_volume, 1);
  EXPECT_EQ(player.gold, 0);
  // Entries that make no sense are dropped whole: the negative count, the negative stacks and the
  // item at an impossible place. Single values are set to a usable one instead.
  EXPECT_THAT(player.crafted_count.Keys(), ElementsAre("tent"));
  EXPECT_THAT(bag.items.Keys(), ElementsAre(2));
  EXPECT_THAT(game.dropped_items.Keys(), ElementsAre("kept"));
  EXPECT_EQ(game.built_constructions[unturned].rot, kNoRotation);
  EXPECT_EQ(game.spawned_objects[shrunk].scale, 1);
  EXPECT_EQ(game.spawned_objects[sound].scale, 1.5f);
  EXPECT_EQ(game.spawned_objects[sound].rot, FromEuler(0, 30, 0));
  // One line names each kind of fault once, even though two stacks had a bad quantity.
  EXPECT_THAT(world.LogLines(),
              ElementsAre("The saved game held values out of range, which were set right: day, "
                          "day_time, play_time, volume, quantity, gold, crafted_count, pos, "
                          "rot, scale"));

  // A game of play has nothing to set right.
  const std::string mended = EncodeGame(game);
  // Repairing again must leave the encoded game identical and log no second line.
  game.FixData();
  EXPECT_EQ(EncodeGame(game), mended);
  EXPECT_EQ(world.LogLines().size(), 1u);
}

class Inventory : public testing::Test {
 protected:
  Inventory() {
    world.Define("Items", R"(
      wood: {class: ItemData, id: wood, groups: [world/Groups/fuel]}
      rot: {class: ItemData, id: rot, durability: 7}
      fish: {class: ItemData, id: fish, durability_type: Spoilage, durability: 2, container_data: world/Items/rot}
      honey: {class: ItemData, id: honey, durability_type: Spoilage, durability: 0.09}
      torch: {class: ItemData, id: torch, durability_type: UsageTime, durability: 2, groups: [world/Groups/fuel],
              type: Equipment, weapon_type: WeaponMelee})");
    world.Define("Groups", "fuel: {}");
    // No scene is entered here, so the items are loaded explicitly, after their definitions are in
    // place.
    ItemData::Load();
    world.RunFrames();
  }

  // Such as "7:15wood", in the order of entry.
  static std::string Listed(const InventoryData& inventory) {
    std::string text;
    for (const auto& [slot, stack] : inventory.items) {
      text += fmt::format("{}{}:{}{}", text.empty() ? "" : " ", slot, stack->quantity, stack->item_id);
    }
    return text;
  }

  TestWorld world;
  InventoryData bag{InventoryType::Bag, "bag"};
};

TEST_F(Inventory, AnAmountGoesWholeToTheFirstStackWithRoom) {
  bag.size = 2;
  bag.AddItemAt("wood", 7, 10, 0, "");
  bag.AddItemAt("wood", 3, 15, 0, "");
  // A stack takes an amount if the sum stays within 20. Slot 7 goes from 10 to 15, then 6 fits
  // neither stack and opens slot 0. The next fives fill 7 and 3. The 25 goes whole into slot 1,
  // above the limit. Then 15 does not fit on the 6 in slot 0 and no slot is free, so the answer is
  // -1, as it is for an amount of 0.
  for (const auto& [amount, slot] : {std::pair{5, 7}, {6, 0}, {5, 7}, {5, 3}, {25, 1}, {15, -1}, {0, -1}}) {
    EXPECT_EQ(bag.AddItem("wood", amount, 0, ""), slot) << amount;
  }
  EXPECT_EQ(Listed(bag), "7:20wood 3:20wood 0:6wood 1:25wood");

  const Stack before = bag.GetItem(3);
  // The id comes from the very stack that this call uses up, so it must remain readable
  // throughout. Removing 24 takes 20 from slot 7 and 4 from slot 3.
  bag.RemoveItem(bag.GetItem(7)->item_id, 24);
  EXPECT_EQ(Listed(bag), "3:16wood 0:6wood 1:25wood");
  // A stack fetched earlier keeps its old amount, so later changes to the bag do not show through
  // it.
  EXPECT_EQ(before->quantity, 20);
}

TEST_F(Inventory, MergingWeighsDurabilityAndMovingLeavesNoEmptyEntry) {
  InventoryData chest(InventoryType::Storage, "chest");
  bag.AddItemAt("fish", 0, 3, 2, "old");
  // Slot 0 holds fish, so this wood is not added, as the final listing shows.
  bag.AddItemAt("wood", 0, 1, 0, "");
  bag.AddItemAt("wood", 1, 1, 0, "");
  chest.AddItemAt("fish", 4, 1, 10, "new");
  // Fish does not combine with wood, so the first call changes nothing. The second gives (3 x 2 +
  // 1 x 10) / 4 = 4, and the merged stack takes the uid of the one moved.
  PlayerData::CombineInventoryItems(&chest, 4, &bag, 1);
  PlayerData::CombineInventoryItems(&chest, 4, &bag, 0);
  EXPECT_EQ(bag.GetItem(0)->durability, 4);
  EXPECT_EQ(bag.GetItem(0)->uid, "new");

  PlayerData::SwapInventoryItems(&bag, 1, &chest, 2);
  // Swapping with an empty slot moves the stack, and swapping two empty slots must not create
  // entries for them.
  bag.SwapItemSlots(5, 6);
  EXPECT_EQ(Listed(bag), "0:4fish");
  EXPECT_EQ(Listed(chest), "2:1wood");
}

TEST_F(Inventory, FoodSpoilsAnywhereAndToolsWearOnlyWhenWorn) {
  InventoryData worn(InventoryType::Equipment, "worn");
  worn.EquipItem(EquipSlot::Head, "wood", 0, "");
  worn.EquipItem(EquipSlot::Hand, "torch", 2, "");
  EXPECT_EQ(worn.GetEquippedWeaponSlot(), EquipSlot::Hand);
  EXPECT_EQ(worn.CountItemInGroup(Assets::Load<GroupData>("world/Groups/fuel")), 2);
  for (const char* item : {"fish", "torch", "honey", "unknown"}) bag.AddItem(item, 3, 2, "");

  // UpdateAllDurability multiplies by the frame time, which this cancels, so a call takes off
  // 1.01. From 2, the first call leaves 0.99 and the second runs out.
  const float hour_a_frame = 1.01f / Clock::FrameTime();
  for (InventoryData* inventory : {&bag, &worn}) inventory->UpdateAllDurability(hour_a_frame);
  EXPECT_EQ(Listed(bag), "0:3fish 1:3torch 2:3honey 3:3unknown");
  for (InventoryData* inventory : {&bag, &worn}) inventory->UpdateAllDurability(hour_a_frame);
  // The spoiled fish become as many rot, with rot's own durability of 7. The torches in the bag do
  // not wear, and honey and the item without a definition stay as they were.
  EXPECT_EQ(Listed(bag), "0:3rot 1:3torch 2:3honey 3:3unknown");
  EXPECT_EQ(bag.GetItem(0)->durability, 7);
  // The torch in the hand is used up and leaves no entry, so no weapon is equipped any more.
  EXPECT_EQ(Listed(worn), "20:1wood");
  EXPECT_EQ(worn.GetEquippedWeapon(), nullptr);
}

TEST_F(Inventory, AStackFromAFileDoesNotOverflow) {
  // Adding 5 would pass the largest 32-bit value, and signed overflow is undefined in C++. The sum
  // has to stop at the maximum.
  bag.items[0] = std::make_shared<InventoryItemData>(InventoryItemData{"wood", INT32_MAX - 1, 1, "a"});
  bag.AddItemAt("wood", 0, 5, 1, "b");
  EXPECT_EQ(bag.GetItem(0)->quantity, INT32_MAX);
}

}  // namespace
}  // namespace pipkin::Thornmere
