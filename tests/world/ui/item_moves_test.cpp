/*
 * Checks how stacks move between cells, inventories, the world and the mixing pot. Most tests
 * start the shared world with Begin, fill cells with Put, act by tap, drag or key, and compare the
 * saved contents as text, which shows lost or doubled units at once. Some change the saved data
 * without letting the panels settle, to see that an action goes by the data and not by the
 * drawing. The later tests cover the choice of a recipe and the handing over of its result.
 */
#include "world/core/action.h"
#include "world/core/the_game.h"
#include "world/objects/mixing_pot.h"
#include "world/ui/interface_test.h"
#include "world/ui/mixing_panel.h"

namespace pipkin::Thornmere {
namespace {

using ItemMoves = InterfaceTest;

// Runs every pair twice, first with two taps and then with a drag, and wants the same outcome from
// both.
TEST_F(ItemMoves, ASecondTapOrADropCombinesMergesOrSwaps) {
  struct Case {
    std::string first, second;  // Two units of each, in cells 0 and 1.
    std::string outcome;
  };
  // Equal items add up in the target cell, 2 + 2 = 4, and unrelated ones swap places. Wood lists a
  // cut action aimed at the blade group, to which the knife belongs, so the two merge instead: one
  // wood is spent, the knives stay, and the plank lands in the first free cell, 2. The last row
  // shows that it does not matter which of them is moved.
  const Case cases[] = {
      {"berry", "berry", "1:berry*4"},
      {"berry", "", "1:berry*2"},
      {"berry", "coal", "0:coal*2 1:berry*2"},
      {"wood", "knife", "0:wood 1:knife*2 2:plank"},
      {"knife", "wood", "0:knife*2 1:wood 2:plank"},
  };
  Begin();
  for (const bool by_drag : {false, true}) {
    for (const auto& [first, second, outcome] : cases) {
      Player().GetInventoryData()->items.Clear();
      Put("Inventory", 0, first, 2);
      if (!second.empty()) Put("Inventory", 1, second, 2);
      if (by_drag) {
        DragTo(Cell("Inventory", 0), Cell("Inventory", 1).Owner());
      } else {
        TapCell("Inventory", 0), TapCell("Inventory", 1);
      }
      EXPECT_EQ(Carried(), outcome) << first << " onto " << second << ", drag " << by_drag;
      // A selection left over here would turn the first tap of the next case into a second one.
      EXPECT_EQ(ItemSlotPanel::GetSelectedSlotInAllPanels(), nullptr);
    }
  }
}

TEST_F(ItemMoves, ASelectionEndsWithASecondTapOrWithItsStack) {
  Begin();
  Put("Inventory", 3, "berry");
  TapCell("Inventory", 3);
  EXPECT_EQ(PlayerUI::Get()->GetSelectedSlot(), &Cell("Inventory", 3));
  EXPECT_TRUE(Sees("Berry"));
  TapCell("Inventory", 3);
  EXPECT_FALSE(Sees("Berry"));

  // Digit keys count from one, so Digit4 stands for index 3.
  TapKey(Key::Digit4);
  EXPECT_EQ(PlayerUI::Get()->GetSelectedSlotIndex(), 3);
  // Takes the only unit behind the panel's back. The selection has to notice that its stack is
  // gone and fall back to -1.
  Player().GetInventoryData()->RemoveItemAt(3, 1);
  Settle();
  EXPECT_EQ(PlayerUI::Get()->GetSelectedSlotIndex(), -1);
}

TEST_F(ItemMoves, ASecondPlayersDisplayHasItsOwnInventoryButSharesTheSelection) {
  Begin(R"(
- name: Friend
  position: [0, 0, 4]
  Body: {gravity: false}
  CapsuleCollider: {}
  PlayerCharacter: {player_id: 1}
  PlayerCharacterAttribute: {attributes: [{type: Health}]}
  PlayerCharacterCombat: {}
  PlayerCharacterCraft: {}
  PlayerCharacterInventory: {}
- {Canvas: {}, children: [{template: world/ui/display, PlayerUI: {player_id: 1}}]})");
  InventoryPanel& theirs = *InventoryPanel::Get(1);
  Player().GetInventoryData()->AddItemAt("wood", 2, 1, 0.0f, "");
  Settle();
  InventoryPanel::Get(0)->PressSlot(2);
  // The selected cell belongs to the first player's panel, so the second display does not offer it
  // as its own slot, yet it reports the index of the shared selection.
  EXPECT_EQ(PlayerUI::Get(1)->GetSelectedSlot(), nullptr);
  EXPECT_EQ(PlayerUI::Get(1)->GetSelectedSlotIndex(), 2);
  // This press completes the move begun in the other panel, so the wood goes from player 0's slot
  // 2 to player 1's slot 0.
  theirs.PressSlot(0);
  EXPECT_EQ(Contents(PlayerData::GetPlayerUID(1)), "0:wood");
}

TEST_F(ItemMoves, EquipmentGoesToItsOwnPlaceAndABagBringsItsCells) {
  Begin();
  Put("Inventory", 0, "bag");
  // The bag is let go over the wrong place on purpose: it still ends up in the slot for its kind,
  // 50.
  DragTo(Cell("Inventory", 0), Named("Head"));
  EXPECT_EQ(Worn(), "50:bag");
  EXPECT_EQ(BagPanel::Get()->CountActiveSlots(), 12);
  // Taking the bag off again must also take its cells away, so the panel closes.
  TapCell("Equipment", 50), TapCell("Inventory", 4);
  EXPECT_EQ(Carried(), "4:bag");
  EXPECT_FALSE(IsOpen("Bag"));
}

TEST_F(ItemMoves, APotTakesOneUnitATapAndNeverLosesOne) {
  Begin();
  Put("Inventory", 0, "berry", 3);
  Open("Pot");
  // The first tap selects the three berries, the second moves one of them, and the third adds
  // nothing because a pot cell holds a single unit.
  TapCell("Inventory", 0), TapCell("Mixing", 0), TapCell("Mixing", 0);
  EXPECT_EQ(Contents("pot"), "0:berry");

  // Fills cell 1 in the saved data only. The panel still draws it empty, and the berry offered to
  // it must stay with the player.
  MixingPanel::Get()->GetInventory()->AddItemAt("coal", 1, 1, 0.0f, "");
  MixingPanel::Get()->SetOneItem(Cell("Inventory", 0), Cell("Mixing", 1));
  EXPECT_EQ(Carried(), "0:berry*2") << "The cell was filled after it was drawn";

  TapCell("Mixing", 2);
  // The unit split off needs an id of its own, or two stacks would share one.
  EXPECT_NE(Cell("Mixing", 2).GetInventoryItem()->uid, Cell("Inventory", 0).GetInventoryItem()->uid);
  // Moves the last unit: 3 berries less those in cells 0, 2 and 3 leave none, and the selection
  // ends with its stack.
  TapCell("Mixing", 3);
  EXPECT_EQ(Contents("pot"), "0:berry 1:coal 2:berry 3:berry");
  EXPECT_EQ(ItemSlotPanel::GetSelectedSlotInAllPanels(), nullptr);
}

TEST_F(ItemMoves, OnlyTheCellsOfAnInventoryTakeADrop) {
  Begin();
  Put("Inventory", 0, "wood", 2);
  Open("Pot");
  DragTo(Cell("Inventory", 0), MixingPanel::Get()->result_slot->Owner());
  Tap("Mixing/Close");
  Tap("CraftButton");
  Settle();
  DragTo(Cell("Inventory", 0), Named("Category"));
  TapText("Tools");
  Settle();
  Get<UISlotPanel>("Recipes").PressSlot(0);
  auto& recipe = dynamic_cast<ItemSlot&>(*Get<UISlotPanel>("Recipes").GetSlot(0));
  // The recipe's cell is made to show a knife, which wood could be cut with. Were it taken for an
  // inventory cell, the drop would use up a wood.
  recipe.SetSlot(ItemData::Get("knife"), 1);
  DragTo(Cell("Inventory", 0), recipe.Owner());
  EXPECT_EQ(Carried(), "0:wood*2");
  EXPECT_EQ(Contents("pot"), "");
}

TEST_F(ItemMoves, ADropOnTheWorldUsesWhatIsUnderItIfThatIsInReach) {
  Begin();
  Put("Inventory", 0, "wood", 3);
  // Holds the wood over a place and tells whether the action's title was shown there. The title
  // must be looked for before the finger lifts, since that ends the drag.
  const auto drop_at = [&](const Vec3& place) {
    Press(PointOn(Cell("Inventory", 0).Owner()));
    MoveTo(PointAt(place), 0.2f);
    Settle();
    const bool announced = Sees("Char");
    Lift();
    Settle();
    return announced;
  };
  EXPECT_TRUE(drop_at(Named("Fire").Position()));
  // One of the three woods became coal, which took the first free cell.
  EXPECT_EQ(Carried(), "0:wood*2 1:coal");
  EXPECT_FALSE(drop_at({0, 0, 2}));
  // Four units from the origin is past the fire's use range of 3, so the same drop now does
  // nothing.
  Named("Fire").SetPosition({-4, 0, 0});
  EXPECT_FALSE(drop_at(Named("Fire").Position()));
  EXPECT_EQ(Carried(), "0:wood*2 1:coal");
}

TEST_F(ItemMoves, AnAutomaticActionRunsOnSelectionAndUseButNotFromAClosedChest) {
  // Counts selections and, when used, eats one unit of the stack, so that both kinds of call leave
  // a trace.
  struct Nibble : AAction {
    void DoSelectAction(PlayerCharacter&, ItemSlot&) override { ++selections; }
    void DoAction(PlayerCharacter&, ItemSlot& slot) override {
      slot.GetInventory()->RemoveItemAt(slot.index, 1);
    }
    int selections = 0;
  } nibble;
  Begin();
  ItemData::Get("berry")->actions.push_back(&nibble);
  Open("Chest");
  Put("Storage", 0, "berry", 2);
  TapCell("Storage", 0);
  EXPECT_EQ(nibble.selections, 1);
  // Using the cell eats one of the two berries. One is left, so the menu with its other actions
  // opens as well.
  Cell("Storage", 0).ClickRightSlot();
  EXPECT_TRUE(IsOpen("ItemMenu"));

  // The clicks below go straight to the slot, because a hidden one cannot be tapped. With the
  // chest closed they must neither select nor eat.
  StoragePanel::Get()->Hide();
  Cell("Storage", 0).ClickRightSlot();
  Cell("Storage", 0).ClickSlot();
  EXPECT_EQ(nibble.selections, 1);
  EXPECT_EQ(Contents("chest"), "0:berry");

  Open("Chest");
  // The last berry goes, and an empty cell has nothing to open a menu for.
  Cell("Storage", 0).ClickRightSlot();
  EXPECT_EQ(Contents("chest"), "");
  EXPECT_FALSE(IsOpen("ItemMenu"));
}

TEST_F(ItemMoves, WearShowsAsTextAndSpoilageAlsoAsATint) {
  using enum DurabilityType;
  // The item's full durability is 100. Use wear is written out as soon as it is below full,
  // spoilage only from 50 down. The tint is for spoilage alone: level 1 from 40 down and level 2
  // from 20 down, with both limits included.
  const std::tuple<DurabilityType, float, bool, int> cases[] = {
      {UsageCount, 100, false, 0}, {UsageCount, 99, true, 0}, {UsageTime, 10, true, 0},
      {Spoilage, 51, false, 0},    {Spoilage, 50, true, 0},   {Spoilage, 41, true, 0},
      {Spoilage, 40, true, 1},     {Spoilage, 21, true, 1},   {Spoilage, 20, true, 2},
      {None, 10, false, 0}};
  for (const auto& [type, left, has_text, tint] : cases) {
    ItemData item;
    item.durability_type = type;
    item.durability = 100.0f;
    EXPECT_EQ(ItemSlotPanel::ShouldShowDurability(item, left), has_text) << left;
    EXPECT_EQ(ItemSlotPanel::GetFilterLevel(item, left), tint) << left;
  }
}

TEST_F(ItemMoves, AContainerClosesALittleBeyondItsReach) {
  Begin();
  // The use range is 3, but a panel stays open at 3.55 and closes by 3.65, so a small step away
  // does not shut it.
  for (const auto& [container, panel] : {std::pair("Chest", "Storage"), std::pair("Pot", "Mixing")}) {
    Named(container).SetPosition({3.55f, 0, 0});
    Open(container);
    EXPECT_TRUE(IsOpen(panel));
    Named(container).SetPosition({3.65f, 0, 0});
    Settle();
    EXPECT_FALSE(IsOpen(panel));
  }
}

using Mixing = InterfaceTest;

TEST_F(Mixing, MakesTheFirstRecipeThatIsCoveredAndUsesWholeStacks) {
  struct Case {
    std::vector<std::pair<std::string, int>> stacks;
    std::string result, left;
    bool clears = false;
  };
  // The pot tries soup before jam, so the third row makes soup although the berries would do for
  // jam, and the three carrots cover the greens too. Stacks are spent whole: jam needs two berries
  // but takes all five. The filler is charged to the first stack of greens, so an onion behind the
  // carrots is left over and one before them is spent. With `clears` even the unused coal goes.
  const Case cases[] = {
      {{{"berry", 5}}, "0:jam", ""},
      {{{"berry", 1}, {"berry", 1}, {"berry", 1}}, "0:jam", "2:berry"},
      {{{"berry", 2}, {"carrot", 3}}, "0:soup", "0:berry*2"},
      {{{"carrot", 2}}, "", "0:carrot*2"},
      {{{"carrot", 2}, {"onion", 1}}, "0:soup", "1:onion"},
      {{{"onion", 1}, {"carrot", 2}}, "0:soup", ""},
      {{{"berry", 2}, {"coal", 1}}, "0:jam", "", true},
  };
  Begin();
  Open("Pot");
  for (const auto& [stacks, result, left, clears] : cases) {
    Get<MixingPot>("Pot").clear_on_mix = clears;
    Player().GetInventoryData()->items.Clear();
    MixingPanel::Get()->GetInventory()->items.Clear();
    for (int cell = 0; const auto& [id, quantity] : stacks) Put("Mixing", cell++, id, quantity);
    Tap("Mix");
    Settle();
    // No second mix may start while a result is waiting to be taken.
    EXPECT_EQ(MixingPanel::Get()->mix_button->interactable, result.empty());
    Tap("Mixing/Result");
    EXPECT_EQ(Carried(), result);
    EXPECT_EQ(Contents("pot"), left);
  }
}

TEST_F(Mixing, NothingComesOfIngredientsThatAreOnlyStillDrawn) {
  Begin();
  Open("Pot");
  MixingPanel& panel = *MixingPanel::Get();
  Put("Mixing", 0, "berry", 2);
  // A closed panel must not mix, though it still has the two berries from before.
  panel.Hide();
  panel.OnClickMix();
  Open("Pot");
  // One berry is left in the pot while two are still drawn. Jam needs two, so nothing may come of
  // it.
  panel.GetInventory()->RemoveItemAt(0, 1);
  panel.OnClickMix();

  Put("Mixing", 5, "berry", 2);
  panel.GetInventory()->items.Remove(5);
  // With three cells in use, cell 5 is no longer one of them, and the berries last drawn there
  // must not count.
  Get<MixingPot>("Pot").max_items = 3;
  Open("Pot");
  panel.OnClickMix();
  EXPECT_EQ(panel.result_slot->GetItem(), nullptr);
  EXPECT_EQ(Contents("pot"), "0:berry");
}

TEST_F(Mixing, AWaitingResultOutlastsThePanelAndIsHandedOverBeforeSavingOrLeaving) {
  Begin();
  // Mixes a jam and closes the panel without taking it, so the result is left waiting.
  const auto cook = [&] {
    Open("Pot");
    Put("Mixing", 0, "berry", 2);
    Tap("Mix");
    Tap("Mixing/Close");
    Settle();
  };
  cook();
  EXPECT_EQ(Carried(), "");
  SaveAndReturn();
  EXPECT_EQ(Carried(), "0:jam");

  cook();
  TheGame::GoToScene(kScene, 0);
  Settle();
  EXPECT_EQ(Carried(), "0:jam*2");

  cook();
  // The Exit button leads to a scene of this name, so the scene has to exist before the tap.
  AddScene("LoadingSceneBack", "");
  TapKey(Key::Escape);
  Settle();
  Tap("Exit");
  WaitForScene("LoadingSceneBack");
  EXPECT_EQ(Carried(), "0:jam*3");
}

}  // namespace
}  // namespace pipkin::Thornmere
