/*
 * Checks what panels and slots do by themselves: fading, telling gestures apart, pausing, the
 * black screen during a load, and the layout of the whole interface. Most tests use the shared
 * world, while one enters a bare canvas to see that panels manage without their usual partners.
 * Time is counted in frames or fractions of a second where a fade is watched, so the waits are
 * part of what is tested.
 */
#include "world/core/the_game.h"
#include "world/ui/interface_test.h"
#include "world/ui/pause_panel.h"
#include "world/ui/the_ui.h"

namespace pipkin::Thornmere {
namespace {

using Panels = InterfaceTest;

TEST_F(Panels, FadeAndThenSwitchThemselvesOff) {
  Begin("- {name: Fading, UiGroup: {}, UIPanel: {}}\n- {name: Bare, UIPanel: {}}");
  UIPanel& panel = Get<UIPanel>("Fading");
  int shows = 0;
  panel.onShow.Join(nullptr, [&] { ++shows; });
  EXPECT_FALSE(panel.Owner().Active());

  // Asking twice must announce the panel only once.
  panel.SetVisible(true);
  panel.SetVisible(true);
  RunFrames(9);
  EXPECT_EQ(shows, 1);
  EXPECT_NEAR(panel.GetAlpha(), 0.8f, 0.01f);
  EXPECT_FALSE(panel.IsFullyVisible());
  // The fade out starts from 0.8. After five frames it is still under way, so the object must stay
  // active, and after ten it has switched itself off.
  panel.Toggle();
  RunFrames(5);
  EXPECT_TRUE(panel.Owner().Active());
  RunFrames(5);
  EXPECT_FALSE(panel.Owner().Active());

  // At this speed Show takes full effect at once, before any frame has run.
  panel.display_speed = 0.005f;
  panel.Show();
  EXPECT_TRUE(panel.IsFullyVisible());
  // This panel has no UiGroup to fade, and must still stay on once shown.
  Get<UIPanel>("Bare").Show();
  RunFrames();
  EXPECT_TRUE(Named("Bare").Active());
}

TEST_F(Panels, ASlotTellsClicksLongPressesAndDragsApart) {
  Begin();
  ItemSlotPanel& bar = Get<ItemSlotPanel>("Inventory");
  std::string heard;
  // Makes a listener for events with one slot or with two: their indices are joined, so a drop
  // from cell 5 on cell 7 is heard as "to57 ".
  const auto note = [&](const char* what) {
    return [&heard, what](auto&... slots) { heard += what + (std::to_string(slots.index) + ...) + " "; };
  };
  bar.onClickSlot.Join(nullptr, note("click"));
  bar.onDoubleClickSlot.Join(nullptr, note("double"));
  bar.onRightClickSlot.Join(nullptr, note("right"));
  bar.onLongClickSlot.Join(nullptr, note("long"));
  bar.onDragStart.Join(nullptr, note("start"));
  bar.onDragEnd.Join(nullptr, note("end"));
  bar.onDragTo.Join(nullptr, note("to"));
  bar.onPressAccept.Join(nullptr, note("accept"));
  const Vec2 cell = PointOn(Cell("Inventory", 5).Owner());
  const Vec2 other = PointOn(Cell("Inventory", 7).Owner());
  const auto right_click = [&] {
    for (bool down : {true, false}) Do(MouseButtonEvent{MouseButton::Right, down});
  };

  // A third quick tap starts afresh instead of making another double. The click is heard even when
  // a long press or a drag follows, and moving after a long press starts no drag. A drop 45 above
  // the middle of cell 7 still reaches it, while one 55 above does not. Returning to the own cell
  // drops on nothing, and losing the window's focus ends the drag without an event. Digit0 stands
  // for the tenth cell, index 9.
  const std::pair<std::function<void()>, std::string> gestures[] = {
      {[&] { Tap(cell), Tap(cell), Tap(cell); }, "click5 double5 click5 "},
      {[&] { Tap(cell), Settle(), Tap(cell); }, "click5 click5 "},
      {right_click, "right5 "},
      {[&] { Press(cell), Wait(0.6f), MoveTo(other, 0.1f), Lift(); }, "click5 long5 "},
      {[&] { Drag(cell, other + Vec2(0, 45)); }, "click5 start5 end5 to57 "},
      {[&] { Drag(cell, other + Vec2(0, 55)); }, "click5 start5 end5 "},
      {[&] { Press(cell), MoveTo(other), MoveTo(cell), Lift(); }, "click5 start5 end5 "},
      {[&] { Press(cell), MoveTo(other), Do(FocusLostEvent{}); }, "click5 start5 "},
      {[&] { TapKey(Key::Digit3), TapKey(Key::Digit0); }, "accept2 accept9 "},
  };
  for (const auto& [gesture, events] : gestures) {
    gesture();
    Settle();
    // The exchange also empties the record for the next gesture.
    EXPECT_EQ(std::exchange(heard, ""), events);
    EXPECT_EQ(UISlot::GetDrag(), nullptr) << events;
  }
}

TEST_F(Panels, OnlyThePlayersOwnPauseShowsThePanel) {
  Begin();
  TheGame& game = *TheGame::Get();
  // Pauses the game without the player's doing, and the button must then not bring up the panel.
  game.PauseScripts();
  Tap("PauseButton");
  Settle();
  EXPECT_TRUE(game.IsPaused());
  EXPECT_FALSE(IsOpen("PausePanel"));

  game.UnpauseScripts();
  TapKey(Key::Escape);
  Settle();
  EXPECT_TRUE(TheUI::Get()->IsBlockingPanelOpened());
  // The button turns the volume to 0 or to 1. A low 0.1 counts as off and goes to 1, while 0.5
  // counts as on and goes to 0.
  for (const auto& [before, after] : {std::pair(0.1f, 1.0f), std::pair(0.5f, 0.0f)}) {
    Saved().master_volume = before;
    Tap("Sound");
    EXPECT_EQ(Saved().master_volume, after);
  }
  Tap("Resume");
  EXPECT_FALSE(game.IsPaused());
}

TEST_F(Panels, UnpausingBehindTheBlackScreenDoesNotStopALoad) {
  Begin();
  Put("Inventory", 0, "wood");
  TapKey(Key::Escape);
  Settle();
  Tap("Load");
  // Ends the pause while the screen is still turning black. The load already begun has to go on
  // regardless.
  TapKey(Key::Escape);
  Wait(0.8f);
  EXPECT_TRUE(BlackPanel::Get()->IsFullyVisible());
  Wait(0.8f);
  EXPECT_FALSE(Shows("BlackPanel"));
  // The wood was put in after the start and never saved, so its absence shows that the load took
  // place.
  EXPECT_EQ(Carried(), "") << "Nothing was saved, so this is a new game";
}

TEST_F(Panels, TheDisplayCanBePutAwayAndTheBlackScreenForgetsItsCaption) {
  Begin();
  PlayerUI::HideUI();
  BlackPanel::Get()->ShowText("Sailing", true);
  Settle();
  // The caption must be the only text left, so the whole display is gone.
  EXPECT_THAT(Texts(), testing::ElementsAre("Sailing"));

  BlackPanel::Get()->Hide();
  PlayerUI::ShowUI();
  RunFrames(2);
  EXPECT_TRUE(PlayerUI::IsUIVisible() && Sees("Health"));
  // The panel may still be fading after two frames, but its caption must not be seen any more.
  EXPECT_FALSE(Sees("Sailing"));
}

TEST_F(Panels, WorkWithoutTheMenusReadersAndDisplayThatTheyUsuallyHave) {
  // Enters a scene directly, without the player's display, item menu or recipe view. The shelf's
  // third slot is null, and it names its own inventory instead of getting one from a container.
  Enter(R"(
- Canvas: {}
  KeyControlsUI: {default_down: Shelf}
  children:
    - {name: Stick, UiRect: {}, UiGroup: {}, JoystickMobile: {}, AttributeBar: {}}
    - {name: Column, CraftPanel: {}}
    - name: Shelf
      ItemSlotPanel: {slots: [A, B, ~], inventory_type: Storage, inventory_uid: shelf}
      children: [{ItemSlot: {}, copies: [{name: A}, {name: B}]}])");
  Get<UIPanel>("Shelf").Show();
  Get<UIPanel>("Column").Show();
  Put("Shelf", 0, "berry", 2);
  Get<UIPanel>("Column").Hide();
  UseGamepad();
  using enum Key;
  // RightShift asks for an item menu that does not exist here. The keys after it must still work,
  // and in the end the whole stack has moved from slot 0 to slot 1.
  for (Key key : {Down, RightShift, Return, Return, Right, Return, Backspace}) TapKey(key), Settle();
  EXPECT_EQ(Contents("shelf"), "1:berry*2");
}

TEST_F(Panels, NothingOverlapsOrLeavesTheScreenWithEverythingOpen) {
  const std::vector<std::string> always = {"Attributes",       "Clock",         "Gold",      "PauseButton",
                                           "CraftButton",      "Inventory",     "Equipment", "Bag",
                                           "Categories/Sheet", "Recipes/Sheet", "Recipe"};
  Begin();
  // The bag is worn so that its panel is open too, and the berries give the last check an item to
  // open a menu for.
  Put("Equipment", 50, "bag");
  Put("Inventory", 14, "berry", 2);
  Tap("CraftButton");
  Settle();
  TapText("Tools");
  // The part before the slash names an object, and the rest is a path below it. What is asked for
  // must be visible, since its rectangle is taken without a fallback.
  const auto box = [&](const std::string& path) {
    const size_t slash = path.find('/');
    SceneObject& top = Named(path.substr(0, slash));
    return Ui::VisibleRect(slash == path.npos ? top : *top.Child(path.substr(slash + 1))).value();
  };
  const auto on_screen = [](const Rect& rect) {
    // Half a pixel of leeway on each side absorbs rounding.
    const Rect screen = Rect::Between(Vec2(-0.5f), Vec2(Screen::Size()) + 0.5f);
    return screen.Contains(rect.Min()) && screen.Contains(rect.Max());
  };

  // One small, squarer screen and one large, wide one, so that the layout is tried at both
  // proportions.
  for (const Int2& size : {Int2(800, 480), Int2(2340, 1080)}) {
    Screen::Resize(size);
    Settle();
    ASSERT_EQ(Screen::Size(), size);
    Tap(Get<UISlotPanel>("Recipes").GetSlot(2)->Owner());
    for (const auto& [container, middle] : {std::pair("Chest", "Storage"), std::pair("Pot", "Mixing")}) {
      Open(container);
      EXPECT_NE(IsOpen("Storage"), IsOpen("Mixing")) << "They share a place";
      std::vector<std::string> shown = always;
      shown.insert(shown.end(), {middle, middle + std::string("/Close")});
      for (const std::string& one : shown) {
        EXPECT_TRUE(on_screen(box(one))) << one;
        for (const std::string& other : shown) {
          // The container's panel and its close button may overlap, as one belongs to the other.
          // Any other two must keep clear of each other.
          const bool together = one == other || (one.starts_with(middle) && other.starts_with(middle));
          EXPECT_TRUE(together || !box(one).Overlaps(box(other))) << one << " and " << other;
        }
      }
      // The name carries panel and width, for example "interface/layout_Storage_800", so the four
      // pictures do not overwrite one another.
      Screenshot(fmt::format("interface/layout_{}_{}", middle, size.x));
    }
    Hold(PointOn(Cell("Inventory", 14).Owner()), 0.9f);
    EXPECT_TRUE(on_screen(box("ItemMenu/Sheet")));
    PlayerUI::Get()->CancelSelection();
  }
}

}  // namespace
}  // namespace pipkin::Thornmere
