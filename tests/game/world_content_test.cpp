// Rules that the open world's content has to keep. Breaking one logs nothing: the game just goes wrong.
#include <gmock/gmock.h>

#include "game.h"
#include "platform/assets/asset_store.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "support/test_app.h"
#include "world/core/game_data.h"
#include "world/core/item_data.h"
#include "world/core/object_actions.h"
#include "world/core/object_data.h"
#include "world/core/unique_id.h"
#include "world/core/world_layers.h"
#include "world/creatures/animal_wild.h"
#include "world/creatures/bird.h"
#include "world/creatures/character.h"
#include "world/creatures/pet.h"
#include "world/objects/construction.h"
#include "world/objects/destructible.h"
#include "world/objects/exit_zone.h"
#include "world/objects/firepit.h"
#include "world/objects/furnace.h"
#include "world/objects/item.h"
#include "world/objects/mixing_pot.h"
#include "world/objects/plant.h"
#include "world/objects/selectable.h"
#include "world/objects/spawnable.h"
#include "world/objects/spawner.h"
#include "world/objects/storage.h"
#include "world/objects/weather_system.h"

namespace pipkin::Thornmere {
namespace {

using testing::Contains;

float PlayerRadius() { return Scenes::Template("world/player/player")->Find<CapsuleCollider>()->radius; }

// Follows the link from a definition to its template and back, comparing pointers, so a copy of
// the definition with equal fields still fails. A null template or a missing component fails the
// check instead of crashing.
template <class Kind, class Data>
void ExpectNamesItsDefinition(const SceneObject* original, const Data* data) {
  const Kind* component = original ? original->Find<Kind>() : nullptr;
  EXPECT_TRUE(component && component->data == data) << data->id;
}

void CheckItem(const ItemData& data) {
  SCOPED_TRACE(data.id);
  if (data.type == ItemType::Equipment) {
    EXPECT_EQ(data.inventory_max, 1) << "a merge would lose a bag's contents";
  }
  // A kit without a ground template is built when it is dropped.
  if (data.item_prefab || !data.construction_data) ExpectNamesItsDefinition<Item>(data.item_prefab, &data);
}

void CheckPlant(const Plant& plant, const Selectable& select) {
  // Stages count from zero: with three stage templates, stage 2 is grown (3 >= 3) and stage 1 is
  // not. A plant without stage templates is grown at stage 0.
  const bool grown = plant.growth_stage + 1 >= std::ssize(plant.data->growth_stage_prefabs);
  // The template listed for a stage has to carry that stage's own number, or the order of the list
  // and the plants would disagree.
  EXPECT_EQ(plant.data->GetStagePrefab(plant.growth_stage)->Find<Plant>()->growth_stage, plant.growth_stage);
  // Only a grown plant without fruit has nothing left to do, so only that one may stop running its
  // scripts.
  EXPECT_TRUE(select.always_run_scripts || (grown && !plant.fruit)) << "it would stop growing out of sight";
  for (const SAction* action : select.actions) {
    EXPECT_TRUE(grown || !dynamic_cast<const ActionCutPlant*>(action)) << "its loot would never end";
  }
}

void CheckConstruction(const Construction& construction, const Selectable& select) {
  const SceneObject& object = construction.Owner();
  const auto* furnace = object.Find<Furnace>();
  if (furnace || object.Find<Firepit>()) {
    EXPECT_TRUE(select.always_run_scripts) << "it would stop burning out of sight";
  }
  if (furnace || object.Find<Storage>() || object.Find<MixingPot>()) {
    EXPECT_FALSE(construction.data->take_item_data) << "taking it would lose its contents";
  }
  // The effect has to be off in the template. The test for a furnace comes first because other
  // constructions have no active_fx to read.
  EXPECT_FALSE(furnace && furnace->active_fx->Active());
}

void CheckCreature(const Character& character) {
  const SceneObject& object = character.Owner();
  const auto* body = object.Find<CapsuleCollider>();
  const auto* health = object.Find<Destructible>();
  // The checks below read through both pointers, so a missing one ends this function here. The
  // caller goes on to its other checks.
  ASSERT_TRUE(body && health);
  EXPECT_FALSE(health->shake_on_hit);
  EXPECT_FALSE(health->attack_melee_only) << "arrows would pass through it";
  EXPECT_GT(health->destroy_delay, 1.0f) << "its death would not be seen";
  EXPECT_GT(character.move_speed, 1.0f);
  if (character.attack_enabled) {
    // Upright capsules that touch have their centres the sum of their radii apart, so a shorter
    // range could never reach the player. With radii of 0.5 and 0.3, a range of 0.8 fails and 0.9
    // passes.
    EXPECT_GT(character.attack_range, body->radius + PlayerRadius());
  }
  if (const auto* wild = object.Find<AnimalWild>()) {
    EXPECT_FALSE(object.Find<Pet>()) << "two minds would give it orders";
    EXPECT_GT(std::min(wild->wander_speed, wild->run_speed), 1.0f);
    // Relies on the order of AnimalBehavior: values from PassiveDefense onwards have to be able to
    // attack, and those before it must not. Inserting a value into the enum can change which
    // animals this covers.
    EXPECT_EQ(character.attack_enabled, wild->behavior >= AnimalBehavior::PassiveDefense)
        << "prey fears fighters";
  }
  if (object.Find<Bird>()) {
    EXPECT_FALSE(character.fall_speed > 0.0f || character.use_navmesh || character.avoid_obstacles);
    EXPECT_EQ(character.ground_layer, LayerMask::Only(kFloorLayer));
  }
}

// Picks the rules by the components found, so one template may have to pass several sets.
// Templates without a Selectable have only their ids checked.
void CheckTemplate(const SceneObject& object) {
  // An id stored in a template would be shared by the objects made from it, whereas
  // ScenesKeepTheRules wants each id once. Inactive children count as well.
  for (const UniqueID* id : object.FindAllInChildren<UniqueID>(Search::AlsoInactive))
    EXPECT_FALSE(id->HasUID());
  const auto* select = object.Find<Selectable>();
  if (!select) return;
  if (object.Find<Item>()) {
    EXPECT_TRUE(object.Find<Collider>()->trigger) << "it would stand on itself";
  }
  if (const auto* plant = object.Find<Plant>()) CheckPlant(*plant, *select);
  if (const auto* construction = object.Find<Construction>()) CheckConstruction(*construction, *select);
  if (const auto* character = object.Find<Character>()) CheckCreature(*character);
  if (object.Find<Spawnable>()) {
    EXPECT_TRUE(select->actions.empty() || object.Find<Destructible>()->required_item)
        << "a tap would not hit it";
  }
}

// Whatever is spawned has to stay within spawn_max_radius even after it wanders off. With a spawn
// radius of 5 and a wander range of 10, a maximum of 15 passes and 14 fails. Things that are not
// creatures do not roam, and each creature listed needs an AnimalWild on its template.
void CheckSpawner(const Spawner& spawner) {
  for (CraftData* data : spawner.spawn_data) {
    const CharacterData* creature = data->GetCharacter();
    const float roams = creature ? creature->character_prefab->Find<AnimalWild>()->wander_range : 0.0f;
    EXPECT_GE(spawner.spawn_max_radius, spawner.spawn_radius + roams) << data->id << " would multiply";
  }
}

class WorldContent : public testing::Test {
 protected:
  // Runs once, before the first test's TestApp is made, so the classes are known by the time any
  // content is loaded.
  static void SetUpTestSuite() { RegisterGameClasses(); }

  TestApp app;
};

// Goes first from the definitions to the templates they name, then over the templates by name,
// which also reaches those that no definition mentions.
TEST_F(WorldContent, DefinitionsAndTemplatesKeepTheRules) {
  for (const ItemData* data : Assets::LoadAll<ItemData>("world")) CheckItem(*data);
  for (const ConstructionData* data : Assets::LoadAll<ConstructionData>("world")) {
    ExpectNamesItsDefinition<Construction>(data->construction_prefab, data);
  }
  for (const CharacterData* data : Assets::LoadAll<CharacterData>("world")) {
    ExpectNamesItsDefinition<Character>(data->character_prefab, data);
  }
  for (const PlantData* data : Assets::LoadAll<PlantData>("world")) {
    ExpectNamesItsDefinition<Plant>(data->plant_prefab, data);
    for (const SceneObject* stage : data->growth_stage_prefabs) ExpectNamesItsDefinition<Plant>(stage, data);
    // The plant's main template has to be its last stage: with four stages its growth_stage is 3.
    // The maximum turns an empty list into one stage, which wants growth_stage 0.
    EXPECT_EQ(data->plant_prefab->Find<Plant>()->growth_stage + 1,
              std::max<int>(data->growth_stage_prefabs.size(), 1));
  }
  for (const SpawnData* data : Assets::LoadAll<SpawnData>("world")) {
    ExpectNamesItsDefinition<Spawnable>(data->prefab, data);
    EXPECT_THAT(data->asset_name, testing::StartsWith("world/Constructions/"));
  }

  const std::set<std::string> names = AssetStore::Current().Names("templates", "world", ".yaml");
  // Without a template known to exist, an empty list of names would let the loop below pass having
  // checked nothing.
  ASSERT_THAT(names, Contains("world/plants/tree"));
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    CheckTemplate(*Scenes::Template(name));
  }
}

TEST_F(WorldContent, ScenesKeepTheRules) {
  // A saved game marks what is gone by its id alone, whichever scene it was in.
  std::set<std::string> ids;
  for (const char* scene : {"WorldCamp", "WorldIsle"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(Scenes::LoadNow(scene));
    EXPECT_FALSE(GameData::Get()->optim_turn_off_whole_objects) << "waking would reveal what is hidden";
    for (const UniqueID* id : Scenes::FindAll<UniqueID>(Search::AlsoInactive)) {
      // The insertion reports false for an id already in the set, so a repeat within a scene or
      // across the two fails. An object without an id fails before anything is inserted.
      EXPECT_TRUE(id->HasUID() && ids.insert(id->unique_id).second) << id->Owner().name;
    }
    for (const Spawner* spawner : Scenes::FindAll<Spawner>()) CheckSpawner(*spawner);
    for (const ExitZone* exit : Scenes::FindAll<ExitZone>()) {
      const Vec3 arrival = exit->Owner().Position() + exit->entry_offset;
      // Measured from the nearest point of the exit's collider. A player arriving within one
      // radius of it would already be touching the exit.
      EXPECT_GT(Distance(exit->Owner().Find<Collider>()->ClosestPoint(arrival), arrival), PlayerRadius());
      EXPECT_TRUE(Scenes::Exists(exit->scene));
    }
    EXPECT_THAT(WeatherSystem::Get()->weathers, Contains(WeatherSystem::Get()->default_weather));
  }
}

}  // namespace
}  // namespace pipkin::Thornmere
