/*
 * Checks the menus of world objects and items, the crafting columns and the cursor of a gamepad.
 * Panels are read as short texts: the labels of the slots in use, the lines of a recipe, or the
 * focused panel's name with the index of its slot. Menus tend to be opened first and have their
 * ground changed afterwards, to see that a choice is judged again when it is made. Cursor tests
 * need UseGamepad before their keys have an effect.
 */
#include "world/core/action.h"
#include "world/objects/selectable.h"
#include "world/ui/action_selector.h"
#include "world/ui/craft_info_panel.h"
#include "world/ui/craft_panel.h"
#include "world/ui/interface_test.h"
#include "world/ui/key_controls_ui.h"
#include "world/ui/menu_button.h"

namespace pipkin::Thornmere {
namespace {

// The first text of each slot that is in use.
std::string Labels(const UISlotPanel& panel) {
  // Each label is followed by a space, the last one too, so two slots read "Tools Meals ". Item
  // cells answer with the title of what they offer, other slots with the first text found below
  // them.
  std::string labels;
  for (UISlot* slot : panel.slots) {
    if (!slot->Owner().Active()) continue;
    const auto* cell = dynamic_cast<ItemSlot*>(slot);
    labels += (cell ? cell->GetCraftable()->title : slot->Owner().FindInChildren<UiText>()->text) + " ";
  }
  return labels;
}

// An action that counts its runs and can be made impossible while a menu that lists it is open.
struct Counted : SAction {
  bool CanDoAction(PlayerCharacter&, Selectable&) override { return possible; }
  void DoAction(PlayerCharacter&, Selectable&) override { ++done; }

  bool possible = true;
  int done = 0;
};

using Menus = InterfaceTest;

TEST_F(Menus, TheWorldMenuOffersWhatCanBeDoneAndAsksAgainAtTheTap) {
  Begin();
  Counted actions[6];
  for (int i = 0; i < 6; ++i) {
    actions[i].title = std::string(1, 'A' + i);
    Get<Selectable>("Fire").actions.push_back(&actions[i]);
  }
  actions[1].possible = false;
  ActionSelector& menu = *ActionSelector::Get();
  Open("Fire");
  // B is left out because it cannot be done, and the sixth action because the menu shows four at
  // most.
  EXPECT_EQ(Labels(menu), "A C D E ");
  TapText("C");
  EXPECT_EQ(actions[2].done, 1);

  // Each entry must close an open menu. Their order matters: the third moves the fire for the
  // fourth, which destroys it and so has to come last.
  const std::function<void()> closers[] = {
      [&] { actions[0].possible = false, TapText("A"); },
      [&] {
        Do(FingerEvent{FingerEvent::Step::Move, {600, 200}}), Do(MouseButtonEvent{MouseButton::Right, true});
      },
      [&] {
        // Walking towards x = 2 leaves the fire at x = -2 up to four units behind, past its range
        // of 3. It is then set beside the player so that the next entry can open it again.
        Player().MoveTo({2, 0, 0}), Wait(1.5f), Named("Fire").SetPosition({1, 0, 1});
      },
      [&] { Named("Fire").Destroy(); }};
  for (const auto& close : closers) {
    Open("Fire");
    EXPECT_TRUE(menu.IsVisible());
    close();
    RunFrames(2);
    EXPECT_FALSE(menu.IsVisible());
  }
  EXPECT_EQ(actions[0].done, 0);
}

TEST_F(Menus, ATouchOnTheWorldClosesEitherMenu) {
  Begin();
  Counted action;
  action.title = "A";
  Get<Selectable>("Fire").actions.push_back(&action);
  Put("Inventory", 0, "gift");
  // The item's menu opens on a long press, hence the hold of 0.8 seconds.
  const std::pair<ActionMenu*, std::function<void()>> menus[] = {
      {ActionSelector::Get(), [&] { Open("Fire"); }},
      {ActionSelectorUI::Get(), [&] { Hold(PointOn(Cell("Inventory", 0).Owner()), 0.8f), Settle(); }},
  };
  for (const auto& [menu, open] : menus) {
    open();
    ASSERT_TRUE(menu->IsVisible()) << menu->Owner().name;
    TapWorld({0, 0, 2});
    RunFrames(2);
    EXPECT_FALSE(menu->IsVisible()) << menu->Owner().name;
  }
  EXPECT_EQ(action.done, 0);
  // The slot lets go of the menu too, so that the next tap on it picks the item up.
  Settle();
  TapCell("Inventory", 0);
  EXPECT_EQ(ItemSlotPanel::GetSelectedSlotInAllPanels(), &Cell("Inventory", 0));
}

TEST_F(Menus, TheItemMenuActsOnlyOnTheItemThatItWasOpenedFor) {
  Begin();
  Open("Chest");
  Put("Storage", 0, "gift", 2);
  // Opens the menu of the gift, changes something under it, then taps its entry. The result is a
  // running total over the player and the chest, as the coal may land in either. It reaches 1 with
  // the first call, and staying at 1 means that the later taps gave nothing.
  const auto open_gift_after = [&](const std::function<void()>& change) {
    Open("Chest");
    Hold(PointOn(Cell("Storage", 0).Owner()), 0.8f);
    change();
    Settle();
    TapText("Open");
    EXPECT_FALSE(IsOpen("ItemMenu"));
    return Player().Inventory()->CountItem(ItemData::Get("coal")) +
           InventoryData::Get(InventoryType::Storage, "chest")->CountItem("coal");
  };
  EXPECT_EQ(open_gift_after([] {}), 1);
  EXPECT_EQ(open_gift_after([] { StoragePanel::Get()->Hide(); }), 1);
  // The stack keeps its cell but is now another item, so the menu's entry no longer applies to it.
  EXPECT_EQ(open_gift_after([&] { Cell("Storage", 0).GetInventoryItem()->item_id = "berry"; }), 1);
  EXPECT_THAT(Contents("chest"), testing::StartsWith("0:berry"));
}

using Crafting = InterfaceTest;

TEST_F(Crafting, TheCascadeOpensSortedAndASecondTapClosesEachStep) {
  Begin(
      "- {name: Bench, position: [9, 0, 0], Selectable: {}, CraftStation: {craft_groups: "
      "[world/Groups/meals]}}");
  Tap("CraftButton");
  Settle();
  // Secrets come first in the player's list but are absent here, as the only item in that group
  // cannot be crafted.
  EXPECT_EQ(Labels(*CraftPanel::Get()), "Tools Meals ");
  TapText("Tools");
  Settle();
  // Zither leads through its sort order of -1. "awl" comes before "Broom" although capitals
  // precede small letters in plain byte order.
  EXPECT_EQ(Labels(*CraftSubPanel::Get()), "Zither awl Broom ");
  for (const bool open : {true, false, true}) {
    Tap("Recipes/Cell");
    Settle();
    EXPECT_EQ(IsOpen("Recipe"), open);
  }
  Tap("Category");
  EXPECT_FALSE(IsOpen("Recipes") || IsOpen("Recipe"));

  Tap("Category");
  // Brings the bench within reach, and its own groups then replace the player's. The open list of
  // recipes belonged to the old categories, so it closes.
  Named("Bench").SetPosition({1, 0, 1});
  Settle();
  EXPECT_EQ(Labels(*CraftPanel::Get()), "Meals ");
  EXPECT_FALSE(IsOpen("Recipes"));
}

TEST_F(Crafting, TheRecipeMarksWhatIsMissingAndFollowsTheInventory) {
  Begin();
  CraftInfoPanel& view = *CraftInfoPanel::Get();
  // Writes each line of the recipe with "-" if it is marked as missing and "+" if not, then the
  // state of the button. The wait lets the view take in the latest inventory.
  const auto costs = [&] {
    Wait(0.6f);
    std::string lines;
    for (ItemSlot* line : view.craft_slots) {
      if (line->Owner().Active()) lines += line->title->text + (line->filter->Enabled() ? "- " : "+ ");
    }
    return lines + (view.craft_btn->interactable ? "ready" : "not ready");
  };
  // The fixture gives the knife no title, and the line could not be told by its text without one.
  ItemData::Get("knife")->title = "Knife";
  view.ShowData(ItemData::Get("broom"));
  Put("Inventory", 5, "knife");
  EXPECT_EQ(costs(), "Wood- Knife+ Fire+ not ready");

  view.ShowData(ItemData::Get("soup"));
  Put("Inventory", 1, "carrot", 2);
  // Two carrots satisfy each line when taken alone, since they are greens as well, but the same
  // units cannot pay for both. The button therefore waits for a third vegetable.
  EXPECT_EQ(costs(), "Carrot+ Greens+ not ready");
  Put("Inventory", 2, "onion");
  EXPECT_EQ(costs(), "Carrot+ Greens+ ready");
  Tap("Craft");
  Settle();
  // Carrots and onion are spent, the soup takes the first free cell, and the knife is untouched.
  EXPECT_EQ(Carried(), "0:soup 5:knife");
  EXPECT_FALSE(view.IsVisible());
}

TEST_F(Crafting, AViewOutsideAnyDisplaySaysSo) {
  Begin("- {name: Stray, CraftInfoPanel: {}}");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("Warning: Missing PlayerUI script as parent of Stray"));
}

// Adds a way to press keys in turn and read where the cursor ends up.
class Gamepad : public InterfaceTest {
 protected:
  // Where the cursor is afterwards: "Inventory 2", or "none".
  std::string After(std::initializer_list<Key> keys) {
    // The pause lets each press take effect before the next one.
    for (Key key : keys) TapKey(key), Wait(0.15f);
    const UISlotPanel* panel = UISlotPanel::GetFocusedPanel();
    return panel ? fmt::format("{} {}", panel->Owner().name, panel->selection_index) : "none";
  }
};

using enum Key;

TEST_F(Gamepad, TheCursorStepsFollowsLinksAndLeavesAtAnEdge) {
  Begin();
  EXPECT_EQ(After({Down}), "none") << "Only in gamepad mode";
  UseGamepad();
  EXPECT_EQ(After({Down, Right, Right}), "Inventory 2");
  EXPECT_TRUE(Cell("Inventory", 2).highlight->Enabled());
  // From cell 2 the first two presses reach cell 0, and the third leaves the panel.
  EXPECT_EQ(After({Left, Left, Left}), "none");
  EXPECT_EQ(After({Right, Down, Down}), "Equipment 30");
  EXPECT_EQ(After({Left}), "none") << "The link leads into the bag, which is hidden";
  EXPECT_EQ(After({Right, Down, Down}), "Inventory 14");
  EXPECT_EQ(After({LeftShift}), "none");

  Open("Chest");
  EXPECT_EQ(After({Up, Right, Down}), "Storage 7");
  // Backspace closes the container as well as dropping the cursor.
  EXPECT_EQ(After({Backspace}), "none");
  EXPECT_FALSE(IsOpen("Storage"));
}

TEST_F(Gamepad, HiddenSlotsArePassedOverAndNoMoveGoesRoundInCircles) {
  Begin(R"(
- {name: Row, UISlotPanel: {slots: [A, B, C, D], slots_per_row: 0}, children: [{UISlot: {}, copies: [{name: A}, {name: B}, {name: C}, {name: D}]}]}
- {name: Shut, UISlotPanel: {slots: [Loop]}, children: [{name: Loop, UISlot: {top: Loop}}]})");
  UISlotPanel& row = Get<UISlotPanel>("Row");
  UseGamepad();
  row.Show();
  row.Focus();
  Get<UISlot>("B").Hide();
  Get<UISlot>("D").Hide();
  // Loop sits in a panel that is not shown and links upwards to itself, so a search that kept
  // following links past hidden slots would never end.
  Get<UISlot>("C").top = &Get<UISlot>("Loop");
  // B is skipped on the way from A to C. The next press finds only the hidden D, and Up finds only
  // Loop, so the cursor stays at 2.
  EXPECT_EQ(After({Right}), "Row 2");
  EXPECT_EQ(After({Right, Up}), "Row 2");

  // Puts the cursor on the hidden B by hand, where a vertical press has to leave it.
  row.selection_index = 1;
  KeyControlsUI::Get()->Navigate({0, -1});
  EXPECT_EQ(row.selection_index, 1);
  EXPECT_EQ(After({Tab}), "none") << "The cursor was left on a hidden slot";
}

TEST_F(Gamepad, AHiddenSlotsLinkCarriesTheCursorOutOfAPanelThatLetsGoAtItsEdge) {
  Begin(R"(
- {name: Row, UISlotPanel: {slots: [A, B], unfocus_when_out: true}, children: [{UISlot: {}, copies: [{name: A}, {name: B}]}]}
- {name: Beside, UISlotPanel: {slots: [X, Y]}, children: [{UISlot: {}, copies: [{name: X}, {name: Y}]}]})");
  UseGamepad();
  Get<UISlotPanel>("Row").Show();
  Get<UISlotPanel>("Beside").Show();
  Get<UISlotPanel>("Row").Focus();
  Get<UISlot>("B").Hide();
  // The hidden B is passed over, but its link still counts and leads to Y, index 1 in the other
  // panel. Without it the press would run off the end of Row, which lets go of the cursor there.
  Get<UISlot>("B").right = &Get<UISlot>("Y");
  EXPECT_EQ(After({Right}), "Beside 1");
  EXPECT_EQ(After({Right}), "Beside 1") << "Beside keeps the cursor at its edge";
}

TEST_F(Gamepad, AnItemsMenuBorrowsTheFocusAndTheReaderClosesOnTheNextPress) {
  Begin();
  Put("Inventory", 1, "note");
  UseGamepad();
  // RightShift opens the menu of the item under the cursor and moves the focus into it. Choosing
  // its entry gives the focus back to cell 1 while the text is shown.
  EXPECT_EQ(After({Down, Right, RightShift}), "ItemMenu 0");
  EXPECT_EQ(After({Return}), "Inventory 1");
  EXPECT_TRUE(Sees("Dear Pipkin"));
  Settle();
  After({Return});
  EXPECT_FALSE(IsOpen("TextReader"));
}

TEST_F(Gamepad, CraftingFollowsTheCursorAndCopesWithAnEmptyColumn) {
  Begin(
      "- {name: Bench, position: [9, 0, 0], Selectable: {}, CraftStation: {craft_groups: "
      "[world/Groups/secrets]}}");
  UseGamepad();
  EXPECT_EQ(After({C, Down}), "Categories 1");
  // Moving the cursor is enough to change the category, with no press to confirm it.
  EXPECT_EQ(CraftSubPanel::Get()->GetCurrentCategory()->title, "Meals");
  EXPECT_EQ(After({Up, Return, Right}), "Recipes 1");
  EXPECT_EQ(CraftInfoPanel::Get()->GetData()->id, "awl");
  // The awl costs nothing, so Return makes it at once, and Backspace steps back to the categories.
  EXPECT_EQ(After({Return, Backspace}), "Categories 0");
  EXPECT_EQ(Carried(), "0:awl");

  // The bench offers only secrets, where nothing can be crafted. The column becomes empty under
  // the cursor, and its index has to stay at 0.
  Named("Bench").SetPosition({1, 0, 1});
  Settle();
  EXPECT_EQ(CraftPanel::Get()->CountActiveSlots(), 0);
  EXPECT_EQ(CraftPanel::Get()->selection_index, 0);
}

TEST_F(Gamepad, AMenuRunsFromTopToBottomAndOpensOnItsStartingButton) {
  // The buttons are written as Low, High, Middle but stand at heights -100, 100 and 0. Keys must
  // follow the heights.
  Begin(R"(
- Canvas: {}
  children:
    - template: world/ui/menu_button
      MenuButton: {group: test}
      copies:
        - {name: Low, UiRect: {at: [0, -100]}}
        - {name: High, UiRect: {at: [0, 100]}}
        - {name: Middle, MenuButton: {starting: true}})");
  UseGamepad();
  RunFrames();
  EXPECT_TRUE(Shows("Middle/menu_arrow"));
  After({Up});
  EXPECT_TRUE(Shows("High/menu_arrow"));
  After({Down, Down});
  EXPECT_TRUE(Shows("Low/menu_arrow"));
}

TEST_F(Gamepad, ThePauseMenusArrowStopsAtBothEndsAndStartsAfresh) {
  Begin();
  UseGamepad();
  // Joins the names of all pause buttons whose arrow is on, so two arrows at once would show up as
  // a wrong name.
  const auto pointed_at = [&](std::initializer_list<Key> keys) {
    After(keys);
    std::string names;
    for (const MenuButton* button : MenuButton::GetGroup("pause")) {
      if (button->Owner().Child("menu_arrow")->Active()) names += button->Owner().name;
    }
    return names;
  };
  // Up at the first button has nowhere to go, and the arrow does not wrap round to the last.
  EXPECT_EQ(pointed_at({Escape, Up}), "Resume");
  EXPECT_EQ(pointed_at({Down, Down, Return}), "Sound");
  EXPECT_EQ(Saved().master_volume, 0.0f);
  EXPECT_EQ(pointed_at({Down, Down, Down, Down}), "Exit");
  EXPECT_EQ(After({Escape}), "none");
  // The arrow was on Exit when the menu closed, but reopening puts it back on the first button.
  EXPECT_EQ(pointed_at({Escape}), "Resume");
}

}  // namespace
}  // namespace pipkin::Thornmere
