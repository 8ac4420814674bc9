/*
 * Plays through life at the camp in a running world: taps, walks and menu choices go in, and the
 * tests read back what is carried, lies on the ground, shows on screen or is held by a scene
 * object. Apart from the first test, which begins a new game, each one resumes at a chosen place
 * with chosen items, so it reaches its subject quickly. Time matters throughout: many waits carry
 * limits, and several checks measure how many seconds a change takes. Objects that may vanish are
 * held by Ref, which then tests false.
 */
#include <gtest/gtest.h>

#include "platform/render/lights.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "world/core/the_game.h"
#include "world/creatures/pet.h"
#include "world/objects/buildable.h"
#include "world/objects/construction.h"
#include "world/objects/destructible.h"
#include "world/objects/exit_zone.h"
#include "world/objects/firepit.h"
#include "world/objects/item.h"
#include "world/objects/plant.h"
#include "world/objects/trap.h"
#include "world/objects/weather_system.h"
#include "world/player/player_character_craft.h"
#include "world/support/world_play.h"
#include "world/ui/container_panels.h"
#include "world/ui/mixing_panel.h"

namespace pipkin::Thornmere {
namespace {

class CampLife : public testing::Test, public WorldPlay {
 protected:
  // The plant is searched for afresh on each call, around wherever the player now stands. The
  // result is dereferenced at once, so a test may call this only with a plant within 3 units.
  Plant& PlantByThePlayer() { return *Plant::GetNearest(Where(), 3.0f); }
};

TEST_F(CampLife, PickingUpReadingAndGathering) {
  NewGame();
  TapThing(Named("Stone2"));
  Wait(0.1f);
  EXPECT_TRUE(Named("Stone2").Descendant("OutlineMesh")->Find<MeshRenderer>()->Enabled());
  Screenshot("world/objects/outline");
  WaitUntil(
      "the stone is taken", [&] { return Carried("stone") == 1; }, 3.0f);

  // Walking up to the post would put its board between the camera and the player.
  const SceneObject& sign = Named("WelcomeSign");
  TapThing(sign);
  WaitToSee("Welcome!", 0.5f);
  WaitUntil(
      "the player arrives", [&] { return !Player().IsAutoMove(); }, 4.0f);
  // In the sign's own space the numbers hold however the sign is turned: z below -0.3 is one side
  // of the board, and x beyond 0.6 either way is clear of its middle.
  const Vec3 reader = sign.PointToLocal(Where());
  EXPECT_LT(reader.z, -0.3f);
  EXPECT_GT(std::abs(reader.x), 0.6f) << "beside the board, not behind or before it";
  EXPECT_TRUE(Sees("Welcome!"));
  Screenshot("world/objects/tooltip");

  WalkTo(Named("Coin").Position(), 1.3f);
  EXPECT_EQ(Carried("coin"), 1);

  Resume(Named("Nest").Position() + Vec3(1, 0, -1));
  // Two uses must give one egg, as the second finds the nest empty. The egg is switched off and
  // not destroyed, so the same object can be seen to come back.
  for (int use = 0; use < 2; ++use) {
    TapThing(Named("Nest"));
    Wait(1.0f);
  }
  EXPECT_EQ(Carried("egg"), 1);
  EXPECT_FALSE(Named("Egg1").Active());
  WaitUntil(
      "a new egg is laid", [&] { return Named("Egg1").Active(); }, 30.0f);
}

TEST_F(CampLife, ARockTakesSevenPunchesAndAFelledTreeGrowsBack) {
  Resume({13, 0, 11.5f}, {{"axe", 1}});
  const Ref<Destructible> rock = &Get<Destructible>("Rock");
  const Vec3 quarry = rock->Owner().Position();
  std::vector<int> hit_points;
  // Records what is left after each punch. From 20, steps of 3 give 17, 14 and so on down to 2,
  // and the seventh gives -1, so hit points do not stop at zero.
  rock->onDamaged.Join(nullptr, [&] { hit_points.push_back(rock->hp); });
  TapThing(rock->Owner());
  WaitUntil("the third punch", [&] { return hit_points.size() == 3; });
  Wait(0.1f);
  Screenshot("world/objects/rock");
  WaitUntil("the rock breaks", [&] { return !rock; });
  EXPECT_EQ(hit_points, (std::vector{17, 14, 11, 8, 5, 2, -1}));
  EXPECT_EQ(Item::CountInRange(ItemData::Get("stone"), quarry, 1.1f), 2);

  UseItem("axe", "Equip");
  const auto trees = [] { return CraftData::CountSceneObjects(PlantData::Get("tree")); };
  // The count before felling is the mark for both waits: below it the tree has gone, and back at
  // it a new one stands.
  const int standing = trees();
  TapThing(Named("Maple"));
  WaitUntil("the tree falls", [&] { return trees() < standing; });
  Wait(0.3f);
  Screenshot("world/objects/felled");
  EXPECT_NEAR(SecondsUntil("another grows", [&] { return trees() == standing; }), 30.0f, 1.0f);
}

TEST_F(CampLife, ACampfireIsPlacedOnFreeGroundAndFed) {
  // Building takes three of the four pieces, and the one left over becomes the fuel.
  Resume({6, 0, -7}, {{"wood", 4}});
  Craft("campfire");
  Wait(0.5f);
  const SceneObject& ghost = Player().Crafting()->GetCurrentBuildable()->Owner();
  const auto tint = [&] {
    return ghost.FindInChildren<MeshRenderer>()->SharedMaterial()->GetColor("_Color");
  };
  // One long press carries the ghost about: beside the tree it is refused and its green drops to
  // 0, on open ground it is plain white at half alpha. Lifting sets it down at the last place, so
  // that must be an allowed one.
  Press(PointAt({6, 0, -5}));
  MoveTo(PointAt(Named("Tree").Position() + kBack * 0.6f), 0.5f);
  EXPECT_EQ(tint().g, 0.0f);
  Screenshot("world/objects/ghost_refused");
  MoveTo(PointAt({3.5f, 0, -7}), 0.5f);
  EXPECT_EQ(tint(), kWhite.WithAlpha(0.5f));
  Screenshot("world/objects/ghost_allowed");
  Lift();

  // The ghost itself turns into the fire, so the reference taken before building still serves.
  const Firepit& fire = *ghost.Find<Firepit>();
  WaitUntil("it is lit", [&] { return fire.IsOn(); });
  EXPECT_NEAR(fire.GetFuel(), 10.0f, 0.01f);
  const float chill = Attribute(AttributeType::Heat);
  TapItem("wood");
  WaitToSee("Add fuel");
  Wait(1.0f);
  Screenshot("world/objects/fuel_hint");
  TapThing(fire.Owner());
  WaitUntil("the wood is burnt", [&] { return Carried("wood") == 0; });
  EXPECT_NEAR(fire.GetFuel(), 12.0f, 0.1f);
  Wait(5.0f);
  // Warmth is judged by its distance from 50, so the check holds from either side: going from 25
  // to 26, for instance, cuts the distance from 25 to 24.
  EXPECT_LT(std::abs(Attribute(AttributeType::Heat) - 50.0f), std::abs(chill - 50.0f));
}

TEST_F(CampLife, AStoolFallsWithTheSlabUnderIt) {
  Resume({2, 0, -10.5f}, {{"stone", 1}, {"wood", 2}});
  Craft("slab");
  const Ref<SceneObject> slab = &BuildAt({2.3f, 0, -7.6f});
  EXPECT_EQ(Flat(slab->Position()), Vec3(2, 0, -8));
  Craft("stool");
  const Ref<SceneObject> stool = &BuildAt({2.3f, 0.15f, -7.7f});
  Wait(1.0f);
  Screenshot("world/objects/slab");

  TapWorld({1.4f, 0.15f, -8.6f});
  Choose("Break");
  WaitUntil("the slab breaks", [&] { return !slab; });
  // Counted only after the slab is gone, so anything it drops is not mistaken for the stool's
  // wood.
  const int wood = OnGround("wood");
  WaitUntil(
      "the stool falls apart", [&] { return !stool; }, 0.6f);
  EXPECT_EQ(OnGround("wood"), wood + 1);
}

TEST_F(CampLife, SowingWateringHarvestingAndDigging) {
  Resume({-15, 0, 0}, {{"seed", 1}, {"can", 1}, {"shovel", 1}});
  // Rain would do the watering.
  WeatherSystem::Get()->ChangeWeather(WeatherSystem::Get()->default_weather);
  Saved().SetCustomInt("weather_day_coast", Saved().day);
  UseItem("can", "Equip");
  UseItem("seed", "Plant");
  BuildAt({-13.5f, 0, -0.3f});
  const auto reaches = [&](int stage) {
    return SecondsUntil("it grows", [&] { return PlantByThePlayer().growth_stage == stage; });
  };
  EXPECT_NEAR(reaches(1), 30.0f, 1.0f);
  TapThing(PlantByThePlayer().Owner());
  Wait(1.0f);
  Screenshot("world/objects/watering");
  WaitUntil("it is watered", [&] { return PlantByThePlayer().HasWater(); });
  // Once watered, the plant needs no more than about half of the 30 seconds that the dry first
  // stage took.
  EXPECT_LT(reaches(2), 15.5f);

  WaitUntil("it bears fruit", [&] { return PlantByThePlayer().HasFruit(); });
  Screenshot("world/objects/garden");
  TapThing(PlantByThePlayer().Owner());
  WaitUntil(
      "the berry is picked", [&] { return Carried("berry") == 1; }, 2.0f);

  UseItem("shovel", "Equip");
  const int ore = OnGround("ore");
  TapThing(Named("DigSpot"));
  WaitUntil("it is dug up", [&] { return !Exists("DigSpot"); });
  EXPECT_EQ(OnGround("ore"), ore + 1);
}

TEST_F(CampLife, TheFurnaceTheChestThePotAndTheWorkbench) {
  Resume({8, 0, 11.5f}, {{"ore", 11}, {"carrot", 1}, {"mushroom", 1}});
  TapItem("ore");
  TapThing(Named("Furnace"));
  // Nine of the eleven pieces go in and two stay behind, so each of the three ingots costs 3 ore.
  // They are out about 15 seconds after loading: the 7 waited here and the 8 measured next.
  WaitUntil("the furnace is loaded", [&] { return Carried("ore") == 2; });
  Wait(7.0f);
  Screenshot("world/objects/furnace");
  EXPECT_NEAR(SecondsUntil("the ore melts", [&] { return OnGround("ingot") == 3; }), 8.0f, 0.3f);

  WalkTo({-1.2f, 0, 4.2f});
  TapThing(Named("CampChest"));
  WaitToSee("Storage");
  Cell("plank");
  Wait(0.5f);
  Screenshot("world/objects/chest");
  WalkTo({3.6f, 0, 1.2f});
  EXPECT_FALSE(Sees("Storage"));

  TapThing(Named("Pot"));
  WaitToSee("Mix");
  int cell = 0;
  for (const char* ingredient : {"carrot", "mushroom"}) {
    TapItem(ingredient);
    Tap(MixingPanel::Get()->slots[cell++]->Owner());
  }
  Wait(0.5f);
  Tap("Mixing/Mix");
  Wait(0.5f);
  Screenshot("world/objects/pot");
  Tap("Mixing/Result");
  EXPECT_EQ(Carried("soup"), 1);
  Tap("Mixing/Close");

  const std::string gear = Assets::Load<GroupData>("world/groups/gear")->title;
  TapThing(Named("Workbench"));
  WaitToSee(gear);
  Wait(0.5f);
  Screenshot("world/objects/workbench");
  WalkTo({5, 0, -2});
  EXPECT_FALSE(Sees(gear));
}

TEST_F(CampLife, RainComesOneMorningAndFollowsThePlayerAndTheDogToTheIsland) {
  Resume({-5, 0, -2.5f});
  TapThing(Named("Dog"));
  Choose("Make friends");
  const auto raining = [] { return TheGame::Get()->IsWeather(WeatherEffect::Rain); };
  // Only the last minutes of each night are slept.
  TapThing(Named("Bed"));
  Choose("Sleep");
  // Each round moves to the next day at 5.95, three minutes before six, and sleeps over the
  // morning. An hour of sleep takes about 18.75 seconds, so 2.5 seconds carry the clock to roughly
  // 6.08. The limit of twenty rounds makes a game without rain end in a failed check and not in an
  // endless loop.
  for (int night = 0; night < 20 && !raining(); ++night) {
    ++Saved().day;
    Saved().day_time = 5.95f;
    Wait(2.5f);
  }
  ASSERT_TRUE(raining());
  const Vec3 pier = Named("Exit").Position();
  WalkTo(pier + Get<ExitZone>("Exit").entry_offset);
  EXPECT_FLOAT_EQ(Scenes::Find<Sun>()->intensity, 0.7f);
  EXPECT_TRUE(Get<Plant>("Bush").HasWater());
  EXPECT_LT(Length(Flat(Named("rain").Position() - Where())), 2.0f);
  Screenshot("world/objects/rain");

  TapWorld(pier);
  WaitForScene("WorldIsle");
  const ExitZone& jetty = *ExitZone::GetIndex(1);
  // The player arrives at the exit's position plus its offset, and the dog about 1 unit away,
  // which shows that it was brought along.
  EXPECT_LT(Distance(Where(), jetty.Owner().Position() + jetty.entry_offset), 0.3f);
  EXPECT_NEAR(Distance(Scenes::Find<Pet>()->Owner().Position(), Where()), 1.0f, 0.3f);
  Wait(1.5f);
  EXPECT_TRUE(raining());
  Screenshot("world/objects/arrival");

  const Vec3 landed = Where();
  HoldKey(Key::D, 2.0f);
  ASSERT_EQ(Scenes::ActiveName(), "WorldIsle") << "Walking on must not lead back to the boat";
  EXPECT_GT(Where().x, landed.x + 1.0f);
}

TEST_F(CampLife, WhatWasDoneStaysDoneAfterARestart) {
  Resume({2, 0, -6}, {{"meat", 1}, {"seed", 1}, {"trap_kit", 1}});
  UseItem("trap_kit", "Place");
  BuildAt({3.5f, 0, -7});
  PickUp(Named("Stone"));
  WalkTo(Named("Coin").Position(), 1.3f);
  UseItem("seed", "Plant");
  const Vec3 bed{8, 0, -1.5f};
  BuildAt(bed);
  WalkTo({-1.2f, 0, 4.2f});
  TapThing(Named("CampChest"));
  TapItem("plank");
  Tap(InventoryPanel::Get()->slots.back()->Owner());
  ASSERT_GT(Carried("plank"), 0);
  WaitUntil(
      "the seed comes up", [&] { return Plant::GetNearest(bed, 0.5f)->growth_stage == 1; }, 31.0f);
  TapThing(Named("Rock"));
  WaitUntil("the rock is hit", [&] { return Get<Destructible>("Rock").hp < 20; });
  WalkTo({11, 0, 11});
  UseItem("meat", "Drop");
  // Read after walking off, because more punches may land between the first hit and the player
  // leaving the rock.
  const int hp = Get<Destructible>("Rock").hp;
  const float fuel = Get<Firepit>("Campfire").GetFuel();
  // Guards the comparison after the restart: a fire refilled to 10 would be more than 0.05 off,
  // beyond the 0.04 allowed there, so it could not pass for the saved one.
  ASSERT_LT(fuel, 9.95f);

  SaveAndRestart();
  EXPECT_FALSE(Exists("Stone") || Exists("Coin"));
  EXPECT_EQ(Get<Destructible>("Rock").hp, hp);
  EXPECT_NEAR(Get<Firepit>("Campfire").GetFuel(), fuel, 0.04f);
  EXPECT_EQ(Plant::GetNearest(bed, 0.5f)->growth_stage, 1);
  EXPECT_TRUE(Scenes::Find<Trap>()->IsActive());
  const InventoryData& chest = *InventoryData::Get(InventoryType::Storage, "camp_chest");
  EXPECT_EQ(std::pair(chest.CountItem("plank"), chest.CountItem("torch")), std::pair(0, 1));
  EXPECT_EQ(OnGround("meat"), 1);

  WaitUntil(
      "the meat rots", [&] { return OnGround("rot") == 1; }, 150.0f);
  EXPECT_EQ(OnGround("meat"), 0);
}

}  // namespace
}  // namespace pipkin::Thornmere
