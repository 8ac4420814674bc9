/*
 * Checks which objects a save brings back, how destroyed ones stay gone and what the lists and
 * counts include. Objects made in play are rebuilt from records, which CountRecords adds up over
 * five collections, while authored ones are remembered by their unique id. The tests create or
 * enter objects, remove them in different ways, then change scene or reload and look at what
 * stands there.
 */
#include "world/creatures/character.h"
#include "world/objects/buildable.h"
#include "world/objects/construction.h"
#include "world/objects/destructible.h"
#include "world/objects/plant.h"
#include "world/objects/selectable.h"
#include "world/objects/spawnable.h"
#include "world/support/stocked_world.h"

namespace pipkin::Thornmere {
namespace {

using CraftableTest = StockedWorld;

std::vector<IdData*> OneOfEachKind() {
  // The order matters, because the first test walks the list twice and expects each kind at the
  // spot where it was made.
  return {ItemData::Get("wood"), ConstructionData::Get("stool"), PlantData::Get("bush"),
          CharacterData::Get("hen"), SpawnData::Get("rock")};
}

size_t CountRecords(const PlayerData& game) {
  return game.dropped_items.Keys().size() + game.built_constructions.Keys().size() +
         game.sowed_plants.Keys().size() + game.trained_characters.Keys().size() +
         game.spawned_objects.Keys().size();
}

TEST_F(CraftableTest, WhatIsMadeInPlayReturnsInItsOwnSceneUntilItIsDestroyed) {
  AddScene("Elsewhere", "");
  Enter();
  Vec3 spot{0, 0, 5};
  // The spot moves before each use, so the five objects stand at x = 3, 6, 9, 12 and 15.
  for (IdData* data : OneOfEachKind()) ASSERT_TRUE(SObject::Create(data, spot += Vec3(3, 0, 0)));

  Visit("Elsewhere");
  for (IdData* data : OneOfEachKind()) EXPECT_EQ(SObject::CountSceneObjects(data), 0) << data->id;
  Visit();
  SaveAndReturn();
  spot = {0, 0, 5};
  // The radius of 0.1 also proves the position, since the neighbours are 3 units away.
  for (IdData* data : OneOfEachKind())
    EXPECT_EQ(SObject::CountSceneObjects(data, spot += Vec3(3, 0, 0), 0.1f), 1) << data->id;
  EXPECT_TRUE(Plant::GetAll().at(0)->IsFullyGrown());

  for (Craftable* each : Craftable::GetAll()) each->Destroy();
  // The rock is not removed by the loop above and has to go through its Destructible.
  Spawnable::GetAll().at(0)->Sibling<Destructible>()->Kill();
  EXPECT_EQ(CountRecords(Saved()), 0u);
  for (const char* id : {"stool", "bush", "hen"}) EXPECT_EQ(Player().Data()->GetKillCount(id), 1) << id;
}

TEST_F(CraftableTest, WhatWasAuthoredStaysGoneHoweverItWent) {
  // The stool and the bush lose their Destructible, so they have to die through the Kill of their
  // own component. Nameless has no unique id, so nothing can remember that it was taken.
  Enter(R"(
- {name: Log, template: test/item, position: [3, 0, 0], UniqueID: {unique_id: log}}
- {name: Stool, template: test/stool, position: [5, 0, 0], UniqueID: {unique_id: stool}, Destructible: !remove }
- {name: Bush, template: test/bush, position: [7, 0, 0], UniqueID: {unique_id: bush}, Destructible: !remove }
- {name: Rock, template: test/rock, position: [9, 0, 0], UniqueID: {unique_id: rock}}
- {name: Hen, template: test/hen, position: [11, 0, 0], UniqueID: {unique_id: hen}}
- {name: Nameless, template: test/item, position: [13, 0, 0]})");
  Get<Item>("Log").TakeItem();
  Get<Item>("Nameless").TakeItem();
  Get<Construction>("Stool").Kill();
  Get<Plant>("Bush").Kill();
  Get<Destructible>("Rock").Kill();
  // Picked up, not killed.
  Get<Selectable>("Hen").Destroy();
  // A hen made in play is removed in the same way, and it must leave neither a record nor a kill.
  Character::Create(CharacterData::Get("hen"), {0, 0, 9})->GetSelectable()->Destroy();

  SaveAndReturn();
  // Only the item without an id is back after the reload.
  EXPECT_THAT(Selectable::GetAll(), testing::ElementsAre(&Get<Selectable>("Nameless")));
  EXPECT_EQ(Player().Data()->GetKillCount("hen"), 0);
}

TEST_F(CraftableTest, GhostsAndTheDeadAreListedButNotCounted) {
  Enter();
  ConstructionData* stool = ConstructionData::Get("stool");
  Construction::CreateBuildMode(stool, {1, 0, 0})->GetBuildable()->StartBuild(Player());
  Construction* built = Construction::Create(stool, {4, 0, 0});
  // The ghost has no record yet; just the finished stool does.
  EXPECT_EQ(CountRecords(Saved()), 1u);
  EXPECT_EQ(Construction::GetAllOf(stool).size(), 2u);
  // The ghost is nearer, at 1 unit, but is passed over for the built stool at 4.
  EXPECT_EQ(Construction::GetNearest(kZero, 9.0f), built);
  // The range is exclusive: at exactly 4 the stool is outside, at 4.01 inside.
  EXPECT_EQ(Construction::CountInRange(kZero, 4.0f), 0);
  EXPECT_EQ(Construction::CountInRange(kZero, 4.01f), 1);

  Character* hen = Character::Create(CharacterData::Get("hen"), {0, 0, 3});
  hen->Kill();
  // A dead hen can still be found as the nearest, though it no longer counts.
  EXPECT_EQ(Character::GetNearest(kZero, 9.0f), hen);
  EXPECT_EQ(Character::CountInRange(kZero, 9.0f), 0);
}

TEST_F(CraftableTest, ADefinitionWithoutATemplateMakesNothingAndRecordsNothing) {
  Enter();
  ConstructionData construction;
  PlantData plant;
  CharacterData character;
  SpawnData spawn;
  LootData loot;
  // Covers data that exists without a template, freshly built definitions with nothing set, and
  // null.
  for (SData* data : std::vector<SData*>{ItemData::Get("thought"), &construction, &plant, &character, &spawn,
                                         &loot, nullptr}) {
    EXPECT_EQ(SObject::Create(data, kZero), nullptr);
  }
  EXPECT_EQ(CountRecords(Saved()), 0u);

  Saved().AddDroppedItem("thought", kScene, kZero, 1, 0.0f);
  Saved().AddDroppedItem("forgotten", kScene, kZero, 1, 0.0f);
  SaveAndReturn();
  EXPECT_TRUE(Item::GetAll().empty());
  // Records that cannot be turned into objects are skipped on loading but kept in the save.
  EXPECT_EQ(CountRecords(Saved()), 2u);
}

}  // namespace
}  // namespace pipkin::Thornmere
