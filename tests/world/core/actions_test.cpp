/*
 * Tries the game's actions on a single object beside the player, with items put straight into the
 * player's pockets. The fixture defines a small set of templates and data, Enter builds the scene,
 * Hold and Wield prepare item slots, and Do asks whether an action is offered before starting it.
 * Many actions finish after a delay, so a test starts one, lets time pass and then reads
 * inventories and object lists. Several tests change something during that delay to see what the
 * action does at its end.
 */
#include <gmock/gmock.h>

#include "world/core/action.h"
#include "world/creatures/character.h"
#include "world/creatures/pet.h"
#include "world/objects/buildable.h"
#include "world/objects/construction.h"
#include "world/objects/firepit.h"
#include "world/objects/item.h"
#include "world/objects/item_provider.h"
#include "world/objects/plant.h"
#include "world/objects/selectable.h"
#include "world/player/player_character_craft.h"
#include "world/player/player_character_inventory.h"
#include "world/support/test_world.h"
#include "world/ui/item_slot.h"
#include "world/ui/item_slot_panel.h"

namespace pipkin::Thornmere {
namespace {

class Actions : public testing::Test {
 protected:
  Actions() {
    // Objects based on solid belong to the target group and drop a gift when destroyed, which is
    // why later tests count items in the scene to learn whether something broke.
    world.AddTemplates(R"(
      item: {Selectable: {}, UniqueID: {}, Item: {}}
      solid: {Selectable: {groups: [world/Groups/target]}, UniqueID: {}, Destructible: {loots: [world/Items/gift]}}
      tent: {template: test/solid, Construction: {}, Buildable: {}}
      sprout: {template: test/solid, Plant: {data: world/Plants/bush}, Buildable: {}}
      bush: {template: test/sprout, Plant: {growth_stage: 1, fruit: world/Items/gift}}
      hen: {template: test/solid, Body: {kinematic: true}, CapsuleCollider: {trigger: true}, Buildable: {},
            Character: {data: world/Characters/hen}, Pet: {}})");
    world.Define("Groups", "{target: {}, tool: {}}");
    // The gift is itself in the target group, so it can serve as the blade for cutting. The can
    // names the shovel as its container, so emptying it leaves a shovel in the hand. Kit, seed and
    // crate each point to what they place.
    world.Define("Items", R"(
      _item: {class: ItemData, item_prefab: test/item}
      raw: {extends: world/Items/_item, id: raw}
      gift: {extends: world/Items/_item, id: gift, groups: [world/Groups/target]}
      berry: {extends: world/Items/_item, id: berry, type: Consumable}
      kit: {extends: world/Items/_item, id: kit, construction_data: world/Constructions/tent,
            durability_type: UsageTime, durability: 48}
      seed: {extends: world/Items/_item, id: seed, plant_data: world/Plants/bush}
      crate: {extends: world/Items/_item, id: crate, character_data: world/Characters/hen}
      _tool: {extends: world/Items/_item, type: Equipment, equip_slot: Hand, groups: [world/Groups/tool]}
      shovel: {extends: world/Items/_tool, id: shovel, durability_type: UsageCount, durability: 10}
      can: {extends: world/Items/_tool, id: can, container_data: world/Items/shovel})");
    world.Define("Constructions",
                 "tent: {class: ConstructionData, id: tent, construction_prefab: test/tent, "
                 "take_item_data: world/Items/kit}");
    world.Define("Plants",
                 "bush: {class: PlantData, id: bush, growth_stage_prefabs: [test/sprout, test/bush]}");
    world.Define("Characters",
                 "hen: {class: CharacterData, id: hen, character_prefab: test/hen, take_item_data: "
                 "world/Items/crate}");
    // Merge actions share the target group through _merge. Melting asks for 3 units a piece, which
    // explains the odd count of raw items left in the first test.
    world.Define("Actions", R"(
      _merge: {merge_target: world/Groups/target}
      fuel: {extends: world/Actions/_merge, class: ActionAddFuel}
      cook: {extends: world/Actions/_merge, class: ActionCook, cooked_item: world/Items/gift}
      cut: {extends: world/Actions/_merge, class: ActionCut, cut_item: world/Items/seed}
      fill: {extends: world/Actions/_merge, class: ActionFill, filled_item: world/Items/gift}
      tap: {extends: world/Actions/_merge, class: ActionFillProvider, filled_item: world/Items/gift}
      melt: {extends: world/Actions/_merge, class: ActionFurnace, melt_item: world/Items/gift, melt_item_quantity: 3}
      build: {class: ActionBuild}
      plant: {class: ActionPlant}
      split: {class: ActionSplit}
      equip: {class: ActionEquip}
      dig: {class: ActionDig}
      dig_auto: {class: ActionDigAuto, required_item: world/Groups/tool}
      water: {class: ActionWaterPlant, required_item: world/Groups/tool}
      mow: {class: ActionCutPlant}
      harvest: {class: ActionHarvest}
      smash: {class: ActionDestroy}
      take: {class: ActionTake}
      tame: {class: ActionPetTame}
      stay: {class: ActionPetStay}
      follow: {class: ActionPetFollow}
      attack: {class: ActionAttack}
      eat: {class: ActionEat}
      fish: {class: ActionFish, fishing_rod: world/Groups/tool}
      ride: {class: ActionRide}
      set: {class: ActionSetTrap}
      sleep: {class: ActionSleep}
      store: {class: ActionStorage})");
  }

  // With one object, called Thing, within the player's reach.
  void Enter(const std::string& thing = "template: test/solid") {
    // The text passes through fmt::format, so literal braces are doubled and the single pair takes
    // the description of Thing. The panels are tied to the player's inventories by uid, so that
    // their slots stand for real stacks.
    world.Enter(fmt::format(R"(
      - {{name: Thing, position: [1, 0, 0], {}, UniqueID: {{unique_id: thing}}}}
      - name: Pockets
        ItemSlotPanel: {{slots: [Slot0, Slot1], inventory_type: Inventory, inventory_uid: player_0}}
        children: [{{name: Slot0, ItemSlot: {{}}}}, {{name: Slot1, ItemSlot: {{}}}}]
      - name: Body
        ItemSlotPanel: {{slots: [Hand], inventory_type: Equipment, inventory_uid: player_equip_0}}
        children: [{{name: Hand, EquipSlotUI: {{equip_slot: Hand}}}}])",
                            thing),
                "Player: {PlayerCharacterRide: {}}");
  }

  template <class Kind = SAction>
  static Kind& Action(const std::string& name) {
    // Casting to a reference throws std::bad_cast if the asset is of another class, so a wrong
    // definition ends the test there.
    return dynamic_cast<Kind&>(*Assets::Load<SAction>("world/Actions/" + name));
  }

  InventoryData& Pockets() { return *world.Player().GetInventoryData(); }

  // Fills a slot, and has it show that.
  ItemSlot& Hold(const std::string& item, int quantity, int index = 0, float durability = 10) {
    // Whatever is in the slot is removed first, since adding to an occupied slot would top up a
    // stack of the same item or leave another item in place. The fixed uid lets a test tell this
    // stack from one made later.
    Pockets().items.Remove(index);
    Pockets().AddItemAt(item, index, quantity, durability, "stack");
    auto& slot = world.Get<ItemSlot>("Slot" + std::to_string(index));
    // The slot keeps the quantity given here. A test that changes the inventory afterwards has a
    // slot that shows an outdated number.
    slot.SetSlot(ItemData::Get(item), quantity);
    return slot;
  }

  ItemSlot& Wield(const std::string& item) {
    // Goes through slot 0 of the pockets, so whatever was held there is replaced.
    Do("equip", Hold(item, 1));
    auto& hand = world.Get<ItemSlot>("Hand");
    // The hand's slot is filled in directly, so it can be passed to an action at once without
    // waiting for the panel to show the change.
    hand.SetSlot(ItemData::Get(item), 1);
    hand.index = static_cast<int>(EquipSlot::Hand);
    return hand;
  }

  // False when the action is not on offer.
  template <class Target>
  bool Do(const std::string& action, Target& target) {
    // True means that the action was offered and begun, not that it has finished. DoAction is not
    // reached otherwise, so a refused action changes nothing through it.
    if (!Action(action).CanDoAction(world.Player(), target)) return false;
    Action(action).DoAction(world.Player(), target);
    return true;
  }
  bool Do(const std::string& action) { return Do(action, world.Get<Selectable>("Thing")); }

  void Place() {
    PlayerCharacterCraft& crafting = *world.Player().Crafting();
    // The ghost is fetched before the attempt, so the last check judges the same object two
    // seconds later. It fails when there was no ghost to place as well as when it is still being
    // built.
    const Ref<Buildable> ghost = crafting.GetCurrentBuildable();
    crafting.TryBuildAt({-1, 0, 0});
    world.Wait(2);
    EXPECT_TRUE(ghost && !ghost->IsBuilding());
  }

  TestWorld world;
};

// Starting with 10 raw, the first four actions spend one unit. Melting fills a furnace that holds
// 2 pieces at 3 units each, so 6 go and 4 are left, with no gift in the pockets yet. A provider
// with one unit and a full furnace are not offered again.
TEST_F(Actions, AMergeFromTheMenuTradesUnitsWithTheNearestObjectInReach) {
  const struct {
    const char* action;
    const char* thing;
    int raw_left;
    int gifts;
    bool offered_again;
  } cases[] = {
      {"fuel", "Firepit: {}", 9, 0, true},
      {"cook", "tag: fire", 9, 1, true},
      {"fill", "tag: pond", 9, 1, true},
      {"tap", "ItemProvider: {item_max: 1}", 9, 1, false},
      {"melt", "Furnace: {quantity_max: 2}", 4, 0, false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.action);
    // Each case needs a new game, or the pockets would still hold the gifts of the case before.
    PlayerData::Unload();
    Enter(std::string("template: test/solid, ") + each.thing);
    ItemSlot& slot = Hold("raw", 10);
    ASSERT_TRUE(Do(each.action, slot));
    world.Wait(0.6f);
    EXPECT_EQ(Pockets().CountItem("raw"), each.raw_left);
    EXPECT_EQ(Pockets().CountItem("gift"), each.gifts);
    EXPECT_EQ(Action(each.action).CanDoAction(world.Player(), slot), each.offered_again);
    // At a distance of 5 the same object is out of reach, so the same slot is refused.
    world.Named("Thing").SetPosition({5, 0, 0});
    EXPECT_FALSE(Do(each.action, slot));
  }
}

TEST_F(Actions, AnItemIsCutOnlyWithOneOfTheTargetGroup) {
  Enter();
  auto& cut = Action<MAction>("cut");
  ItemSlot& nut = Hold("raw", 2);
  // The kit is outside the target group and is refused. The gift that replaces it in slot 1 is
  // accepted.
  EXPECT_FALSE(cut.CanDoAction(world.Player(), nut, Hold("kit", 1, 1)));
  ItemSlot& blade = Hold("gift", 1, 1);
  ASSERT_TRUE(cut.CanDoAction(world.Player(), nut, blade));
  cut.DoAction(world.Player(), nut, blade);
  // One of the two raw items is spent, the gift used as a blade is kept, and one seed is gained.
  for (const char* item : {"raw", "gift", "seed"}) EXPECT_EQ(Pockets().CountItem(item), 1) << item;
}

TEST_F(Actions, AStackThatIsSwappedMeanwhileIsNeitherSpentNorRewarded) {
  Enter();
  Do("cook", Hold("raw", 1));
  // Replaces the raw item while it is cooking. When the delay ends there must be one stack, the
  // shovel: it is not taken as payment and no gift is added.
  Hold("shovel", 1);
  world.Wait(0.6f);
  EXPECT_EQ(Pockets().items.Count(), 1);
  EXPECT_TRUE(Pockets().HasItem("shovel"));

  // What is placed is paid for at placing, and by then the slot holds a shovel. Placing must still
  // succeed without spending it.
  for (const auto& [action, item] : {std::pair{"build", "kit"}, {"plant", "seed"}, {"build", "crate"}}) {
    Do(action, Hold(item, 1));
    Hold("shovel", 1);
    Place();
    EXPECT_TRUE(Pockets().HasItem("shovel")) << item;
  }
}

TEST_F(Actions, SplittingHalvesWhatIsReallyThereAndNeverLosesIt) {
  Enter();
  EXPECT_FALSE(Do("split", Hold("raw", 1)));
  ItemSlot& slot = Hold("raw", 9);
  // The slot still shows 9 but 5 are left. Half of 5, rounded down, makes 2 for the new stack and
  // 3 for the old, where halving 9 would have moved 4.
  Pockets().RemoveItemAt(0, 4);
  Do("split", slot);
  EXPECT_EQ(Pockets().GetItem(0)->quantity, 3);
  EXPECT_EQ(Pockets().GetItem(1)->quantity, 2);
  EXPECT_NE(Pockets().GetItem(1)->uid, "stack");

  // Both slots are now taken, so the second half has nowhere to go. DoAction is called directly to
  // get past the offer check, and the total must stay 5.
  Pockets().size = 2;
  Action("split").DoAction(world.Player(), slot);
  EXPECT_EQ(Pockets().CountItem("raw"), 5);
}

TEST_F(Actions, AKitKeepsItsWearThroughBuildingAndTaking) {
  Enter();
  // The kit starts with 20 of its 48, and stays in the pockets until the tent is placed.
  Do("build", Hold("kit", 1, 0, 20));
  EXPECT_TRUE(Pockets().HasItem("kit"));
  Place();
  EXPECT_FALSE(Pockets().HasItem("kit"));

  ASSERT_EQ(Construction::GetAll().size(), 1u);
  Selectable& tent = *Construction::GetAll()[0]->GetSelectable();
  Do("take", tent);
  // Taking the tent a second time in the same frame must not yield another kit.
  Do("take", tent);
  EXPECT_EQ(Pockets().CountItem("kit"), 1);
  EXPECT_EQ(Pockets().GetItem(0)->durability, 20);
  EXPECT_TRUE(world.Saved().built_constructions.Empty());
}

TEST_F(Actions, APetObeysOnlyOnceTamedAndIsGoneForGoodOnceTaken) {
  Enter("template: test/hen");
  // Both actions have to be refused, as the second is tried only when the first returns false.
  EXPECT_FALSE(Do("follow") || Do("stay"));
  EXPECT_TRUE(Do("tame"));
  // A pet follows from the moment it is tamed, so follow is offered only after stay.
  EXPECT_FALSE(Do("tame") || Do("follow"));
  EXPECT_TRUE(Do("stay") && Do("follow"));

  Do("take");
  EXPECT_TRUE(Pockets().HasItem("crate"));
  EXPECT_TRUE(world.Player().Data()->pets.Empty());
  // The scene itself lists the hen, so coming back shows that the save remembers it as taken.
  world.SaveAndReturn();
  EXPECT_TRUE(Character::GetAll().empty());
}

TEST_F(Actions, DiggingTakesItsTimeAndWearsTheToolEvenIfTheSpotIsGone) {
  Enter("template: test/solid, DigSpot: {}");
  // A shovel in the pockets is not enough for either way of digging: it must be in the hand.
  EXPECT_FALSE(Do("dig_auto") || Do("dig", Hold("shovel", 1)));
  ItemSlot& hand = Wield("shovel");
  ASSERT_TRUE(Do("dig_auto"));
  // At 1.4 s nothing has been dug up, and by 1.6 s the loot is there.
  world.Wait(1.4f);
  EXPECT_TRUE(Item::GetAll().empty());
  world.Wait(0.2f);
  EXPECT_EQ(Item::GetAll().size(), 1u);

  Plant* bush = Plant::Create(PlantData::Get("bush"), {1, 0, 0}, 1);
  ASSERT_TRUE(Do("dig", hand));
  // The target disappears after digging has begun, and the tool must wear all the same.
  bush->Owner().Destroy();
  world.Wait(1.6f);
  // Equipping what is already worn takes it off, which brings the shovel back to slot 0. Two digs
  // have worn it from 10 to 8.
  Do("equip", hand);
  EXPECT_EQ(Pockets().GetItem(0)->durability, 8);
}

TEST_F(Actions, APlantIsWateredHarvestedAndCutBack) {
  Enter("template: test/bush");
  auto& bush = world.Get<Plant>("Thing");
  // Watering lacks a tool in the hand, and harvesting lacks a fruit.
  EXPECT_FALSE(Do("water") || Do("harvest"));
  Wield("can");
  ASSERT_TRUE(Do("water"));
  EXPECT_TRUE(bush.HasWater());
  EXPECT_TRUE(world.Player().EquipData()->HasItem("shovel"));
  world.Wait(1.1f);

  bush.GrowFruit();
  // The fruit stays on the bush until the delay is over, so a second harvest is accepted too. The
  // two together must still give one gift.
  EXPECT_TRUE(Do("harvest") && Do("harvest"));
  world.Wait(0.6f);
  EXPECT_EQ(Pockets().CountItem("gift"), 1);

  // Cutting replaces the grown bush by one at stage 0, so the count of plants stays 1, and leaves
  // one item in the scene.
  Do("mow");
  world.Wait(0.6f);
  ASSERT_EQ(Plant::GetAll().size(), 1u);
  EXPECT_EQ(Plant::GetAll()[0]->growth_stage, 0);
  EXPECT_EQ(Item::GetAll().size(), 1u);
}

TEST_F(Actions, WhatNeedsAKindOfObjectIsNotOfferedOnAnotherOrDoesNothing) {
  Enter();
  // The shovel meets the demand for a tool, so a refusal below is due to the kind of object.
  Wield("shovel");
  for (const char* action : {"fish", "ride", "set", "store", "tame", "mow", "harvest", "water"}) {
    EXPECT_FALSE(Do(action)) << action;
  }
  // Whether these two are offered is left open. What counts is that the player does not sleep and
  // gains nothing.
  Do("sleep");
  Do("take");
  world.RunFrames();
  EXPECT_FALSE(world.Player().IsSleeping());
  EXPECT_TRUE(Pockets().items.Empty());

  Do("attack");
  EXPECT_EQ(world.Player().GetAutoAttackTarget(), world.Get<Selectable>("Thing").GetDestructible());
}

TEST_F(Actions, OnlyFoodIsEatenAndOnlyEquipmentWorn) {
  Enter();
  // Each Hold replaces slot 0, so the shovel is gone before the berries are tried.
  EXPECT_FALSE(Do("eat", Hold("shovel", 1)) || Do("equip", Hold("berry", 2)));
  EXPECT_TRUE(Do("eat", Hold("berry", 2)));
  EXPECT_EQ(Pockets().CountItem("berry"), 1);
}

TEST_F(Actions, FishingTakesARodAndAShoalThatIsNotFishedOut) {
  Enter("template: test/solid, ItemProvider: {item_max: 1, items: [world/Items/gift]}");
  EXPECT_FALSE(Do("fish"));
  Wield("shovel");
  ASSERT_TRUE(Do("fish"));
  world.WaitUntil("a fish bites", [&] { return Pockets().HasItem("gift"); });
  // The shoal had one unit, and the catch has used it up.
  EXPECT_FALSE(Do("fish"));
}

TEST_F(Actions, OnlyALivingMountIsRidden) {
  // The destroy delay of 5 s keeps the dead hen in the scene, so the later refusal comes from its
  // death and not from its absence.
  Enter("template: test/hen, AnimalRide: {}, Destructible: {destroy_delay: 5}");
  ASSERT_TRUE(Do("ride"));
  EXPECT_TRUE(world.Player().IsRiding());
  world.Get<Character>("Thing").Kill();
  EXPECT_FALSE(Do("ride"));
}

TEST_F(Actions, SmashingBreaksTheObjectAMomentLater) {
  Enter();
  Do("smash");
  // The blow lands between 0.4 s and 0.6 s. Until then the player is busy and no loot exists.
  world.Wait(0.4f);
  EXPECT_TRUE(world.Player().IsDoingAction() && Item::GetAll().empty());
  world.Wait(0.2f);
  EXPECT_EQ(Item::GetAll().size(), 1u);
}

}  // namespace
}  // namespace pipkin::Thornmere
