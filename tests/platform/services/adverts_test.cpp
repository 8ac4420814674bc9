/*
 * Plays the advert, video, banner and sharing services through their scripted outcomes and checks
 * what their users are told. Audience writes events of both kinds of advert into one string in the
 * same words, so one expected story serves for either service. Results arrive while frames run,
 * which is why the tests run frames between loading, showing and checking. The outcome script has
 * to be set before the load or show that it governs.
 */
#include "platform/services/adverts.h"

#include "platform/assets/assets.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/services/sharing.h"
#include "support/play_through.h"

namespace pipkin {
namespace {

using testing::ElementsAre;

struct Audience : Component, VideoAdvertListener {
  // Drops the advert in its own close event, as a manager that asks for the next one does.
  void LoadRewarded() {
    advert = FullScreenAdvert::Create("unit", FullScreenAdvert::Kind::Rewarded);
    advert->loaded.Join(this, [this] { story += "loaded "; });
    advert->failed_to_load.Join(this, [this](Text) { story += "unloaded "; });
    advert->failed_to_show.Join(this, [this](Text) { story += "unshown "; });
    advert->opened.Join(this, [this] { story += "opened "; });
    advert->rewarded.Join(this, [this](int, Text) { story += "rewarded "; });
    // This lets go of the advert while its closed event is still being raised. The handler joined
    // after it must still run, which the word "closed " at the end of a story proves.
    advert->closed.Join(this, [this] { advert = nullptr; });
    advert->closed.Join(this, [this] { story += "closed "; });
    advert->Load();
  }

  // Latched with |=, so one frame with a touch or the Escape key is remembered until a test resets
  // it.
  void OnFrame() override { saw_input |= !Input::Touches().empty() || Input::Pressed(Key::Escape); }
  void OnInitializationComplete() override { Adverts::LoadVideo("video", *this); }
  void OnVideoAdLoaded(Text) override { story += "loaded "; }
  void OnVideoAdFailedToLoad(Text, Text, Text) override { story += "unloaded "; }
  void OnVideoAdShowFailure(Text, Text, Text) override { story += "unshown "; }
  void OnVideoAdShowStart(Text) override { story += "opened "; }
  // The video service tells of its ending in one call where the advert raises two events, so a
  // completed video writes both words here to keep the stories alike.
  void OnVideoAdShowComplete(Text, VideoEnding ending) override {
    story += ending == VideoEnding::Completed ? "rewarded closed " : "closed ";
  }

  std::shared_ptr<FullScreenAdvert> advert;
  std::string story;
  bool saw_input = false;
};

Audience& NewAudience() { return *SceneObject::Create("Audience")->Add<Audience>(); }

TEST(Adverts, BothServicesReportEachOutcome) {
  // In the last case Show is called although the load failed, so the story is "unloaded unshown "
  // and not just "unloaded ".
  const std::pair<Adverts::Outcomes, const char*> cases[] = {
      {{}, "loaded opened rewarded closed "},
      {{.watched_to_end = false}, "loaded opened closed "},
      {{.shows = false}, "loaded unshown "},
      {{.adverts_load = false, .videos_load = false}, "unloaded unshown "},
  };
  TestApp app;
  for (const auto& [outcomes, story] : cases) {
    Adverts::Script() = outcomes;
    // Set after the assignment above, which replaces the whole script and would wipe it.
    Adverts::Script().closes_itself = true;
    Audience &of_advert = NewAudience(), &of_video = NewAudience();
    of_advert.LoadRewarded();
    Adverts::StartVideos("game", of_video);
    EXPECT_EQ(of_advert.story, "") << "never from inside the call";
    // The video takes more than one step: starting the service leads to OnInitializationComplete,
    // which only then asks for the load.
    app.RunFrames(3);
    of_advert.advert->Show();
    app.RunFrames(4);
    Adverts::ShowVideo("video", of_video);
    app.RunFrames(4);
    EXPECT_EQ(of_advert.story, story);
    EXPECT_EQ(of_video.story, story);
  }
}

TEST(Adverts, ACardHoldsTheGameUntilATapThatTheGameNeverSees) {
  PlayThrough play;
  Audience& audience = NewAudience();
  audience.LoadRewarded();
  // The finger goes down before the card appears, so lifting it later must not count as the tap
  // that closes the card.
  play.Press({10, 10});
  audience.advert->Show();
  const float shown_at = Clock::Now();
  play.RunFrames();
  play.Lift();
  play.Wait(1.0f);
  EXPECT_TRUE(Adverts::Covering()) << "that finger was already down";
  // The game's clock has stood still through the whole second of waiting.
  EXPECT_EQ(Clock::Now(), shown_at);
  play.Screenshot("services/advert_card");

  // The press before the card may rightly have reached the game, so the latch is cleared to watch
  // the closing tap alone.
  audience.saw_input = false;
  play.TapText("Collect reward");
  play.RunFrames(2);
  EXPECT_EQ(audience.story, "loaded opened rewarded closed ");
  EXPECT_GT(Clock::Now(), shown_at);
  EXPECT_FALSE(audience.saw_input);
}

TEST(Adverts, AVideoOutlivesItsListenerAndUsesUpItsLoad) {
  PlayThrough play;
  Audience &first = NewAudience(), &second = NewAudience();
  Adverts::StartVideos("game", first);
  play.RunFrames(2);
  Adverts::ShowVideo("video", first);
  // The listener dies while its video is on the screen, so closing the video has nobody left to
  // tell.
  first.Owner().DestroyNow();
  play.CloseAdvert();
  // Nothing has been loaded since the first showing, so this one must fail. The second listener
  // did not start the service either, which leaves "unshown " as its whole story.
  Adverts::ShowVideo("video", second);
  play.RunFrames();
  EXPECT_EQ(second.story, "unshown ");
}

TEST(Adverts, ABuildSettingSwitchesThemOff) {
  TestApp app;
  Assets::Supply("settings/build.yaml", "adverts: {enabled: false}");
  Audience& audience = NewAudience();
  audience.LoadRewarded();
  Adverts::StartVideos("game", audience);
  app.RunFrames(2);
  // One word comes from the advert and one from the video. The video service still reports that it
  // has started, since the load that fails is asked for in that callback.
  EXPECT_EQ(audience.story, "unloaded unloaded ");
}

TEST(Adverts, ABannerCoversWhatIsUnderItWhileItShows) {
  PlayThrough play;
  play.LoadScene(R"(
children:
  - template: ui/canvas
    children:
      - {UiImage: {color: sky}}
      - {name: Low, template: ui/round_button, UiRect: {anchor: bottom, at: [0, 30]}}
)");
  auto banner = BannerAdvert::Create("unit", BannerAdvert::Edge::Bottom);
  banner->Load();
  Sharing::Share({.text = "I found a furry friend who repeats everything I say. Come join me!"});
  play.Screenshot("services/banner_and_share_note");
  EXPECT_FALSE(play.CanTap("Low"));
  banner->Hide();
  play.RunFrames();
  EXPECT_TRUE(play.CanTap("Low"));
  // Shown again first, so that its absence below comes from dropping the handle and not from the
  // earlier Hide.
  banner->Show();
  banner = nullptr;
  EXPECT_FALSE(Adverts::BannerShowing(BannerAdvert::Edge::Bottom));

  EXPECT_TRUE(play.Sees("furry friend"));
  play.Wait(5.0f);
  EXPECT_FALSE(play.Sees("furry friend"));
}

TEST(Sharing, OnlyHttpsLinksOpen) {
  TestApp app;
  for (const char* link : {"", "file:///etc/passwd", "http://a.example", "--help", "https://a.example"})
    Sharing::OpenLink(link);
  EXPECT_THAT(Sharing::OpenedLinks(), ElementsAre("https://a.example"));
  // Four of the five links are refused, and the log holds one line for each of those.
  EXPECT_EQ(app.LogLines().size(), 4u);
}

}  // namespace
}  // namespace pipkin
