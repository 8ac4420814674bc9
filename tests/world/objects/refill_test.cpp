/*
 * Checks how things come back after they are killed or taken, and how spawners and creation rules
 * fill a place. A death or a pickup leaves a regrowth record in the save under the object's id,
 * and passing game hours turns that record into a new object. The limits on number, range and
 * floor decide whether there is a record or a spawn at all. Saving halfway shows that waiting
 * times are kept.
 */
#include "world/objects/destructible.h"
#include "world/objects/regrowth.h"
#include "world/objects/spawnable.h"
#include "world/objects/spawner.h"
#include "world/support/stocked_world.h"

namespace pipkin::Thornmere {
namespace {

using RefillTest = StockedWorld;

TEST_F(RefillTest, ADeathLeavesARecordOnlyWhereThereIsRoomAndFloor) {
  // Two rocks stand 4 apart, and the dying one still counts. That is room under a maximum of 3 but
  // not under 2. With a range of 4 the neighbour is not counted, so one is left and 2 is enough. A
  // rule that counts wood finds none.
  const struct {
    const char* uid;
    const char* rule;
    bool recorded;
  } cases[] = {
      {"roomy", "max: 3", true},
      {"crowded", "max: 2", false},
      {"apart", "max: 2, range: 4", true},
      {"other", "max: 1, spawn_data: world/Items/wood", true},
      {"barren", "valid_floor: [Water]", false},
      {"", "", false},
  };
  for (const auto& c : cases) {
    Enter(fmt::format(R"(
- {{template: test/rock, position: [24, 0, 0]}}
- {{name: Rock, template: test/rock, position: [20, 0, 0], UniqueID: {{unique_id: "{}"}}, Regrowth: {{{}}}}})",
                      c.uid, c.rule));
    Get<Destructible>("Rock").Kill();
    EXPECT_EQ(Saved().HasWorldRegrowth(c.uid), c.recorded) << c.uid;
  }
}

TEST_F(RefillTest, WhatIsKilledOrTakenGrowsBackNearbyOnTheGround) {
  Enter(R"(
- name: Rock
  template: test/rock
  position: [20, 3, 0]
  UniqueID: {unique_id: rock}
  Regrowth: {duration: 2, probability: 1, random_scale: true}
- name: Log
  template: test/item
  position: [-20, 0, 0]
  UniqueID: {unique_id: log}
  Item: {data: world/Items/wood}
  Regrowth: {duration: 2, probability: 1}
- name: Berry
  template: test/item
  UniqueID: {unique_id: berry}
  Item: {data: world/Items/berry}
  Regrowth: {duration: 2, probability: 0})");
  Get<Destructible>("Rock").Kill();
  Get<Item>("Log").TakeItem();
  Get<Item>("Berry").TakeItem();
  // The random scale is drawn at the death and kept in the record, so it is read here to compare
  // with the rock that grows back.
  const float scale = Saved().GetWorldRegrowth("rock")->scale;
  PassHours(1.9f);
  EXPECT_TRUE(Spawnable::GetAll().empty());
  // This brings the wait to 2.1 hours, just past the duration of 2.
  PassHours(0.2f);
  SaveAndReturn();

  const SceneObject& rock = Spawnable::GetAll().at(0)->Owner();
  // The old rock hung at a height of 3, but the new one has to stand on the ground.
  EXPECT_NEAR(rock.Position().y, 0.0f, 0.001f);
  EXPECT_LE(Distance(rock.Position(), Vec3(20, 0, 0)), 10.0f);
  EXPECT_EQ(rock.LocalScale(), Vec3(scale));
  EXPECT_EQ(std::pair(OnGround("wood"), OnGround("berry")), std::pair(1, 0));
}

TEST_F(RefillTest, ARuleOnCreationSpreadsUntilThePlaceIsFull) {
  Define("Items", "{cap: {class: ItemData, id: cap, item_prefab: test/cap}}");
  // The template carries the rule itself, so a cap that grows is bound by it too. The item and the
  // template name each other, and both must be defined before the scene uses them.
  AddTemplates(
      "cap: {template: test/item, Item: {data: world/Items/cap}, Regrowth: {type: OnCreate, max: 2, "
      "duration: 1, probability: 1}}");
  Enter("- {template: test/cap, position: [30, 0, 0], UniqueID: {unique_id: cap}}");
  PassHours(5.0f);
  // Five hours hold several one-hour waits, yet the count stops at max.
  EXPECT_EQ(OnGround("cap"), 2);
}

TEST_F(RefillTest, ASpawnerKeepsItsTimerAndStopsWhenFull) {
  // Besides the nest there is a spawner without a matching floor, one with an empty entry and one
  // without a list. None of them may spawn or break the run.
  Enter(R"(
- {position: [30, 5, 0], UniqueID: {unique_id: nest}, Spawner: {spawn_data: [world/Items/wood], spawn_max: 2, spawn_max_radius: 12}}
- {Spawner: {spawn_data: [world/Items/berry], valid_floor_layer: [Water]}}
- {Spawner: {spawn_data: [~]}}
- {Spawner: {}})");
  PassHours(7.0f);
  SaveAndReturn();
  EXPECT_EQ(OnGround("wood"), 0);
  // The wood appears after 7 + 1.5 = 8.5 hours in all, so the 7 hours before the save were kept.
  PassHours(1.5f);
  EXPECT_EQ(OnGround("wood"), 1);
  PassHours(40.0f);
  EXPECT_EQ(std::pair(OnGround("wood"), OnGround("berry")), std::pair(2, 0));
}

}  // namespace
}  // namespace pipkin::Thornmere
