/*
 * Checks small parts shared by the scenes: the fade, the delayed hiding, the layout around a
 * notch, the offers of more, and the coins. The first three load a tiny scene written in the test
 * and let frames pass, while the last two set stored values and call PlayerPrefsKey directly.
 * Values that a scene depends on, such as SafeArea, are stored before it is loaded.
 */
#include "app/shell/fade_in.h"
#include "app/shell/player_prefs_key.h"
#include "support/play_through.h"

namespace pipkin {
namespace {

class Shell : public testing::Test {
 protected:
  Shell() { RegisterGameClasses(); }

  PlayThrough play;
};

TEST_F(Shell, TheFadeOpensASceneAndThenServesAgain) {
  play.LoadScene(
      "children: [{FadeIn: {AutoDestroy: false}}, {FadeIn: {AutoDestroy: false, BaseColor: red}}]");
  const auto opacity_after = [&](float seconds) {
    play.Wait(seconds);
    return FadeIn::Instance->t;
  };
  EXPECT_EQ(play.Look().At(9, 9), Pixel::From(FadeIn::Instance->BaseColor));
  EXPECT_EQ(Scenes::FindAll<FadeIn>().size(), 1u);
  EXPECT_EQ(opacity_after(0.6f), 0.0f);
  // With true, the fade closes in 0.5 s and then opens again by itself; with false, it stays
  // closed at 1.
  FadeIn::Instance->StartFadeIn(0.5f, true);
  EXPECT_NEAR(opacity_after(0.5f), 1.0f, 0.05f);
  EXPECT_EQ(opacity_after(0.6f), 0.0f);
  FadeIn::Instance->StartFadeIn(1.5f, false);
  EXPECT_EQ(opacity_after(3.0f), 1.0f);
}

TEST_F(Shell, ShowingAgainDoesNotPutOffTheHiding) {
  play.LoadScene("children: [{name: Note, DelayHide: }]");
  play.Wait(2.0f);
  play.Named("Note").SetActive(false);
  play.Named("Note").SetActive(true);
  // This is 3.1 s after the load but 1.1 s after the second showing. The note must be gone by now,
  // so the delay runs on from the first.
  play.Wait(1.1f);
  EXPECT_FALSE(play.Named("Note").Active());
}

TEST_F(Shell, ContainersKeepClearOfTheNotch) {
  // The short side measures 480 units, so 1080 pixels give 2.25 to a unit. The 90 pixels missing
  // from the safe height of 2250 are 40 units, which brings the top from 520 down to 480. On its
  // side, the same 40 move the left edge from -520 to -480.
  const std::tuple<Int2, const char*, Vec2> cases[] = {
      {{1080, 2340}, "UIPosition: {PlainContainer: .}", {0, 480}},
      {{1080, 2340}, "UIPosition: *anchored, UiRect: {anchor: left}", {-240, 480}},
      {{1080, 2340}, "UIPosition: *anchored, UiRect: {anchor: bottom_right}", {240, -520}},
      {{2340, 1080}, "UIPosition: *anchored, UiRect: {anchor: top_left}", {-480, 240}},
      {{2340, 1080}, "UIPosition: *anchored, UiRect: {anchor: bottom}", {40, -240}},
  };
  *PlayerPrefsKey::SafeArea = {0, 0, 1080, 2250};
  for (const auto& [screen, components, place] : cases) {
    Screen::Resize(screen);
    play.RunFrames();
    play.LoadScene(fmt::format(
        "_a: &anchored {{CurrentUIType: Anchored, AnchoredContainer: .}}\nchildren: [{{name: Box, {}}}]",
        components));
    play.RunFrames(2);
    EXPECT_LT(Distance(Vec2(play.Named("Box").LocalPosition()), place), 0.01f) << components;
  }
}

TEST_F(Shell, EachOfferOfMoreNeedsMoreChangesThanTheLast) {
  // After two offers, five changes are too few and six are enough.
  for (const auto& [shown, changes, allowed] : {std::tuple{0, 0, true}, {2, 5, false}, {2, 6, true}}) {
    *PlayerPrefsKey::changeMoreShowAdsNumber = shown;
    *PlayerPrefsKey::changeMoreNumber = changes;
    EXPECT_EQ(PlayerPrefsKey::CanShowMore(), allowed) << changes;
  }
}

TEST_F(Shell, CoinsStayWithinRange) {
  PlayerPrefsKey::AddGameCoins(std::numeric_limits<int>::max());
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), std::numeric_limits<int>::max());
  // Without the stored key, the balance is back at its starting value; taking 100 away must stop
  // at zero.
  Preferences::Remove("GameCoins");
  PlayerPrefsKey::AddGameCoins(-100);
  EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 0);
}

}  // namespace
}  // namespace pipkin
