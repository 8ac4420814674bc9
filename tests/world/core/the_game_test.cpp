/*
 * Runs the game loop in a small test world and checks what time, death, pauses, scene changes and
 * saved data do to it. The fixture defines templates and data, adds a second scene called Cave and
 * enters the first one. A test then usually edits the saved data, lets simulated time pass or
 * changes scene, and looks at the objects that result. Objects belong to one scene visit while the
 * saved data outlives it, so references taken before a scene change must not be relied on
 * afterwards.
 */
#include <gmock/gmock.h>

#include "platform/render/lights.h"
#include "world/core/game_data.h"
#include "world/core/the_render.h"
#include "world/creatures/character.h"
#include "world/objects/construction.h"
#include "world/objects/item.h"
#include "world/objects/selectable.h"
#include "world/objects/weather_system.h"
#include "world/player/the_camera.h"
#include "world/support/test_world.h"

namespace pipkin::Thornmere {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Every test starts inside the first scene with these definitions ready. The members are declared
// below the constructor but are built before its body runs.
class Game : public testing::Test {
 protected:
  Game() {
    world.AddTemplates(R"(
      item: {Selectable: {}, UniqueID: {}, Item: {}}
      solid: {Selectable: {}, UniqueID: {}, Destructible: {}}
      tent: {template: test/solid, Construction: {}, Buildable: {}}
      bush: {template: test/solid, Plant: {}}
      rock: {template: test/solid, Spawnable: {}}
      dog: {template: test/solid, Body: {kinematic: true}, CapsuleCollider: {trigger: true}, Character: {}})");
    // The fish names rot as its container data, which is what it turns into once its durability of
    // 2 is used up.
    world.Define("Items", R"(
      rot: {class: ItemData, id: rot, item_prefab: test/item}
      fish: {class: ItemData, id: fish, item_prefab: test/item, durability_type: Spoilage, durability: 2,
             container_data: world/Items/rot})");
    // The trap takes over everything from the tent except its id and the way it wears, so a
    // difference between the two comes from the durability type.
    world.Define("Constructions", R"(
      tent: {class: ConstructionData, id: tent, construction_prefab: test/tent, durability_type: UsageTime, durability: 2}
      trap: {extends: world/Constructions/tent, id: trap, durability_type: UsageCount}
      rock: {class: SpawnData, id: rock, prefab: test/rock})");
    world.Define("Plants", "bush: {class: PlantData, id: bush, plant_prefab: test/bush}");
    world.Define("Characters", "dog: {class: CharacterData, id: dog, character_prefab: test/dog}");
    // Entry 2 lies at the zone's position plus its offset: 20 - 3 gives (17, 0, 0).
    world.AddScene("Cave", "- {position: [20, 0, 0], ExitZone: {entry_index: 2, entry_offset: [-3, 0, 0]}}");
    world.Enter();
  }

  // The names come in the order the objects were created under their parent, so a test can check
  // the order of restoring as well.
  std::vector<std::string> Restored() const {
    std::vector<std::string> names;
    for (const SceneObject* object : world.Named("SaveFileSpawns").Children()) names.push_back(object->name);
    return names;
  }

  TestWorld world;
  const std::string here = TestWorld::kScene;
};

TEST_F(Game, TheClockStandsWhileEitherPauseHoldsAndTurnsOverAtMidnight) {
  TheGame& game = *TheGame::Get();
  std::vector<bool> heard;
  game.onPause.Join(nullptr, [&](bool paused) { heard.push_back(paused); });
  world.Wait(15);
  EXPECT_NEAR(world.Saved().GetTotalTime(), 6.1f, 0.001f);

  game.Pause();
  game.PauseScripts();
  // The scripts' pause still holds, so listeners hear true a third time; only UnpauseScripts
  // brings false.
  game.Unpause();
  world.Wait(5);
  game.UnpauseScripts();
  EXPECT_THAT(heard, ElementsAre(true, true, true, false));
  EXPECT_NEAR(world.Saved().GetTotalTime(), 6.1f, 0.001f);

  // Less than a frame before midnight. The part of the frame beyond it is dropped, hence an hour
  // of exactly 0.
  world.Saved().day_time = 23.99999f;
  world.RunFrames();
  EXPECT_EQ(world.Saved().day, 2);
  EXPECT_EQ(world.Saved().day_time, 0.0f);
}

TEST_F(Game, DeathStopsTheClockAfterTwoUnpausedSeconds) {
  world.Player().Kill();
  world.Wait(1.9f);
  // The paused second must not count: 1.9 seconds before it and 0.2 after it make 2.1, just over
  // the limit.
  TheGame::Get()->Pause();
  world.Wait(1);
  TheGame::Get()->Unpause();
  EXPECT_TRUE(TheGame::Get()->Enabled());
  world.Wait(0.2f);
  EXPECT_FALSE(TheGame::Get()->Enabled());
}

TEST_F(Game, ASavedGameBringsBackThisScenesObjectsAndThePlayer) {
  PlayerData& saved = world.Saved();
  const Vec3 place{9, 0, 9};
  // Added in the opposite order to the one expected below, which shows that restoring goes by kind
  // and not by age.
  saved.AddDroppedItem("fish", here, place, 3, 2);
  saved.AddSpawnedObject("rock", here, place, kNoRotation, 1);
  saved.AddPlant("bush", here, place, kNoRotation, 0);
  saved.AddCharacter("dog", here, place, kNoRotation);
  saved.AddConstruction("tent", here, place, kNoRotation, 2);
  // Neither this tent, which belongs to another scene, nor the "forgotten" one, which has no
  // definition, is built here. Both must stay in the save, so the count remains 3.
  saved.AddConstruction("tent", "Cave", place, kNoRotation, 2);
  saved.AddConstruction("forgotten", here, place, kNoRotation, 2);
  world.Player().Owner().SetPosition({4, 0, 5});
  world.SaveAndReturn();

  EXPECT_THAT(Restored(),
              ElementsAre(testing::HasSubstr("tent"), testing::HasSubstr("dog"), testing::HasSubstr("bush"),
                          testing::HasSubstr("rock"), testing::HasSubstr("item")));
  EXPECT_EQ(world.Saved().built_constructions.Count(), 3);
  EXPECT_LT(Distance(world.Player().GetPosition(), {4, 0, 5}), 0.1f);
  EXPECT_LT(Distance(TheCamera::Get()->GetTargetPos(), {4, 0, 5}), 0.1f);
}

TEST_F(Game, APlayerSavedWhereNoGroundIsComesBackOnTheGround) {
  const struct {
    Vec3 saved;
    Vec3 back;
  } cases[] = {
      // In mid-jump: the floor is within reach.
      {{4, 1.5f, 5}, {4, 1.5f, 5}},
      // Fallen through the floor, or flung up: back on it.
      {{4, -30, 5}, {4, 0, 5}},
      {{4, 900, 5}, {4, 0, 5}},
      {{0, -400, 0}, kZero},
      // Beyond the floor's edge: at the scene's own place for the player.
      {{500, 0, 5}, kZero},
      {{1e30f, 0, 1e30f}, kZero},
      {{3e30f, 1, -3e30f}, kZero},
  };
  // Counts the cases that should log a warning. The one at y = -400 also ends at zero, but because
  // the floor lies right above it, so it is left out and 3 remain.
  int lost = 0;
  for (const auto& [saved, back] : cases) {
    // With no entry chosen, the saved position decides where the player appears.
    world.Saved().current_entry_index = -1;
    world.Player().Data()->position = saved;
    PlayerData::Save("player", &world.Saved());
    world.Restart();
    world.Visit();
    EXPECT_LT(Distance(world.Player().GetPosition(), back), 0.1f) << Vector3Data(saved).ToString();
    EXPECT_LT(Distance(TheCamera::Get()->GetTargetPos(), back), 2.0f);
    // The corrected place must reach the saved data too, or the next save would store the bad one
    // again.
    EXPECT_LT(Distance(world.Saved().GetPlayerCharacter(0)->position, back), 0.1f);
    lost += back == kZero && saved.y > -400;
  }
  EXPECT_THAT(world.LogLines(), Contains(testing::HasSubstr("no ground beneath")).Times(lost));
}

TEST_F(Game, AnExitLeadsThePlayerAndTheirPetToTheOtherScenesEntry) {
  // This only records the dog in the saved data; no object for it is made in the current scene.
  const std::string dog = world.Saved().AddCharacter("dog", here, kZero, kNoRotation)->uid;
  world.Player().Data()->AddPet(dog, "dog");
  TheGame::Get()->TransitionToScene("Nowhere", 1);
  EXPECT_THAT(world.LogLines(), Contains("Scene don't exist: Nowhere"));
  TheGame::Get()->TransitionToScene("Cave", 2);
  world.Wait(0.9f);
  // Asked for while the first change is still under way. It must be ignored, or the player would
  // not end up in Cave.
  TheGame::Get()->TransitionToScene(here, 1);
  EXPECT_EQ(Scenes::ActiveName(), here);
  world.Wait(1.2f);

  ASSERT_EQ(Scenes::ActiveName(), "Cave");
  EXPECT_LT(Distance(world.Player().GetPosition(), {17, 0, 0}), 0.1f);
  // The player faces along the entry's offset, away from the exit zone, and so does not look
  // straight back into it.
  EXPECT_LT(Distance(world.Player().Owner().Forward(), kLeft), 0.01f);
  EXPECT_NEAR(Length(Flat(Character::GetByUID(dog)->Owner().Position() - Vec3(17, 0, 0))), 1.0f, 0.01f);
  EXPECT_FALSE(PlayerData::HasLastSave());
}

TEST_F(Game, AGameIsNewOnlyInItsFirstScene) {
  int starts = 0;
  // A scene change brings a new TheGame, so the listener has to be joined afresh after each load.
  Scenes::Loaded().Join(nullptr, [&] { TheGame::Get()->onStartNewGame.Join(nullptr, [&] { ++starts; }); });
  EXPECT_FALSE(TheGame::NewGame("a.b", here));
  TheGame::NewGame();
  world.RunFrames(2);
  world.Visit("Cave");
  EXPECT_EQ(starts, 1);
}

TEST_F(Game, TimeWearsThingsDownEverywhereButEndsThemOnlyWhereThePlayerIs) {
  PlayerData& saved = world.Saved();
  const Ref<Construction> tent = Construction::Create(ConstructionData::Get("tent"), {5, 0, 5});
  const Ref<Construction> trap = Construction::Create(ConstructionData::Get("trap"), {8, 0, 5});
  saved.AddDroppedItem("fish", "Cave", {5, 0, 5}, 3, 2);
  saved.AddWorldRegrowth("r", {"rock", "r", "Cave", Vec3(9, 0, 9), kNoRotation, 1, 2, 1});
  world.Player().Data()->AddTimedBonus(BonusType::SpeedBoost, 1, 2);

  // Stops at 1.9 of the 2 hours, when nothing may have ended yet. The next 0.2 pass the limit: the
  // tent and the bonus go, while the trap, which wears by use, stays.
  world.PassHours(1.9f);
  EXPECT_TRUE(tent);
  EXPECT_EQ(world.Player().Data()->timed_bonus_effects.Count(), 1);
  world.PassHours(0.2f);
  EXPECT_TRUE(!tent && trap);
  EXPECT_TRUE(world.Player().Data()->timed_bonus_effects.Empty());
  // Its time has passed as well, but it belongs to Cave and waits there until the player arrives.
  EXPECT_TRUE(saved.HasWorldRegrowth("r"));

  world.Visit("Cave");
  EXPECT_EQ(saved.spawned_objects.Count(), 1);
  EXPECT_FALSE(saved.HasWorldRegrowth("r"));
  // A single item means the fish was replaced and not merely joined by the rot; the quantity of 3
  // carries over.
  ASSERT_EQ(Item::GetAll().size(), 1u);
  EXPECT_EQ(Item::GetAll()[0]->data->id, "rot");
  EXPECT_EQ(Item::GetAll()[0]->quantity, 3);
}

TEST_F(Game, LightFollowsTheHourAndTheWeather) {
  // Set before entering, so the scene opens with the light of this hour at once instead of fading
  // towards it.
  world.Saved().day_time = 20;
  world.Enter("- {name: Sun, rotation: [50, 10, 0], Sun: {}, TheRender: {}, WeatherSystem: {}}");
  const Sun& sun = world.Get<Sun>("Sun");
  const auto expect_light = [&](float ambient, float direct, float shadows) {
    EXPECT_LT(Distance(Vec3(Atmosphere::Current().ambient_intensity, sun.intensity, sun.shadow_strength),
                       {ambient, direct, shadows}),
              0.01f);
  };
  expect_light(0.5f, 0.2f, 0.0f);
  // The sun's own heading of 10 degrees is turned by 120, eight hours past noon at 15 degrees an
  // hour.
  EXPECT_LT(AngleBetween(sun.Owner().Rotation(), FromEuler(50, 130, 0)), 0.1f);

  world.Saved().day_time = 6;
  TheGame::Get()->Pause();
  // Light fades by 0.2 a second even while the clock is paused, so two seconds move each of the
  // three values by 0.4.
  world.Wait(2);
  expect_light(0.9f, 0.6f, 0.4f);

  WeatherData rain;
  rain.light_mult = 0.5f;
  WeatherSystem::Get()->ChangeWeather(&rain);
  // Shadows need all three seconds, from 0.4 to 1.0; the other two values reach 0.5 sooner and
  // stop there.
  world.Wait(3);
  expect_light(0.5f, 0.5f, 1.0f);
}

TEST_F(Game, ObjectsSleepBeyondTheirRangeFromWhereTheCameraLooks) {
  // Ahead is farther from the origin than Behind and yet stays awake. With equal ranges this works
  // only if distance is measured from a point beyond z = 5, in front of the camera.
  world.Enter(R"(
    - {TheRender: {}}
    - {name: Ahead, position: [0, 0, 45], Selectable: {}}
    - {name: Behind, position: [0, 0, -35], Selectable: {}})");
  world.Wait(0.6f);
  EXPECT_TRUE(world.Get<Selectable>("Ahead").IsActive());
  EXPECT_FALSE(world.Get<Selectable>("Behind").IsActive());
}

}  // namespace
}  // namespace pipkin::Thornmere
