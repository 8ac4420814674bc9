/*
 * Checks when adverts are requested, shown and rewarded, and that the game reaches the right scene
 * whatever an advert does. Adverts::Script sets how the pretended adverts behave, the manager is
 * launched or called, and the tests read its state, the log and the active scene. Launch waits a
 * second so that the requests made on start have been answered. Where an outcome concerns those
 * first requests, it must be scripted before Launch; where it concerns just the showing, it may
 * follow.
 */
#include "app/ads/mobile_ads_manager.h"
#include "app/shell/player_prefs_key.h"
#include "platform/assets/assets.h"
#include "platform/scene/clock.h"
#include "support/play_through.h"

namespace pipkin {
namespace {

class AdvertManager : public testing::Test {
 protected:
  AdvertManager() {
    RegisterGameClasses();
    // The next scene brings a manager of its own, so arriving there also tries what happens to a
    // second one.
    Assets::Supply("scenes/Next.yaml", "children: [{MobileAdsManager: }]");
  }
  MobileAdsManager& Launch() {
    play.LoadScene("children: [{MobileAdsManager: }]");
    play.Wait(1.0f);
    return *MobileAdsManager::Instance;
  }
  int Logged(std::string_view line) const {
    return static_cast<int>(std::ranges::count(play.LogLines(), line));
  }

  PlayThrough play;
};

TEST_F(AdvertManager, RequestsNothingOnTheFreeDays) {
  // The free days run from 18 to 22 February 2022, both included. The 17th and the 23rd lie just
  // outside, and a date in 2023 shows that the year counts too.
  const std::pair<Clock::Date, bool> days[] = {{{2022, 2, 17}, true},
                                               {{2022, 2, 18}, false},
                                               {{2022, 2, 22}, false},
                                               {{2022, 2, 23}, true},
                                               {{2023, 2, 20}, true}};
  for (const auto& [date, allowed] : days) {
    play.Relaunch();
    Clock::PretendDate(date);
    const MobileAdsManager& adverts = Launch();
    EXPECT_EQ(adverts.IsInterstitialReady(), allowed) << date.day;
    EXPECT_EQ(adverts.IsVideoReady(), allowed) << date.day;
    // The audience must be marked as children on the free days as well, not just when something is
    // requested.
    EXPECT_TRUE(Adverts::History().audience.child_directed);
  }
}

TEST_F(AdvertManager, TheNextSceneIsLoadedOnceWhateverBecomesOfTheAdvert) {
  const Adverts::Outcomes outcomes[] = {{.closes_itself = true},
                                        {.shows = false},
                                        {.adverts_load = false, .closes_itself = true},
                                        {.adverts_load = false, .videos_load = false}};
  for (const Adverts::Outcomes& outcome : outcomes) {
    play.Relaunch();
    Assets::Supply("scenes/Next.yaml", "children: [{MobileAdsManager: }]");
    Adverts::Script() = outcome;
    MobileAdsManager& adverts = Launch();
    adverts.ShowInterstitialAds("Next");
    play.WaitForScene("Next");
    play.Wait(1.0f);
    // The manager from the first scene must live on, and the one that came with Next must be gone.
    EXPECT_THAT(Scenes::FindAll<MobileAdsManager>(), testing::ElementsAre(&adverts));

    play.LoadScene("children: []");
    // A video is now shown from an empty scene with no destination. If the earlier "Next" were
    // still remembered, its end would load that scene a second time.
    adverts.ShowNonRewardedVideoAd();
    play.Wait(2.0f);
    EXPECT_NE(Scenes::ActiveName(), "Next");
  }
}

TEST_F(AdvertManager, AVideoThatFailsToShowLeadsNowhereThenOrLater) {
  MobileAdsManager& adverts = Launch();
  Adverts::Script() = {.shows = false};
  adverts.ShowSpecialVideo("Next");
  play.Wait(1.0f);
  EXPECT_TRUE(adverts.IsVideoReady()) << "it is loaded again";
  Adverts::Script() = {.closes_itself = true};
  adverts.ShowNonRewardedVideoAd();
  play.Wait(2.0f);
  // The first video failed to show and must not count as ended, so one line is logged for two
  // attempts. The destination given to the failed one must be forgotten as well.
  EXPECT_EQ(Logged("Video ended: [Completed] video"), 1);
  EXPECT_NE(Scenes::ActiveName(), "Next");
}

TEST_F(AdvertManager, TheLoadingSceneGoesOnWithoutItsAdvert) {
  for (const Adverts::Outcomes& outcome : {Adverts::Outcomes{.shows = false}, {.adverts_load = false}}) {
    play.Relaunch();
    // The script is set before the launch, so that it also governs the adverts requested on start.
    Adverts::Script() = outcome;
    Launch();
    *PlayerPrefsKey::BeforeScene = "PuzzleMenu";
    Scenes::Load("LoadingSceneBack");
    play.Wait(1.5f);
    EXPECT_EQ(Scenes::ActiveName(), "PuzzleMenu");
  }
}

TEST_F(AdvertManager, AnOutstandingRequestBlocksOthersForTenMinutes) {
  MobileAdsManager& adverts = Launch();
  // With the loaded advert thrown away, showing finds a request still under way and just logs that
  // it is loading.
  adverts.DestroyInterstitial();
  adverts.ShowInterstitial();
  EXPECT_EQ(Logged("Interstitial Is Loading"), 1);
  // Six seconds at a scale of 100 make 600, the ten minutes after which a request no longer blocks
  // a new one.
  Clock::SetScale(100.0f);
  play.Wait(6.0f);
  adverts.ShowInterstitial();
  EXPECT_EQ(Logged("RequestInterstitial"), 2);
}

TEST_F(AdvertManager, OnlyAnAdvertWatchedToItsEndIsRewarded) {
  MobileAdsManager& adverts = Launch();
  std::vector<bool> rewards;
  // The flag is read at the moment of closing, which is when listeners rely on it. Running the
  // unwatched advert second shows that the earlier reward doesn't carry over.
  adverts.RewardAdClosed.Join(nullptr, [&] { rewards.push_back(adverts.IsRewardFinished); });
  for (const bool watched : {true, false}) {
    Adverts::Script() = {.watched_to_end = watched, .closes_itself = true};
    adverts.ShowRewardedAd();
    play.Wait(2.0f);
  }
  EXPECT_EQ(rewards, (std::vector{true, false}));
}

TEST_F(AdvertManager, ABannerHiddenBeforeItArrivesStaysHidden) {
  MobileAdsManager& adverts = Launch();
  adverts.DestroyBanner();
  adverts.ShowBannerAds(ScreenAnchor::LowerCenter);
  adverts.HideBannerAds();
  // All three calls come before any banner has arrived. The hiding must therefore be remembered
  // for the lower one, and must not hold back the upper one asked for after it.
  adverts.ShowBannerAds(ScreenAnchor::UpperCenter);
  play.Wait(1.0f);
  EXPECT_FALSE(Adverts::BannerShowing(BannerAdvert::Edge::Bottom));
  EXPECT_TRUE(Adverts::BannerShowing(BannerAdvert::Edge::Top));
}

TEST_F(AdvertManager, TheLoadingSceneWaitsForItsBarAndItsAdvertAndReturnsToTheLastHome) {
  Launch();
  *PlayerPrefsKey::BeforeScene = "Next";
  Scenes::Load("LoadingSceneBack");
  play.Wait(0.4f);
  play.Screenshot("home/loading");
  EXPECT_FALSE(Adverts::Covering());
  play.Wait(3.0f);
  // The bar has had 3.4 s by now, so it is the open advert that holds the scene back until it is
  // closed.
  EXPECT_EQ(Scenes::ActiveName(), "LoadingSceneBack");
  play.CloseAdvert();
  play.Wait(0.2f);
  EXPECT_EQ(Scenes::ActiveName(), "Next");
  play.Relaunch();
  // The stored scene was "Next", but a new launch starts over from the first home.
  EXPECT_EQ(*PlayerPrefsKey::BeforeScene, "MainScene");
}

}  // namespace
}  // namespace pipkin
