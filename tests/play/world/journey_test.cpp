// A stay in the open world from the first morning on: the camp's chores, its clock, the voyage to the island,
// and what a saved game keeps of it all.

#include <gmock/gmock.h>

#include "platform/audio/sound_clip.h"
#include "platform/audio/sound_source.h"
#include "platform/base/files.h"
#include "platform/physics/body.h"
#include "platform/render/lights.h"
#include "world/core/the_game.h"
#include "world/core/unique_id.h"
#include "world/creatures/character.h"
#include "world/gen/world_generator.h"
#include "world/objects/construction.h"
#include "world/objects/plant.h"
#include "world/objects/weather_system.h"
#include "world/player/the_audio.h"
#include "world/support/world_play.h"
#include "world/ui/item_slot.h"
#include "world/ui/ui_panel.h"

namespace pipkin::Thornmere {
namespace {

using namespace WorldGen;
using testing::Contains;
using testing::StartsWith;

// GoogleTest builds a new Journey, and with it a new WorldPlay, for each test. The helpers act
// through taps and walking as a player would, then wait for the effect, so a test can check the
// state as soon as they return.
class Journey : public testing::Test {
 protected:
  void Do(const SceneObject& thing, std::string_view action) {
    play.TapThing(thing);
    play.Choose(action);
    play.Wait(1);
  }

  // Works only for an item that is used up: the wait ends when fewer are carried than just before
  // the tap on the thing. The tap on the item comes first, since it selects what the second tap
  // applies.
  void UseOn(const std::string& item, const std::string& thing) {
    play.WalkTo(play.Named(thing).Position(), 3);
    play.TapItem(item);
    const int before = play.Carried(item);
    play.TapThing(play.Named(thing));
    play.WaitUntil(item + " is used", [&] { return play.Carried(item) < before; });
  }

  // The Ref turns empty once the object is destroyed, and that ends the wait. The caller's
  // reference dangles from then on, so anything needed from the thing must be read beforehand.
  void Wreck(const SceneObject& thing) {
    const Ref<const SceneObject> standing = &thing;
    play.TapThing(thing);
    play.WaitUntil(
        thing.name + " gives way", [&] { return !standing; }, 40);
  }

  // From the sign beside the jetty, with a tap on the boat that is moored there, which is in view and clear
  // of the interface at both ends.
  void SailTo(const std::string& scene) {
    play.WalkTo(play.Named("JettySign").Position(), 1);
    play.TapWorld(play.Named("Boat").Position() + kUp);
    play.WaitForScene(scene);
    play.Wait(1);
  }

  // For a button that starts the scene anew.
  void Reload(std::string_view button) {
    // The new scene may bear the same name as the old one, so the name cannot show that a reload
    // took place. The old TheGame going away does.
    const Ref<TheGame> before = TheGame::Get();
    play.Choose(button);
    play.WaitUntil("the scene starts anew", [&] { return !before; });
    play.Wait(1);
  }

  // Picks the match closest to the player, at whatever distance. Finding none throws, which fails
  // the test at once instead of handing back a null reference.
  template <class T>
  T& Nearest(const std::function<bool(T&)>& wanted) {
    Roster<T> all;
    for (T* each : Scenes::FindAll<T>()) all.Join(each);
    T* nearest = all.Nearest(play.Where(), kInfinity, wanted);
    if (!nearest) throw std::runtime_error("the island lacks it");
    return *nearest;
  }
  // Goes by the distance to each zone's own position, not by whether the player stands inside its
  // border.
  BiomeZone& ZoneHere() {
    return Nearest<BiomeZone>([](BiomeZone&) { return true; });
  }

  // Keeps the generator's order, so comparing two lists also compares the order of the zones.
  // Needs a scene with a WorldGenerator.
  static std::vector<std::string> Biomes() {
    std::vector<std::string> ids;
    for (const BiomeZone* zone : WorldGenerator::Get()->zones) ids.push_back(zone->data->id);
    return ids;
  }

  // Where each scattered object stands that cannot walk, by its id.
  static std::map<std::string, Vec3> Scenery() {
    // Keyed by id, so two visits compare equal whatever order FindAll returns. Objects with a Body
    // are left out because they may have moved between the visits.
    std::map<std::string, Vec3> places;
    for (const UniqueID* id : Scenes::FindAll<UniqueID>()) {
      const SceneObject& object = id->Owner();
      if (object.FindInParents<Scatterer>() && !object.Find<Body>())
        places[id->unique_id] = object.Position();
    }
    return places;
  }

  void CheckTheFirstMorning() {
    EXPECT_TRUE(play.Sees("DAY 1") && play.Sees("6:00"));
    EXPECT_EQ(BlackPanel::Get()->GetAlpha(), 0.0f);
  }

  WorldPlay play;
};

TEST_F(Journey, TheFirstMorningsClockRunsOnlyWhileThePlayerPlays) {
  play.Start("MainScene");
  play.WaitToSee("Explore");
  play.Wait(2);
  play.TapText("Explore");
  play.WaitForScene(WorldPlay::kCamp);
  play.RunFrames();
  // The scene starts behind a black panel that is still more than half opaque after the first
  // frames and has to be gone one wait later.
  EXPECT_GT(BlackPanel::Get()->GetAlpha(), 0.5f);
  play.Wait(1);
  CheckTheFirstMorning();
  EXPECT_FLOAT_EQ(TheAudio::Get()->GetMusicChannel("music")->volume, 0.4f);
  EXPECT_GT(play.Listen(1).Loudness(), 0.005f);
  play.Screenshot("journey/first_morning");

  play.Tap("PauseButton");
  // Read after the pause has begun, so the clock must show exactly this value 20 later. The fish
  // is added during the pause with a durability of 2, which must not drop either.
  const float paused_at = play.Saved().day_time;
  InventoryData& pockets = *play.Player().GetInventoryData();
  const Stack fish = pockets.GetItem(pockets.AddItem("fish", 1, 2, "catch"));
  play.Wait(20);
  EXPECT_EQ(play.Saved().day_time, paused_at);
  EXPECT_EQ(fish->durability, 2);
  play.Choose("Resume");
  // Together with the time played before the pause, this carries the clock from 6:00 past 7:00.
  // The fish has aged only since the resume, close to one hour, so about 1 of its 2 is left.
  play.Wait(149);
  EXPECT_TRUE(play.Sees("7:00"));
  EXPECT_NEAR(fish->durability, 1, 0.02f);
  EXPECT_FALSE(PlayerData::HasLastSave());
}

TEST_F(Journey, ItemsAreSplitBurntCookedMeltedAndRead) {
  play.Resume({0, 0, -4}, {{"fish", 2}, {"note", 1}, {"map", 1}, {"scroll", 1}, {"gift", 1}});
  play.PickUp(play.Named("Wood"));
  play.UseItem("wood", "Split");
  play.Wait(0.5f);
  // Cell looks at a single stack while Carried adds up all of them, which is how 3 here fits with
  // 4 still carried after the fire has been fed.
  EXPECT_EQ(play.Cell("wood").GetQuantity(), 3);
  UseOn("wood", "Campfire");
  UseOn("fish", "Campfire");
  EXPECT_EQ(Int3(play.Carried("wood"), play.Carried("fish"), play.Carried("cooked_fish")), Int3(4, 1, 1));
  play.Screenshot("journey/cooking");

  for (const auto& [item, action, shown] :
       {std::tuple{"note", "Read", "Love, Gran"}, {"map", "Look", "Map of the camp"}}) {
    play.UseItem(item, action);
    play.Wait(1);
    EXPECT_TRUE(play.Sees(shown));
    play.Screenshot(std::string("journey/") + item);
    play.Tap("OK");
  }
  play.UseItem("scroll", "Learn");
  play.UseItem("gift", "Open");
  EXPECT_TRUE(play.Player().Data()->IsIDUnlocked("totem"));
  EXPECT_EQ(Int3(play.Carried("scroll"), play.Carried("gift"), play.Carried("hat")), Int3(0, 0, 1));

  play.PickUp(play.Named("Ore"));
  UseOn("ore", "Furnace");
  // The furnace takes its ore at once and leaves one behind. The ingots come later and land on the
  // ground, so they are counted there and not in the pockets.
  EXPECT_EQ(play.Carried("ore"), 1);
  play.Wait(5);
  play.Screenshot("journey/furnace");
  play.WaitUntil("three ingots drop", [&] { return play.OnGround("ingot") == 3; });

  const Vec3 wall = play.Named("Wall").Position();
  // The start is 1.5 on one side of the wall and the target 3.5 on the other. The straight line
  // between them is blocked, so only a path around it ends within 1 of the target.
  play.WalkTo(wall + kBack * 1.5f);
  play.TapWorld(wall + kForward * 3.5f);
  play.WaitUntil("the player has gone round the wall",
                 [&] { return Distance(play.Where(), wall + kForward * 3.5f) < 1; });
}

TEST_F(Journey, SleepHurriesTheDayAlong) {
  play.Resume({12, 0, 11.5f}, {{"fish", 3}, {"pickaxe", 1}});
  play.Saved().day_time = 16;
  play.UseItem("pickaxe", "Equip");
  Wreck(play.Named("Rock"));
  Do(play.Named("Bed"), "Sleep");
  // Starting from an empty list shows that the one entry counted below came about during the hour
  // asleep.
  ASSERT_TRUE(play.Saved().spawned_objects.Empty());

  const Sun& sun = *Sun::Current();
  const float asleep_at = play.Saved().day_time;
  const float yaw = ToEuler(sun.Owner().Rotation()).y;
  // Awake, an hour takes a wait of about 150; asleep it takes 18.75, an eighth of that. The sun
  // still turns 15 degrees in it, which is 360 / 24.
  play.Wait(18.75f);
  EXPECT_NEAR(play.Saved().day_time, asleep_at + 1, 0.01f);
  EXPECT_NEAR(TurnBetween(yaw, ToEuler(sun.Owner().Rotation()).y), 15, 0.1f);
  EXPECT_EQ(play.Saved().spawned_objects.Count(), 1);

  play.WaitUntil("dusk", [] { return TheGame::Get()->IsNight(); });
  // Gives the lights time to settle on their night values after dusk. The weather scales all
  // three, so the expected values are multiplied by its current factor; the shadow strength stays
  // 0 whatever that is.
  play.Wait(5.1f);
  EXPECT_EQ(Vec3(sun.intensity, Atmosphere::Current().ambient_intensity, sun.shadow_strength),
            Vec3(0.2f, 0.5f, 0) * WeatherSystem::Get()->GetLightMult());
  EXPECT_EQ(play.Carried("rot"), 3);
  play.Screenshot("journey/night");

  // 23.9 is six minutes before midnight. The clock writes minutes with two digits, so "0:0"
  // accepts 0:00 to 0:09 and the check does not hang on the exact frame.
  play.Saved().day_time = 23.9f;
  play.WaitToSee("DAY 2");
  EXPECT_TRUE(play.Sees("0:0"));
}

TEST_F(Journey, ASavedGameKeepsTheCampAndTheIsland) {
  play.Resume({-3, 0, -6}, {{"wood", 2}, {"seed", 1}, {"tent_kit", 1}, {"axe", 1}, {"bottle", 1}});
  play.Saved().world_seed = 1;  // An island with a lake to walk to.
  play.UseItem("wood", "Drop");
  // Wood may already lie about the camp, so the total is noted here and compared after the voyage
  // instead of being assumed.
  const int wood_lying = play.OnGround("wood");
  play.UseItem("seed", "Plant");
  // Choosing "Plant" only starts the placing; the seed leaves the pockets when BuildAt sets it
  // down. The id is kept as text because the object itself does not outlast the change of scene.
  EXPECT_EQ(play.Carried("seed"), 1);
  const std::string seedling = UniqueID::Of(play.BuildAt({-1, 0, -7}));
  EXPECT_EQ(play.Carried("seed"), 0);
  play.UseItem("tent_kit", "Place");
  const std::string tent = UniqueID::Of(play.BuildAt({-3.5f, 0, -8}));
  play.Wait(1);
  play.Screenshot("journey/tent");
  Do(play.Named("Dog"), "Make friends");

  play.PickUp(play.Named("Shovel"));
  play.UseItem("shovel", "Equip");
  Wreck(play.Named("DigSpot"));
  play.Wait(0.5f);
  EXPECT_EQ(play.Cell("shovel").GetDurability(), 90);
  play.WalkTo(play.Named("Flagpole").Position(), 2);
  play.Tap("Halyard/Lower");

  SailTo("WorldIsle");
  play.Screenshot("journey/landing");
  EXPECT_EQ(Biomes().size(), 24u);
  EXPECT_EQ(ZoneHere().data->id, "meadow");
  // The player must arrive looking away from the exit: a dot product above 0.99 allows about 8
  // degrees of deviation.
  EXPECT_GT(Dot(play.Player().GetFacing(), Normalised(play.Where() - play.Named("Exit").Position())), 0.99f);
  EXPECT_EQ(CraftData::CountObjectInRadius(CraftData::Get("dog"), play.Where(), 2), 1);
  EXPECT_FALSE(PlayerData::HasLastSave());

  play.UseItem("axe", "Equip");
  const Plant& tree = Nearest<Plant>([](Plant& plant) { return plant.data->id == "tree"; });
  // Has to be read before the tree is wrecked, as the tree is gone afterwards.
  const std::string felled = tree.GetUID();
  Wreck(tree.Owner());

  const BiomeZone& lake = Nearest<BiomeZone>([](BiomeZone& zone) { return zone.data->is_water; });
  const Vec3 middle = lake.Owner().Position();
  Vec3 shore = middle;
  // Steps from the middle towards the player until just outside the water, overshooting the edge
  // by 0.25 at most. The player then stands 1.2 further inland and taps a point 1 out from there
  // over the lake.
  const Vec3 landward = Normalised(play.Where() - middle);
  while (lake.IsInsideZone(shore)) shore += landward * 0.25f;
  play.WalkTo(shore + landward * 1.2f);
  const float thirst = play.Attribute(AttributeType::Thirst);
  play.TapWorld(shore - landward);
  play.WaitToSee("Drink");
  play.Wait(0.5f);
  play.Screenshot("journey/lake");
  play.Choose("Drink");
  play.Wait(1);
  // A higher value means less thirst, so drinking has to raise it.
  EXPECT_GT(play.Attribute(AttributeType::Thirst), thirst);
  play.TapItem("bottle");
  play.TapWorld(shore - landward);
  play.WaitUntil("the bottle is full", [&] { return play.Carried("water_bottle") == 1; });

  play.Wait(1);
  play.SaveGame();
  EXPECT_EQ(Preferences::Text("last_save_thornmere"), "player");
  play.KeepFile("player.thornmere", "player.thornmere");
  const auto island = Biomes();
  const auto scenery = Scenery();
  // Guards the later comparison, since two empty maps would be equal too.
  ASSERT_GT(scenery.size(), 100u);
  const Vec3 saved_at = play.Where();
  const float hour = play.Saved().GetTotalTime();

  play.Relaunch();
  // Loading is tried from within a new game at the camp, so it has to replace the running game and
  // also change the scene to the island.
  play.NewGame();
  play.Tap("PauseButton");
  Reload("Load");
  ASSERT_EQ(Scenes::ActiveName(), "WorldIsle");
  EXPECT_EQ(Biomes(), island);
  EXPECT_EQ(Scenery(), scenery);
  EXPECT_LT(Distance(play.Where(), saved_at), 0.1f);
  EXPECT_NEAR(play.Saved().GetTotalTime(), hour, 0.02f);
  EXPECT_EQ(play.Carried("water_bottle"), 1);
  EXPECT_FALSE(Plant::GetByUID(felled));
  play.Screenshot("journey/loaded");

  SailTo(WorldPlay::kCamp);
  EXPECT_TRUE(Plant::GetByUID(seedling));
  EXPECT_EQ(play.OnGround("wood"), wood_lying);
  EXPECT_FALSE(play.Named("Flag").Active());
  // The camp was loaded again, so the tent is a new object and has to be found by its saved id.
  Do(Construction::GetByUID(tent)->Owner(), "Pack up");
  EXPECT_THAT(play.Cell("tent_kit").GetInventoryItem()->durability,
              testing::AllOf(testing::Gt(45), testing::Lt(47.9f)));

  Do(play.Named("Hen"), "Pick up");
  // The hen must exist once after the restart: as a crate in the pockets, and no longer as a
  // character in the camp.
  play.SaveAndRestart();
  EXPECT_EQ(play.Carried("hen_crate"), 1);
  EXPECT_FALSE(Character::GetByUID("camp_hen"));
}

TEST_F(Journey, TheCampsGroveIsTheSameOnEveryVisit) {
  play.NewGame();
  const auto grove = Scenery();
  ASSERT_FALSE(grove.empty());
  play.SaveAndRestart();
  EXPECT_EQ(Scenery(), grove);
}

TEST_F(Journey, ASaveThatFailsDoesNotSoundLikeOneThatWorked) {
  play.NewGame();
  // Looks the channel up on each call, so it tells which clip the latest save put there.
  const auto heard = [] { return TheAudio::Get()->GetChannel("save")->clip->asset_name; };
  play.SaveGame();
  EXPECT_EQ(heard(), "common/success");
  // A folder with something in it now occupies the name of the temporary file, so the next save
  // cannot write there.
  Files::MakeFolder(play.DataFolder() + "/player.thornmere.tmp/in_the_way");
  play.SaveGame();
  EXPECT_EQ(heard(), "common/error");
}

TEST_F(Journey, DeathAndADamagedFileBothLeadToANewMorning) {
  play.NewGame();
  play.Saved().day = 3;
  play.SaveGame();
  const std::string path = play.DataFolder() + "/player.thornmere";
  const std::string file = Files::Read(path);

  // Health is left just above zero and hunger at zero, so that starving itself deals the last blow
  // within moments.
  play.Player().Data()->SetAttributeValue(AttributeType::Health, 0.01f, 100);
  play.Player().Data()->SetAttributeValue(AttributeType::Hunger, 0, 100);
  play.WaitUntil("the player starves", [&] { return play.Player().IsDead(); });
  // The message follows death by about 2: not yet there at 1.9, and due within the next 0.5.
  play.Wait(1.9f);
  EXPECT_FALSE(play.Sees("Game over"));
  play.WaitToSee("Game over", 0.5f);
  const float died_at = play.Saved().day_time;
  play.Wait(1);
  EXPECT_EQ(play.Saved().day_time, died_at);
  play.Screenshot("journey/game_over");
  Reload("New game");
  CheckTheFirstMorning();
  // Starting over must leave the old save on disk byte for byte as it was.
  EXPECT_EQ(Files::Read(path), file);

  Files::Replace(path, file.substr(0, file.size() / 2));
  // The running game is moved to day 2 and the file was saved on day 3, so "DAY 1" can only come
  // from a game begun anew after the failed load.
  play.Saved().day = 2;
  play.Tap("PauseButton");
  Reload("Load");
  EXPECT_THAT(play.LogLines(), Contains(StartsWith("Error Loading Data ")));
  CheckTheFirstMorning();
}

}  // namespace
}  // namespace pipkin::Thornmere
