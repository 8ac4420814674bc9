/*
 * Drives the camp's screen panels with taps, drags and keys in a running world, and reads back
 * what a player would see: texts, cell contents, fades, overlaps and colours. Each test begins
 * with a plain start, a new game or a resume at a chosen place. The fixture turns the cells of a
 * bar into one line of text, so that a whole row can be compared at once. Panels take time to fade
 * and redraw, so most actions are followed by a short wait before the next check.
 */
#include <gmock/gmock.h>

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "world/core/action.h"
#include "world/core/item_data.h"
#include "world/core/the_game.h"
#include "world/core/unique_id.h"
#include "world/objects/craft_station.h"
#include "world/player/player_character_attribute.h"
#include "world/player/player_character_craft.h"
#include "world/player/player_controls.h"
#include "world/player/the_audio.h"
#include "world/support/world_play.h"
#include "world/ui/action_selector.h"
#include "world/ui/container_panels.h"
#include "world/ui/craft_info_panel.h"
#include "world/ui/craft_panel.h"
#include "world/ui/item_markers.h"
#include "world/ui/pause_panel.h"
#include "world/ui/scene_effects.h"
#include "world/ui/the_ui.h"
#include "world/ui/world_gauges.h"

namespace pipkin::Thornmere {
namespace {

class CampInterface : public testing::Test, public WorldPlay {
 protected:
  // For the panels to fade and to be redrawn, and for the next tap not to make a double one.
  void Settle() { Wait(0.4f); }
  void Snap(const std::string& name) { Screenshot("world_interface/" + name); }

  ItemSlot& CellAt(std::string_view panel, int index) const {
    return *Get<ItemSlotPanel>(panel).GetSlotByIndex(index);
  }
  void TapCell(std::string_view panel, int index) {
    Tap(CellAt(panel, index).Owner());
    Settle();
  }
  // What the cells show: "berry*3 - knife".
  std::string Row(std::string_view panel, int cells) const {
    std::string row;
    for (int i = 0; i < cells; ++i) {
      const ItemSlot& cell = CellAt(panel, i);
      row += (i > 0 ? " " : "") + (cell.GetItem() ? cell.GetItem()->id : "-");
      // The number is added only where the cell itself shows one: a single knife reads as its bare
      // name and an empty cell as a dash.
      if (cell.value->Enabled()) row += "*" + cell.value->text;
    }
    return row;
  }
  // Waits through the walk and the fade until the panel is fully visible, so callers may tap its
  // cells at once. The tooltip that a tap on a thing can bring must stay away here.
  void OpenContainer(const std::string& uid, std::string_view panel) {
    TapThing(*UniqueID::GetByID(uid));
    WaitUntil("it opens", [&] { return Get<UIPanel>(panel).IsFullyVisible(); });
    Settle();
    EXPECT_FALSE(Shows("Tooltip/WithIcon"));
  }
  // Opens the menu only when it is not already there, so calls can follow each other without
  // closing it in between.
  void FromPauseMenu(const std::string& button) {
    if (!Shows("PausePanel")) Tap("PauseButton");
    Settle();
    Tap("PausePanel/" + button);
  }
};

TEST_F(CampInterface, ANewGameFadesInAndTheJoystickLeadsBehindATree) {
  Start(kCamp);
  EXPECT_TRUE(Shows("BlackPanel"));
  Wait(0.3f);
  EXPECT_FALSE(Shows("BlackPanel"));
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"DAY 1", "6:00", "Health", "Warmth"}));
  EXPECT_NEAR(Get<UiImage>("Dial").fill, 0.5f, 0.01f);
  EXPECT_EQ(TextOf("Gold"), "0");
  EXPECT_EQ(InventoryPanel::Get()->CountActiveSlots(), 15);
  // The clock has already run for the 0.3 seconds waited above: with the 2.2 measured here, a
  // minute of the day lasts about 2.5 seconds.
  EXPECT_NEAR(SecondsUntil("a minute passes", [&] { return Sees("6:01"); }), 2.2f, 0.1f);
  EXPECT_FALSE(Sees("fps")) << "Only the pause menu shows it";
  EXPECT_TRUE(TheAudio::Get()->IsMusicPlaying("sea")) << "The rocking boat starts it";
  Snap("01_morning");

  Press({260, 130});
  // The drag is over 80 long, being 80 one way and 20 the other, yet the pin stops at 50 from the
  // centre.
  MoveTo({340, 150}, 0.1f);
  Settle();
  EXPECT_EQ(Get<UiGroup>("Joystick").alpha, 1.0f);
  EXPECT_NEAR(Length(Get<UiRect>("Pin").at), 50.0f, 0.01f);
  Snap("02_joystick");
  Lift();
  Settle();
  EXPECT_FALSE(Shows("Joystick"));

  const MeshRenderer& tree = *Named("Tree").FindInChildren<MeshRenderer>();
  EXPECT_EQ(tree.SharedMaterial()->GetColor("_Color").a, 1.0f);
  WalkTo(Named("Tree").Position() + kForward * 2.2f);
  EXPECT_EQ(tree.SharedMaterial()->GetColor("_Color").a, 0.5f);
  Snap("03_behind_tree");
}

TEST_F(CampInterface, ThePauseMenuAsksForASaveAndConfirmsIt) {
  NewGame();
  FromPauseMenu("Save");
  EXPECT_EQ(TextOf("SaveNote"), "Saved!");
  EXPECT_TRUE(Sees("fps"));
  FromPauseMenu("Resume");
  Settle();
  Tap("PauseButton");
  Settle();
  EXPECT_TRUE(Sees("Remember to save"));
}

// Whatever a panel has no slot for is left out without a word, and could never be crafted, worn or done.
TEST_F(CampInterface, ThePanelsHaveRoomForEverythingInTheCatalogue) {
  NewGame();
  std::vector<Ref<GroupData>> categories = Player().Crafting()->craft_groups;
  EXPECT_LE(categories.size(), CraftPanel::Get()->slots.size());
  for (const CraftStation* station : Scenes::FindAll<CraftStation>(Search::AlsoInactive)) {
    EXPECT_LE(station->craft_groups.size(), CraftPanel::Get()->slots.size());
    std::ranges::copy(station->craft_groups, std::back_inserter(categories));
  }
  for (const GroupData* category : categories) {
    EXPECT_LE(CraftData::GetAllInGroup(category).size(), CraftSubPanel::Get()->slots.size())
        << category->title;
  }
  for (CraftData* thing : CraftData::GetAll()) {
    SCOPED_TRACE(thing->id);
    EXPECT_TRUE(thing->icon && !thing->title.empty());
    const CraftCostData cost = thing->GetCraftCost();
    // Every ingredient takes one line, and a place to craft near takes another: two items, one
    // filler and a station need 4 slots.
    const int lines = cost.craft_items.Count() + cost.craft_fillers.Count() + cost.craft_requirements.Count();
    EXPECT_LE(lines + (cost.craft_near ? 1 : 0), CraftInfoPanel::Get()->craft_slots.size());
    const ItemData* item = thing->GetItem();
    if (!item) continue;
    // Automatic actions are left out of the count, as the menu has no need to offer them.
    EXPECT_LE(std::ranges::count_if(item->actions, [](SAction* a) { return !a->IsAuto(); }),
              ActionSelectorUI::Get()->slots.size());
    EXPECT_LE(item->bag_size, BagPanel::Get()->slots.size());
    if (item->equip_slot == EquipSlot::None) continue;
    EXPECT_TRUE(EquipPanel::Get()->GetSlot(static_cast<int>(item->equip_slot)));
  }
}

TEST_F(CampInterface, BerriesFlyToTheBarAndAreSplitJoinedAndMoved) {
  Resume({3, 0, -2});
  PickUp(Named("Berries"));
  Wait(0.2f);
  // Held by Ref because the icon is destroyed on landing, which is what the wait below looks for.
  const Ref<ItemTakeFX> icon = Scenes::Find<ItemTakeFX>();
  ASSERT_TRUE(icon);
  EXPECT_LT(icon->Owner().LocalScale().x, 0.9f);
  Snap("04_flying_icon");
  EXPECT_LT(SecondsUntil("the icon lands", [&] { return !icon; }), 1.0f);
  EXPECT_EQ(Row("Inventory", 2), "berry*5 -");

  Hold(PointOn(Cell("berry").Owner()), 0.9f);
  Snap("05_item_menu");
  TapText("Split");
  Settle();
  // Five split into 3 that stay and 2 that go to the next cell. Tapping one cell and then the
  // other joins them in the second, leaving the first empty.
  EXPECT_EQ(Row("Inventory", 2), "berry*3 berry*2");
  TapCell("Inventory", 0), TapCell("Inventory", 1);
  EXPECT_EQ(Row("Inventory", 2), "- berry*5");

  Press(PointOn(Cell("berry").Owner()));
  const Vec2 fifth = PointOn(CellAt("Inventory", 4).Owner());
  MoveTo(fifth, 0.4f);
  EXPECT_LT(Distance(Ui::VisibleRect(ItemDragFX::Get()->icon->Owner())->Centre(), fifth), 15.0f);
  Snap("06_drag");
  Lift();
  Settle();
  EXPECT_EQ(Row("Inventory", 5), "- - - - berry*5");
  TapKey(Key::Digit5);
  Settle();
  EXPECT_TRUE(Sees("Berries"));
}

// The first cell lies under the craft button, whose column opens above it.
TEST_F(CampInterface, AnItemsNameInTheBarKeepsClearOfTheCraftButtonAndItsColumn) {
  Resume({3, 0, -2}, {{"cooked_fish", 1}});
  Hold(PointOn(Cell("cooked_fish").Owner()), 0.9f);
  Snap("07_long_name");
  const std::optional<Rect> name = Ui::VisibleRect(Cell("cooked_fish").title->Owner());
  const std::optional<Rect> craft = Ui::VisibleRect(Named("CraftButton"));
  // A rectangle may be absent when its object is not in view, so both are asserted before they are
  // used.
  ASSERT_TRUE(name && craft);
  EXPECT_THAT(Cell("cooked_fish").title->text, testing::HasSubstr(" ")) << "A name that can take two lines";
  EXPECT_FALSE(name->Overlaps(*craft)) << "The name reaches " << name->Max().y << ", the button " << craft->y;

  TapText("Eat");
  Settle();
  Tap("CraftButton");
  Settle();
  TapText("Tools");
  Settle();
  Snap("08_craft_column");
  const std::optional<Rect> column =
      Ui::VisibleRect(*Get<CraftPanel>("Categories").Owner().Children().front());
  const std::optional<Rect> recipes =
      Ui::VisibleRect(*Get<CraftSubPanel>("Recipes").Owner().Children().front());
  const std::optional<Rect> gauges = Ui::VisibleRect(Named("Attributes"));
  ASSERT_TRUE(column && recipes && gauges);
  EXPECT_FALSE(column->Overlaps(*craft));
  EXPECT_FALSE(column->Overlaps(*gauges));
  EXPECT_FALSE(recipes->Overlaps(*gauges));
}

TEST_F(CampInterface, WoodIsCutWithTheKnifeAndFedToTheFire) {
  Resume({0, 0, -0.7f}, {{"wood", 5}, {"knife", 1}});
  // Tapping the wood and then the knife cuts one piece: five become four, the knife stays and a
  // plank appears in the next cell.
  TapItem("wood"), TapItem("knife");
  Settle();
  EXPECT_EQ(Row("Inventory", 3), "wood*4 knife plank");
  TapItem("wood");
  Settle();
  EXPECT_EQ(std::ranges::count(Texts(), "Add fuel"), 1);
  Snap("07_merge_hint");

  // Near comes first: that drop feeds the fire and brings the wood from 4 to 3. The second, out of
  // reach, must show no hint and leave the 3 alone, so both rounds expect the same number.
  for (const bool near : {true, false}) {
    if (!near) WalkTo({0, 0, -4});
    Settle();
    Press(PointOn(Cell("wood").Owner()));
    MoveTo(PointAt(Named("Campfire").Position()), 0.3f);
    Settle();
    EXPECT_EQ(Sees("Add fuel"), near);
    if (near) Snap("08_drag_to_fire");
    Lift();
    EXPECT_EQ(Carried("wood"), 3);
  }

  TapThing(Named("Campfire"));
  WaitToSee("Campfire", 1.0f);
  Settle();
  Snap("09_tooltip");
  Do(FingerEvent{FingerEvent::Step::Move, {600, 200}});
  Wait(1.0f);
  EXPECT_FALSE(Shows("Tooltip/WithIcon"));

  TapThing(Named("Campfire"));
  WaitToSee("Campfire", 1.0f);
  EXPECT_NEAR(SecondsUntil("the tooltip leaves by itself", [&] { return !Sees("Campfire"); }), 4.0f, 0.3f);
  // The player is still beside the fire, so the extra second shows that the tooltip does not come
  // back by itself.
  Wait(1.0f);
  EXPECT_FALSE(Sees("Campfire"));
}

TEST_F(CampInterface, ThePondsMenuClosesWhenThePlayerWalksOff) {
  Resume({16, 0, -2});
  TapWorld({16, 0, 0.8f});
  WaitToSee("Splash");
  Settle();
  EXPECT_EQ(ActionSelector::Get()->CountActiveSlots(), 2);
  Snap("10_world_menu");
  WalkTo({16, 0, -3});
  EXPECT_FALSE(Sees("Splash"));
}

TEST_F(CampInterface, AnAxeIsCraftedOnceThereIsAThirdPiece) {
  Resume({5.5f, 0, -3}, {{"wood", 2}});
  // Two pieces of wood are not enough. The stone picked up later makes the third, where the
  // explorer's axe takes a third wood, so the recipe accepts either there.
  Craft("axe");
  EXPECT_FALSE(Get<UiButton>("Craft").interactable);
  Snap("11_recipe");
  Tap("CraftButton");
  Settle();
  PickUp(Named("Stone2"));
  Craft("axe");
  Wait(1.0f);
  EXPECT_NEAR(Scenes::Find<ActionProgress>()->fill->fill, 0.5f, 0.05f);
  Snap("12_crafting");
  EXPECT_NEAR(SecondsUntil("the axe is made", [&] { return Carried("axe") == 1; }), 1.0f, 0.1f);

  EXPECT_FALSE(Sees("Gear"));
  WalkTo({5, 0, 3.2f});
  TapText("Gear");
  Settle();
  Tap("Recipes/Cell");
  Settle();
  Snap("13_station");
}

TEST_F(CampInterface, TheCraftButtonCancelsBuilding) {
  Resume({4, 0, -7}, {{"wood", 3}});
  Craft("campfire");
  Settle();
  Press({480, 200});
  MoveTo({520, 150}, 0.4f);
  EXPECT_TRUE(Sees("where to build"));
  EXPECT_FALSE(Shows("Joystick"));
  Snap("14_building");
  // The finger is brought to the button before it lifts, because lifting over free ground would
  // place the fire and pay for it. The three pieces of wood must still be there at the end.
  MoveTo(PointOn("CraftButton"));
  Lift();
  Tap("CraftButton");
  Settle();
  EXPECT_FALSE(Sees("where to build"));
  EXPECT_EQ(Carried("wood"), 3);
}

TEST_F(CampInterface, WhatIsWornShowsItsUse) {
  Resume({5.5f, 0, -5}, {{"axe", 1}, {"bag", 1}, {"can", 1}});
  // Both are dropped on the hand's cell, yet the bag goes to its own place, as the 8 slots it
  // opens show.
  for (const char* id : {"axe", "bag"}) {
    Drag(PointOn(Cell(id).Owner()), PointOn("Equipment/Hand"));
    Settle();
  }
  EXPECT_EQ(BagPanel::Get()->CountActiveSlots(), 8);
  TapThing(Named("Tree"));
  WaitToSee("95%");
  RunUntil([&] { return Shows("Tree/Face"); }, 0.2f);
  EXPECT_TRUE(Shows("Tree/Face"));
  Snap("15_chopping");

  WalkTo({-11.5f, 0, 4});
  UseItem("can", "Equip");
  Settle();
  const SceneObject& shower = *Scenes::Find<ItemAnimFX>()->fx;
  TapThing(Named("Sprout"));
  WaitUntil("the can pours", [&] { return shower.Active(); });
  EXPECT_NEAR(SecondsUntil("it stops", [&] { return !shower.Active(); }), 1.0f, 0.05f);
}

TEST_F(CampInterface, AChestKeepsItsPlankThroughSavingAndLoading) {
  Resume({-1.2f, 0, 3.9f}, {{"plank", 1}, {"stone", 1}});
  const SceneObject& hinge = *UniqueID::GetByID("camp_chest")->Find<ChestAnim>()->chest_lid;
  // The shut position is captured as the lambda is made, so this has to come before the chest is
  // opened. An open lid then reads 90 and a closed one 0.
  const auto lid = [&, shut = hinge.LocalRotation()] { return AngleBetween(shut, hinge.LocalRotation()); };
  OpenContainer("camp_chest", "Storage");
  EXPECT_NEAR(lid(), 90.0f, 1.0f);
  EXPECT_EQ(StoragePanel::Get()->CountActiveSlots(), 10);
  TapCell("Inventory", 0), TapCell("Storage", 9);
  Snap("16_chest");
  WalkTo({1.2f, 0, 4.2f});
  Settle();
  EXPECT_FALSE(Shows("Storage"));
  EXPECT_NEAR(lid(), 0.0f, 2.0f);

  // The sound is switched off first, so the tap on Save must be silent. The clock must not move
  // either while the menu is up.
  FromPauseMenu("Sound");
  const float hour = Saved().day_time;
  EXPECT_LT(ListenWhile([&] { Tap("PausePanel/Save"), Wait(0.5f); }).Peak(), 0.001f);
  EXPECT_EQ(PausePanel::Get()->speaker_btn->picture, PausePanel::Get()->speaker_off);
  EXPECT_EQ(Saved().day_time, hour);
  Snap("17_pause");
  FromPauseMenu("Resume");
  // Dropped after saving, so loading has to undo it: the stone is back in its cell while the plank
  // stays in the chest.
  UseItem("stone", "Drop");
  EXPECT_EQ(Carried("stone"), 0);

  FromPauseMenu("Load");
  // The old game object goes away with its scene, so this Ref turning empty marks the moment of
  // loading.
  const Ref<TheGame> before = TheGame::Get();
  EXPECT_NEAR(SecondsUntil("the game is loaded", [&] { return !before; }), 1.0f, 0.1f);
  Settle();
  EXPECT_EQ(Row("Inventory", 2), "- stone");
  OpenContainer("camp_chest", "Storage");
  EXPECT_EQ(CellAt("Storage", 9).GetItem()->id, "plank");
}

TEST_F(CampInterface, TwoBerriesInThePotMakeJam) {
  Resume({2.6f, 0, 0.6f}, {{"berry", 5}});
  OpenContainer("camp_pot", "Mixing");
  // The berries stay selected through both taps and each tap lays in one, which leaves 3 of the 5.
  TapCell("Inventory", 0), TapCell("Mixing", 0), TapCell("Mixing", 1);
  EXPECT_EQ(Row("Mixing", 3), "berry berry -");
  EXPECT_EQ(Row("Inventory", 1), "berry*3");
  Snap("18_pot");
  EXPECT_FALSE(TheAudio::Get()->DoesChannelExist("pot")) << "It rings only for a result";
  Tap("Mix");
  Settle();
  EXPECT_TRUE(TheAudio::Get()->DoesChannelExist("pot"));
  EXPECT_FALSE(Get<UiButton>("Mix").interactable);
  Tap("Mixing/Result");
  Settle();
  EXPECT_EQ(Row("Inventory", 2), "berry*3 jam");
}

TEST_F(CampInterface, MeatSpoilsInStagesAndPapersAreRead) {
  Resume({0, 0, -2}, {{"meat", 1}, {"note", 1}, {"map", 1}});
  const ItemSlot& meat = Cell("meat");
  const auto tinted = [&](Color color) { return meat.filter->Enabled() && meat.filter->color == color; };
  // Each time runs from the stage before it, so errors do not add up; all together the meat lasts
  // about 74 + 15 + 30 + 30 = 149 seconds. The limit of 80 in the loop has to cover the longest
  // stage, not the sum.
  const std::pair<float, std::function<bool()>> stages[] = {
      {74, [&] { return Sees("50%"); }},
      {15, [&] { return tinted(TheUI::Get()->filter_yellow); }},
      {30, [&] { return tinted(TheUI::Get()->filter_red); }},
      {30, [&] { return Carried("meat") == 0; }}};
  for (const auto& [seconds, reached] : stages) {
    EXPECT_NEAR(SecondsUntil("the meat gets worse", reached, 80), seconds, 1.5f);
    if (tinted(TheUI::Get()->filter_yellow)) Snap("19_stale");
  }

  for (const auto& [id, action] : {std::pair("note", "Read"), std::pair("map", "Look")}) {
    // Worked out before the paper opens. The later tap at this point must stop at the paper and
    // not reach the wood behind it; the second of waiting gives a tap that slipped through time to
    // show.
    const Vec2 wood = PointAt(Named("Wood").Position());
    UseItem(id, action);
    Settle();
    EXPECT_TRUE(Sees(ItemData::Get(id)->title));
    Snap(std::string("20_") + id);
    Tap(wood);
    Wait(1.0f);
    TapText("OK");
    Settle();
  }
  EXPECT_EQ(Carried("wood"), 0);
}

TEST_F(CampInterface, TheColdCreepsInAtTheEdges) {
  Resume({13, 3, 24.8f});
  Player().Attributes()->SetAttribute(AttributeType::Heat, 11.0f);
  EXPECT_FALSE(Shows("Cold"));
  WaitUntil("it is cold", [&] { return Get<UIPanel>("Cold").IsFullyVisible(); });
  Snap("21_cold");
  const UIPanel& flash = Get<UIPanel>("Damage");
  WaitUntil(
      "the cold hurts", [&] { return flash.IsVisible(); }, 90);
  // Harm begins at a warmth of 5. Each flash lasts 1 second with 2 between, so one comes every 3
  // seconds.
  EXPECT_NEAR(Attribute(AttributeType::Heat), 5.0f, 0.02f);
  EXPECT_NEAR(SecondsUntil("the flash ends", [&] { return !flash.IsVisible(); }), 1.0f, 0.05f);
  EXPECT_NEAR(SecondsUntil("the next one", [&] { return flash.IsVisible(); }), 2.0f, 0.05f);
}

TEST_F(CampInterface, AfterTheWolfComeANewGameAndTheWayOut) {
  Resume({-14, 0, 23});
  WaitUntil("the wolf bites", [&] { return Get<UIPanel>("Damage").IsFullyVisible(); });
  Snap("22_bitten");
  WaitUntil(
      "the player faints", [&] { return Player().IsDead(); }, 90);
  EXPECT_NEAR(SecondsUntil("the game is over", [&] { return Sees("Game over"); }), 2.0f, 0.1f);
  Settle();
  Snap("23_game_over");
  Tap("GameOverPanel/New");
  Wait(1.5f);
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"DAY 1", "6:00"}));
  EXPECT_FALSE(Player().IsDead());
  FromPauseMenu("Exit");
  WaitForScene("LoadingSceneBack", 1.2f);
}

TEST_F(CampInterface, AGamepadReachesTheBarTheMenusAndTheRecipes) {
  using enum Key;
  const auto press = [&](std::initializer_list<Key> keys) {
    // Each key waits for the panels to catch up, as the next one acts on what they show by then.
    for (Key key : keys) TapKey(key), Settle();
  };
  Resume({4, 0, -7}, {{"berry", 2}, {"wood", 3}});
  PlayerControls::Get()->gamepad_controls = true;
  press({Down, Right, Return});
  EXPECT_TRUE(Sees("Wood"));
  // Moves left from the wood to the berries, whose two units can be split.
  press({Return, Left, RightShift, Down});
  EXPECT_TRUE(Sees("Split"));
  Snap("24_gamepad_menu");
  press({Backspace, C, Down, Up, Return, Return});
  WaitUntil(
      "the axe is made", [&] { return Carried("axe") == 1; }, 3.0f);

  press({Escape, Up, Down});
  // The arrow marks the chosen button, so it must have left the one for resuming.
  EXPECT_TRUE(Shows("Save/menu_arrow"));
  EXPECT_FALSE(Shows("Resume/menu_arrow"));
  Snap("25_gamepad_pause");
}

}  // namespace
}  // namespace pipkin::Thornmere
