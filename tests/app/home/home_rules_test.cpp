/*
 * Checks the rules of the home scenes: which friend or animal comes next, which store links open,
 * where buttons and banners lie in windows of several shapes, and how hour and weather are chosen.
 * Most tests start a shipped scene through the fixture, write preferences or find a panel, and
 * then tap or call it as a player would cause it to be called. Preferences that decide how a scene
 * opens are set before it starts. Links are not followed but collected by Sharing, so a test can
 * compare the list or demand that it is empty.
 */
#include <climits>
#include <set>

#include "app/home/animal_choice.h"
#include "app/home/at_home.h"
#include "app/home/friends.h"
#include "app/home/ui_weather.h"
#include "platform/render/texture.h"
#include "platform/services/adverts.h"
#include "platform/services/sharing.h"
#include "platform/sky/sky.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "platform/ui/interface.h"

namespace pipkin {
namespace {

using HomeRules = AtHomeWithoutFur;

TEST_F(HomeRules, FriendsComeInTurnPassingOverOurOwn) {
  struct Case {
    int own, last, next;
  };
  play.Start("MainScene");
  auto& friends = *Scenes::Find<UINewFriends>();
  // The next friend is the one after the last, wrapping from 4 to 0 and stepping over our own.
  // With own 0 and last 4, the wrap lands on 0, which is our own, so 1 is shown. A stored -7 or
  // INT_MAX is no valid place in the list and must neither index outside it nor overflow when one
  // is added.
  for (const Case& each :
       {Case{3, 2, 4}, Case{0, 4, 1}, Case{2, 4, 0}, Case{4, 3, 0}, Case{0, -7, 1}, Case{0, INT_MAX, 1}}) {
    friends.HideFriends();
    Preferences::SetInt("NewFriend", each.last);
    friends.ShowNewFriend(each.own);
    EXPECT_EQ(Preferences::Int("NewFriend"), each.next) << each.last;
    EXPECT_TRUE(friends.AnimalList[each.next]->Active());
  }
}

TEST_F(HomeRules, BadNamesAndShortListsOpenAndShowNothing) {
  OpenShop();
  play.Start("MainScene");
  auto& friends = *Scenes::Find<UINewFriends>();
  // Each name lacks a plain number within the list after "Friend_": it is missing, too large,
  // negative, or followed by something else.
  for (const char* name :
       {"", "Friend", "Friend_", "Friend_x", "Friend_99", "Friend_-1", "Friend_1_2", "Friend_1x"}) {
    friends.CurrentName = name;
    friends.DownLoad();
  }
  // The list is now shorter than the number of friends the rotation counts on, so showing one must
  // cope with a place that isn't there.
  friends.AnimalList.resize(1);
  friends.ShowFriends();
  EXPECT_FALSE(friends.AnimalList[0]->Active());

  auto& browser = *Scenes::Find<UIMore>(Search::AlsoInactive);
  browser.AnimalList.clear();
  browser.Owner().SetActive(true);
  // The index is set after activation, so that whatever the panel chooses on opening cannot
  // replace it.
  browser.CurrentIndex = 99;
  browser.OpenUrl();
  EXPECT_THAT(Sharing::OpenedLinks(), testing::IsEmpty());
}

TEST_F(HomeRules, ABuildWithoutAStoreOpensNothingAndSaysSo) {
  Arrive();
  Switch("TopBar/More");
  play.Tap("MorePanel/Store");
  EXPECT_TRUE(play.Sees("Nothing to open"));
  Switch("MorePanel/Close");
  play.Wait(4.0f);
  EXPECT_FALSE(play.Sees("Nothing to open"));
  TapInMenu("Entries/Rate");
  play.Tap("RatePanel/Store");
  EXPECT_TRUE(play.Sees("Nothing to open"));
  EXPECT_THAT(Sharing::OpenedLinks(), testing::IsEmpty());
  // Two attempts were made, one from the browser and one from the rating panel, and each logs its
  // own line.
  EXPECT_EQ(std::ranges::count(play.LogLines(), "This build has no such link to open"), 2);
}

TEST_F(HomeRules, ASisterGameBrowsesPastItsOwnAnimal) {
  OpenShop("Minty");
  Arrive();
  Switch("TopBar/More");
  // Minty is entry 4 of the five. From entry 0, Previous would wrap to 4 and must go on to 3; Next
  // from there must pass 4 again and reach 0.
  for (const char* step : {"Previous", "Next"}) {
    play.Tap(step);
    play.Tap("MorePanel/Store");
  }
  EXPECT_THAT(Sharing::OpenedLinks(), testing::ElementsAre("https://shop.test/3", "https://shop.test/0"));
}

TEST_F(HomeRules, TheTopButtonsKeepToTheTopOfAWindowOfAnyShape) {
  for (const Int2& size : {Int2(480, 1040), Int2(600, 800), Int2(1280, 720)}) {
    Screen::Resize(size);
    play.RunFrames();
    play.Start("MainScene");
    play.RunFrames();
    // The interface is laid out for 480x800 and scaled by the tighter side. At 1280x720 the unit
    // is min(2.67, 0.9) = 0.9, so Menu is expected 37.8 pixels below the top edge.
    const float unit = std::min(size.x / 480.0f, size.y / 800.0f);
    EXPECT_NEAR(play.PointOn("TopBar/Menu").y, size.y - 42.0f * unit, 1.0f) << size.x;
    Switch("Walk");
    EXPECT_LT(Distance(play.PointOn("Talk"), Vec2(size.x / 2.0f - 190.0f * unit, size.y - 96.0f * unit)),
              1.0f)
        << size.x;
  }
}

// A banner takes as much of the interface in a wide window as in an upright one, so that it covers no button.
TEST_F(HomeRules, TheBannersLeaveTheButtonsClearInAWindowOfAnyShape) {
  // The banners are held here so that they last through every window size below.
  std::vector<std::shared_ptr<BannerAdvert>> banners;
  for (const auto edge : {BannerAdvert::Edge::Top, BannerAdvert::Edge::Bottom}) {
    banners.push_back(BannerAdvert::Create("banner", edge));
    banners.back()->Load();
  }
  // Just inside the edge of an element that is away from the middle of the screen.
  const auto clear = [&](std::string_view element, Vec2 edge, Int2 size) {
    const SceneObject* part = play.Named("Interface").Child(element);
    // A failed assertion leaves just this lambda, so the loops go on to the next element.
    ASSERT_TRUE(part) << element;
    const std::optional<Rect> rect = Ui::VisibleRect(*part);
    ASSERT_TRUE(rect) << element;
    // The last term moves the point one pixel inward. An edge of {0.5, 0} gives the middle of the
    // lower side, one pixel up; {0.5, 1} gives the middle of the upper side, one pixel down.
    const Vec2 point = rect->Min() + edge * rect->Size() + (Vec2(0.5f) - edge) * 2.0f;
    EXPECT_FALSE(Interface::Current().OverlayCovers(point)) << element << " at " << size.x << "x" << size.y;
  };
  for (const Int2& size : {Int2(480, 800), Int2(480, 1040), Int2(1280, 720), Int2(1200, 640)}) {
    Screen::Resize(size);
    play.RunFrames();
    play.Start("MainScene");
    play.Wait(0.5f);
    ASSERT_TRUE(Adverts::BannerShowing(BannerAdvert::Edge::Bottom) &&
                Adverts::BannerShowing(BannerAdvert::Edge::Top));
    play.Look();
    for (const char* label : {"Voice", "Walk", "Puzzle", "Runner", "World"})
      clear(fmt::format("TalkingPanel/Dock/{}/Label", label), {0.5f, 0.0f}, size);
    Switch("Walk");
    play.Look();
    for (const char* button : {"MovePanel/BackButton/Talk", "MovePanel/BackButton/More"})
      clear(button, {0.5f, 1.0f}, size);
  }
}

TEST_F(HomeRules, AStoredAnimalOutsideTheListIsTheFirst) {
  // The two scenes keep their choice under different keys but follow the same rule: 1 is the
  // second animal, while 2 and -1 fall outside the list and give the first.
  for (const auto& [scene, key] :
       {std::pair{"MainScene", "PlayerIndex"}, std::pair{"MainScene2", "CurrentPlayer"}}) {
    for (const auto& [stored, name] :
         {std::pair{1, "Mallow Pipkin"}, std::pair{2, "Pipkin"}, std::pair{-1, "Pipkin"}}) {
      Preferences::SetInt(key, stored);
      play.Start(scene);
      EXPECT_EQ(Animal().Root().name, name) << key << stored;
    }
  }
}

TEST_F(HomeRules, TheChoicePanelOffersAllButTheChosenAnimal) {
  RegisterGameClasses();
  Preferences::SetInt("PlayerIndex", 2);
  play.LoadScene(
      "children: [{name: A}, {name: B}, {name: C}, {name: Pick},"
      " {UISelect: {Players: [A, B, C], Button_Select: Pick}}]");
  play.RunFrames();
  const auto shown = [&] {
    std::string names;
    for (const char* name : {"A", "B", "C", "Pick"}) names += play.Named(name).Active() ? name : "";
    return names;
  };
  auto& panel = *Scenes::Find<UISelect>();
  // C is the stored choice, so it stands without the Pick button. Next wraps from C to A and
  // brings the button out, selecting A stores 0 and hides it, and Previous wraps back to C, which
  // can now be picked.
  EXPECT_EQ(shown(), "C");
  panel.ClickNext();
  EXPECT_EQ(shown(), "APick");
  panel.ClickSelect();
  EXPECT_EQ(shown(), "A");
  EXPECT_EQ(Preferences::Int("PlayerIndex", -1), 0);
  panel.ClickPrevious();
  EXPECT_EQ(shown(), "CPick");
}

TEST_F(HomeRules, EachHourBelongsToAPartOfTheDay) {
  play.Start("MainScene");
  auto& panel = *Scenes::Find<UIWeather>();
  panel.ShowTime();
  const std::pair<float, int> cases[] = {{5.9f, 3},  {6.0f, 0},  {10.9f, 0}, {11.0f, 1},
                                         {15.0f, 2}, {20.0f, 3}, {0.0f, 3}};
  for (const auto& [hour, part] : cases) {
    // The slider holds a share of the day, so six o'clock goes in as 0.25. The cases sit on both
    // sides of 6 and 11 because a part begins exactly on its hour.
    panel.sliderTime->SetValue(hour / 24.0f);
    EXPECT_TRUE(panel.TimeToggles[part]->IsOn()) << hour;
    EXPECT_EQ(panel.ImageBack->picture.Get(), panel.ImagerSet[part].Get()) << hour;
  }
  // The last case put the slider at 0, yet the sky stands at 0.24, a hundredth of 24 hours, so its
  // hour is kept off zero.
  EXPECT_FLOAT_EQ(Sky::Current()->hour, 0.24f);
}

TEST_F(HomeRules, CloudyIsAnyOfFourAndAnUnknownWeatherIsIgnored) {
  // Neither number is a known weather, so the sky stays at 0 and no button of the group is lit.
  for (int stored : {-3, 40}) {
    Preferences::SetInt("WeatherID", stored);
    play.Start("MainScene");
    play.Wait(1.2f);
    play.Tap("TopBar/Weather");
    EXPECT_EQ(Sky::Current()->weather, 0);
    EXPECT_EQ(Scenes::Find<UiToggleGroup>()->Chosen(), nullptr);
  }
  std::set<int> ids;
  // The draw is random, hence the many taps. If the four ids are equally likely, 30 taps miss one
  // of them about once in 1400 runs.
  for (int tap = 0; tap < 30; ++tap) {
    play.Tap("Cloudy");
    ids.insert(Preferences::Int("WeatherID"));
  }
  EXPECT_THAT(ids, testing::ElementsAre(1, 2, 3, 4));
  play.Tap("Auto");
  EXPECT_EQ(Preferences::Int("WeatherID"), 11);
  EXPECT_TRUE(Sky::Current()->automatic_weather);
}

}  // namespace
}  // namespace pipkin
