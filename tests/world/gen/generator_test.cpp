/*
 * Checks that islands and groves are generated the same way from the same seed and obey their
 * spacing rules. EnterIsland builds a walled map of several zones, while EnterGrove fills one box
 * from a single biome. Both use the templates and biomes defined by the fixture. Layout turns the
 * scattered objects into text, so that two generations can be compared after a save, a rebuild or
 * a change of seed. The last test checks the target count of a spawn group by itself.
 */
#include <gmock/gmock.h>

#include <set>

#include "platform/navigation/navigation.h"
#include "world/core/craft_data.h"
#include "world/core/physics_tool.h"
#include "world/core/unique_id.h"
#include "world/gen/biome_generator.h"
#include "world/gen/world_generator.h"
#include "world/objects/selectable.h"
#include "world/support/test_world.h"

namespace pipkin::Thornmere::WorldGen {
namespace {

class Generator : public testing::Test {
 protected:
  Generator() {
    // The sizes and edge distances here are the source of the numbers in the distance checks
    // below. The rock has no WorldGenObject, so only its collider tells how much room it takes.
    world.AddTemplates(R"(
      tree: {tag: tree, UniqueID: {}, WorldGenObject: {size: 1, size_group: 2, type: AvoidEdge, edge_dist: 3}}
      reed: {tag: reed, UniqueID: {}, WorldGenObject: {size: 0.5, type: NearEdge, edge_dist: 1.5}}
      rock: {tag: rock, UniqueID: {}, BoxCollider: {size: 2}})");
    world.Define("Biomes", R"(
      water: {}
      trees: {density: 100, variance: 100, random_rotation: true, random_scale: 0.2, spawns: [{template_object: test/tree}]}
      reeds: {spawns: [{template_object: test/reed}, {template_object: test/tree, probability: 0}]}
      rocks: {density: 5, variance: 145, spawns: [{template_object: test/rock}]}
      forest: {id: forest, probability: 3, spawns: [world/Biomes/rocks, world/Biomes/trees, world/Biomes/reeds]}
      meadow: {id: meadow, starting_zone: true}
      lake: {id: lake, probability: 1, is_water: true})");
  }

  void EnterIsland(
      const std::string& biomes = "[world/Biomes/forest, world/Biomes/meadow, world/Biomes/lake]") {
    // Set before the scene is entered, so the island grows from seed 7; a later
    // GenerateRandomWorld(7) must give the same layout.
    PlayerData::LoadLast()->world_seed = 7;
    world.Enter(fmt::format("- WorldGenerator: {{mode: Runtime, map_size: 30, nb_zones: 12, water_group: "
                            "world/Biomes/water, biomes: {}}}",
                            biomes),
                "{Floor: {active: false}, Player: {position: [20, 0, 20]}}");
  }

  void EnterGrove(int seed = 5) {
    // The block covers x from 6 to 14 and runs past the zone on both sides, so nothing may grow in
    // that strip. The zone reaches 20 units from the centre in x and 10 in z.
    world.Enter(fmt::format(R"(
      - {{position: [10, 0.5, 0], BoxCollider: {{size: [8, 1, 100]}}}}
      - {{name: Well, position: [-8, 0, 0], WorldGenObject: {{size: 5}}}}
      - BiomeGenerator: {{mode: Runtime, data: world/Biomes/forest, zone: Zone, seed: {}, keep_clear: [Well]}}
        children: [{{name: Zone, BoxCollider: {{size: [40, 4, 20], trigger: true}}}}])",
                            seed));
  }

  // Every scattered object, down to the last bit.
  static std::set<std::string> Layout() {
    // A set makes the comparison independent of the order in which objects are found. The ids are
    // part of each line, so a layout matches only if those are reproduced too.
    std::set<std::string> lines;
    for (const UniqueID* id : Scenes::FindAll<UniqueID>()) {
      const SceneObject& object = id->Owner();
      lines.insert(fmt::format("{} {} {} {} {}", id->unique_id, object.tag,
                               Vector3Data(object.Position()).ToString(), object.Rotation().y,
                               object.LocalScale().x));
    }
    return lines;
  }

  static BiomeZone& ZoneAt(const Vec3& point) {
    // The point must lie in some zone, because the search result is dereferenced directly.
    return **std::ranges::find_if(WorldGenerator::Get()->zones,
                                  [&](BiomeZone* zone) { return zone->IsInsideZone(point); });
  }

  TestWorld world;
};

TEST_F(Generator, ASavedGameFindsTheSameIslandWhereverThePlayerStood) {
  EnterIsland();
  const auto layout = Layout();
  // Guards the later comparisons, which two empty layouts would also pass.
  ASSERT_GT(layout.size(), 100u);
  ASSERT_EQ(ZoneAt({20, 0, 20}).data->id, "meadow");

  // Saving from the opposite corner shows that the player's position has no influence on the
  // rebuilt island.
  world.Player().Owner().SetPosition({-20, 0, -20});
  world.SaveAndReturn();
  EXPECT_EQ(Layout(), layout);
  EXPECT_FALSE(TheGame::Get()->IsPaused());

  WorldGenerator::Get()->GenerateRandomWorld(8);
  EXPECT_NE(Layout(), layout);
  EXPECT_EQ(world.Saved().world_seed, 8);
  WorldGenerator::Get()->GenerateRandomWorld(7);
  EXPECT_EQ(Layout(), layout);
}

TEST_F(Generator, EachVisitGoesOnToDrawNewIds) {
  // Both scenes are generated from fixed seeds, so if new ids were drawn from a sequence restarted
  // by generation, the second visit would repeat the first and the set would hold fewer than four.
  std::set<std::string> ids;
  for (int visit = 0; visit < 2; ++visit) {
    EnterIsland();
    ids.insert(UniqueID::GenerateUniqueID());
    EnterGrove();
    ids.insert(UniqueID::GenerateUniqueID());
  }
  EXPECT_EQ(ids.size(), 4u);
}

TEST_F(Generator, TheIslandIsWalledWalkableAndHasWaterToDraw) {
  EnterIsland();
  for (const Vec3& side : {kLeft, kRight, kForward, kBack}) {
    // Cast from above the centre, each ray meets its wall at 30, so map_size is half the side of
    // the square.
    const auto wall = PhysicsTool::RaycastCollision(kUp * 9.0f, side * 99.0f);
    EXPECT_NEAR(wall.value().distance, 30, 0.01f);
  }
  EXPECT_EQ(Navigation::FindPath({20, 0, 20}, {22, 0, 22}).status, NavPath::Status::Complete);

  const Selectable& water = world.Get<Selectable>("water-drink");
  EXPECT_TRUE(water.HasGroup(Assets::Load<GroupData>("world/Biomes/water")));
  // The probe starts 6 above the water point and reaches 7 down, so it ends one unit below it.
  EXPECT_THAT(PhysicsTool::DetectGroundLayers(water.GetPosition() + kUp * 6.0f, 7),
              testing::ElementsAre(kWaterWallLayer, kWaterLayer));
  world.Get<Selectable>("water-drink").Use(world.Player(), kZero);
}

TEST_F(Generator, ObjectsKeepTheirDistances) {
  EnterIsland();
  for (const SceneObject* reed : Scenes::FindAllTagged("reed")) {
    const Scatterer& zone = *reed->FindInParents<Scatterer>();
    // Reeds keep to a band along the edge: within their edge_dist of 1.5, but no closer than their
    // size of 0.5.
    EXPECT_TRUE(zone.IsNearEdge(reed->Position(), 1.5f) && !zone.IsNearEdge(reed->Position(), 0.5f));
  }
  for (const SceneObject* tree : Scenes::FindAllTagged("tree")) {
    const BiomeZone& zone = ZoneAt(tree->Position());
    EXPECT_FALSE(zone.IsNearEdge(tree->Position(), 3));
    for (const UniqueID* other : zone.Owner().FindAllInChildren<UniqueID>()) {
      // Two trees keep twice their size_group of 2 apart, while a tree and a reed need the sum of
      // their sizes, 1 + 0.5. A rock counts with half the diagonal of its collider, a cube of side
      // 2, which is the square root of 3.
      const std::map<std::string, float> least{{"tree", 4.0f}, {"reed", 1.5f}, {"rock", 1 + std::sqrt(3.0f)}};
      if (&other->Owner() == tree) continue;
      EXPECT_GE(Distance(tree->Position(), other->Owner().Position()), least.at(other->Owner().tag));
    }
  }
}

TEST_F(Generator, WithoutABiomeNothingIsBuiltAndPlayGoesOn) {
  EnterIsland("[world/Biomes/meadow]");
  // A list holding just the starting biome is reported once, and the game must not stay paused
  // waiting for a world.
  EXPECT_EQ(world.TakeErrors().size(), 1u);
  EXPECT_FALSE(WorldGenerator::Get()->world || TheGame::Get()->IsPaused());
}

TEST_F(Generator, AnAuthorCanLookAtTheZonesAndBuildThemStepByStep) {
  // Without the Runtime mode nothing is generated on entry, which leaves the steps to be called by
  // hand.
  world.Enter("- WorldGenerator: {seed: 7, map_size: 30, nb_zones: 12, biomes: [world/Biomes/forest]}",
              "{Floor: {active: false}}");
  WorldGenerator& generator = *WorldGenerator::Get();
  EXPECT_FALSE(generator.AreZonesGenerated() || world.Saved().IsWorldGenerated());

  const auto middle = [](const Image& view) { return view.At(view.size.x / 2, view.size.y / 2); };
  const auto previewed = [&] {
    for (BiomeZone* zone : generator.zones) zone->DrawPreview();
    return middle(world.Look());
  };
  // Taken before any zone exists, as the blank view to compare the preview with.
  const Pixel nothing = middle(world.Look());
  generator.GenerateZones();
  EXPECT_NE(previewed(), nothing);

  // Each step builds on the one before: terrain needs zones, objects need terrain, and ids go to
  // objects already placed. Together they must equal a single GenerateRandomWorld(7).
  generator.GenerateAllTerrain();
  generator.GenerateAllBiomesObjects();
  generator.GenerateAllUID();
  const auto layout = Layout();
  generator.ClearTerrain();
  EXPECT_TRUE(Layout().empty());
  generator.GenerateRandomWorld(7);
  EXPECT_EQ(Layout(), layout);
}

TEST_F(Generator, AGroveGrowsOnOpenFloorInsideItsBox) {
  EnterGrove();
  EXPECT_TRUE(world.Saved().IsWorldGenerated());
  for (const char* tag : {"tree", "reed"}) {
    EXPECT_GT(Scenes::FindAllTagged(tag).size(), 5u);
    for (const SceneObject* object : Scenes::FindAllTagged(tag)) {
      const Vec3 at = object->Position();
      // The distance to the nearest side of the box. A tree at x = 15, z = 6 has min(5, 4) = 4,
      // which satisfies its edge_dist of 3.
      const float margin = std::min(20 - std::abs(at.x), 10 - std::abs(at.z));
      EXPECT_TRUE(object->tag == "tree" ? margin >= 3 : margin >= 0.5f && margin < 1.5f);
      EXPECT_GE(std::abs(at.x - 10), 4);
      EXPECT_GE(Distance(at, {-8, 0, 0}), 5);
    }
  }
  const auto layout = Layout();
  world.SaveAndReturn();
  EXPECT_EQ(Layout(), layout);
  BiomeGenerator& grove = *Scenes::Find<BiomeGenerator>();
  // Generating again over a grown grove must replace its objects, not add to them, or the layout
  // would differ.
  grove.GenerateBiomeObjects();
  grove.GenerateBiomeUID();
  EXPECT_EQ(Layout(), layout);
  EnterGrove(60);
  EXPECT_NE(Layout(), layout);
}

TEST(BiomeSpawnData, TheTargetCountIsDefinedForEverySetting) {
  // The smallest int marks a density without variance, and its complement, the largest int, is the
  // cap for a huge area. With density and variance both zero the target is 0.
  constexpr int kNone = std::numeric_limits<int>::min();
  const struct {
    float area, density, variance;
    int target;
  } cases[] = {{25, 1, 1, 2}, {35, 1, 1, 4}, {25, 1, 0, kNone}, {25, 0, 0, 0}, {1e20f, 1, 1, ~kNone}};
  for (const auto& each : cases) {
    BiomeSpawnData group;
    group.density = each.density;
    group.variance = each.variance;
    EXPECT_EQ(group.TargetCount(each.area), each.target);
  }
}

}  // namespace
}  // namespace pipkin::Thornmere::WorldGen
