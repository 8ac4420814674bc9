/*
 * Supplies a ready set of definitions and templates as text, so that a test only has to place
 * objects by template name. The TestWorld base is constructed first and withholds the shipped
 * definitions before these are added. The constructor loads no scene: a test calls Enter before it
 * uses the helpers that look up objects or the player. Definitions and templates refer to each
 * other by path, so a renamed key must be changed on both sides.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/physics/physics_test.h"
#include "world/objects/item.h"
#include "world/player/player_character_inventory.h"
#include "world/support/test_world.h"

namespace pipkin::Thornmere {

// A world with one definition of every kind, each with a plain template of the same name.
class StockedWorld : public testing::Test, public TestWorld {
 protected:
  StockedWorld() {
    Define("Groups", "{fire: {class: GroupData}, prey: {class: GroupData}, pack: {class: GroupData}}");
    // wood, berry and meat take their class and prefab from _item. thought does not extend it and
    // so has no item_prefab.
    Define("Items", R"(
_item: {class: ItemData, item_prefab: test/item}
wood: {extends: world/Items/_item, id: wood}
berry: {extends: world/Items/_item, id: berry}
meat: {extends: world/Items/_item, id: meat, durability_type: Spoilage, durability: 2, container_data: world/Items/wood}
thought: {class: ItemData, id: thought})");
    // rock is a SpawnData but sits in this folder, so its path is world/Constructions/rock, which
    // the rock template names.
    Define("Constructions", R"(
stool: {class: ConstructionData, id: stool, construction_prefab: test/stool}
fire: {class: ConstructionData, id: fire, construction_prefab: test/fire}
trap: {class: ConstructionData, id: trap, construction_prefab: test/trap, durability_type: UsageCount, durability: 2}
rock: {class: SpawnData, id: rock, prefab: test/rock})");
    // The order of the stages matters: test/bush is at index 1, which agrees with growth_stage 1
    // in its template.
    Define("Plants", R"(
bush: {class: PlantData, id: bush, plant_prefab: test/bush, growth_stage_prefabs: [test/sprout, test/bush]})");
    Define("Characters", "{hen: {class: CharacterData, id: hen, character_prefab: test/hen}}");
    // Each template states only what differs from the one it builds on: bush adds a growth stage
    // and leaves the rest of Plant to sprout. The colliders stand on the floor at height 0: a box
    // of size 0.5 centred at 0.25 reaches from 0 to 0.5, and the hen's capsule from 0 to 0.8.
    // Flame and Berry must match the names of the children.
    AddTemplates(R"(
thing: {Selectable: {}, UniqueID: {}}
item: {template: test/thing, Item: {}, SphereCollider: {radius: 0.2, trigger: true}}
solid: {template: test/thing, Destructible: {shake_on_hit: false}, BoxCollider: {centre: [0, 0.25, 0], size: 0.5}}
rock: {template: test/solid, Spawnable: {data: world/Constructions/rock}}
stool: {template: test/solid, Buildable: {}, Construction: {data: world/Constructions/stool}}
fire:
  template: test/stool
  Construction: {data: world/Constructions/fire}
  Firepit: {fire_group: world/Groups/fire, fire_fx: Flame}
  HeatSource: {}
  children: [{name: Flame}]
trap:
  template: test/stool
  Construction: {data: world/Constructions/trap}
  BoxCollider: {trigger: true}
  Trap: {damage: 30, target_group: world/Groups/prey}
sprout:
  template: test/solid
  Buildable: {}
  Plant: {data: world/Plants/bush, grow_time: 4, fruit: world/Items/berry, fruit_grow_time: 6, fruit_model: Berry}
  children: [{name: Berry}]
bush: {template: test/sprout, Plant: {growth_stage: 1}}
hen:
  template: test/thing
  Body: {gravity: false, freeze_rotation: true}
  CapsuleCollider: {centre: [0, 0.4, 0], radius: 0.3, height: 0.8, friction: 0}
  Destructible: {shake_on_hit: false, attack_melee_only: false, hit_range: 0.6, destroy_delay: 2}
  Character: {data: world/Characters/hen, attack_enabled: false, ground_layer: [Floor]})");
  }

  Vec3 PositionOf(std::string_view name) const { return Named(name).Position(); }
  // An object that is merely switched off still counts as existing.
  bool Exists(std::string_view name) const { return Scenes::FindNamed(name, Search::AlsoInactive); }
  int Carried(const std::string& id) const { return Player().Inventory()->CountItem(ItemData::Get(id)); }
  // In units, not stacks.
  static int OnGround(const std::string& id) {
    int units = 0;
    // Goes through the live Item objects, so piles of 3 and 2 give 5.
    for (const Item* item : Item::GetAllOf(ItemData::Get(id))) units += item->quantity;
    return units;
  }
  // The path is the one Define gives to a key of "Groups": "prey" loads world/Groups/prey.
  static GroupData* Group(const std::string& name) { return Assets::Load<GroupData>("world/Groups/" + name); }
};

}  // namespace pipkin::Thornmere
