/*
 * Plays the talking scene through touches, swipes and a pretended microphone, and checks what the
 * animal does, how it sounds and what survives a relaunch. The tests lean on one fixture: its
 * helpers bring the scene to readiness, poke the animal, read its pose and record its answer.
 * Preferences, the shop and the date are set before the animal arrives wherever a test depends on
 * them. Sound is judged by measuring the recording, and a stopped scene by game time that does not
 * pass during a wait.
 */
#include <set>

#include "app/home/at_home.h"
#include "app/shell/fade_in.h"
#include "platform/audio/microphone.h"
#include "platform/base/files.h"
#include "platform/render/mesh_renderer.h"
#include "platform/services/sharing.h"
#include "platform/sky/sky.h"
#include "platform/ui/controls.h"

namespace pipkin {
namespace {

using enum RepeatStates;

using Talking = AtHome;

// Microphone access is pretended before the start, because the launch itself leads up to the first
// listening. The rest follows the scenes in order: loading, greeting, readiness, and then two
// spoken phrases with their answers.
TEST_F(Talking, FromLaunchToTheFirstAnswer) {
  Microphone::Pretend(Microphone::Access::GrantedWhenAsked);
  play.Start();
  EXPECT_NEAR(Timed([&] { play.WaitForScene("LoadingScene"); }), 0.5f, 0.05f);
  EXPECT_GE(Timed([&] { play.WaitForScene("MainScene"); }), 0.5f);
  EXPECT_THAT(Adverts::History().shown, testing::IsEmpty()) << "the animal comes before any advert";
  EXPECT_GT(FadeIn::Instance->t, 0.9f);
  EXPECT_GT(play.Listen(0.9f).Loudness(), 0.01f) << "the greeting";
  EXPECT_TRUE(Adverts::BannerShowing(BannerAdvert::Edge::Bottom));
  play.Screenshot("home/greeting");
  WaitUntilReady();
  // The peak must be exactly zero, so one source still playing is enough to fail.
  EXPECT_EQ(play.Listen(0.5f).Peak(), 0.0f) << "no music or birds while it listens";
  play.Screenshot("home/talk");

  // The second round proves that the animal listens again after it has answered. Screenshots are
  // taken in the first round only.
  for (int phrase = 0; phrase < 2; ++phrase) {
    play.Speak(2.0f);
    EXPECT_EQ(Pose(), "Listen");
    if (phrase == 0) play.Screenshot("home/listening");
    EXPECT_NEAR(Timed([&] { WaitFor(Speak); }), 0.8f, 0.15f);
    const HeardSound answer = play.ListenWhile([&] {
      play.Wait(1.0f);
      EXPECT_EQ(Pose(), "Speak");
      if (phrase == 0) play.Screenshot("home/speaking");
      WaitFor(Idle);
    });
    // The recording spans the whole callback, one second of waiting and then about three more
    // until Idle, which makes 4.0.
    EXPECT_NEAR(answer.Seconds(), 3.0f + 1.0f, 0.2f);
    // The voice is raised without being shortened. Two seconds played 1.45 times as fast would
    // last only 1.38, below the 1.7 allowed here, while the pitch must come to 180 * 1.45 = 261.
    EXPECT_NEAR(answer.SecondsLouderThan(), 2.0f, 0.3f);
    EXPECT_NEAR(answer.Pitch(), 180.0f * 1.45f, 12.0f);
    play.Wait(3.0f);
  }
}

// Picks a voice and a volume, then relaunches, so that the second answer can only get both from
// what was stored. The first answer is recorded at the old volume and serves as the measure for
// the second.
TEST_F(Talking, TheVoiceAndItsVolumeAreChosenAndKept) {
  Arrive();
  play.Tap("Voice");
  play.Wait(0.3f);
  EXPECT_TRUE(play.Named("Child").Find<UiToggle>()->IsOn());
  play.Tap("Deep");
  play.Screenshot("home/voices");
  const HeardSound deep = Answer();
  EXPECT_NEAR(deep.Pitch(), 180.0f * 0.76f, 10.0f);

  // The tap lands just inside the low end of the slider, and the stored value must still be
  // exactly -10.
  play.Tap(play.PointOn("Volume", {0.01f, 0.5f}));
  play.Tap("VoicePanel/Close");
  PokeHead();
  play.Wait(0.3f);
  EXPECT_EQ(Pose(), "Idle") << "the tap came too soon after the panel";
  EXPECT_EQ(Preferences::Text("MixerName"), "Deep");
  EXPECT_EQ(Preferences::Float("CurrentVolume"), -10.0f);

  play.Relaunch();
  Arrive();
  const HeardSound quiet = Answer();
  // Volume may change the peak but not the voice, so the pitch has to match the answer from before
  // the relaunch.
  EXPECT_NEAR(quiet.Pitch(), deep.Pitch(), 10.0f);
  EXPECT_LT(quiet.Peak(), deep.Peak() / 3.0f);
}

// Runs each touch from a ready animal and checks three things: that it is heard, which pose it
// brings, and that no two touches share a clip.
TEST_F(Talking, EachTouchHasItsOwnReactionAndSound) {
  struct Case {
    std::function<void()> touch;
    std::string pose;
  };
  const Case cases[] = {
      {[&] { PokeHead(); }, "touchHead"},
      {[&] {
         Poke({0.0f, 0.3f, 0.2f});
       },
       "touchBelly"},
      {[&] {
         Poke({-0.13f, 0.05f, 0.16f});
       },
       "touchFeet1"},
      {[&] {
         Poke({0.13f, 0.05f, 0.16f});
       },
       "touchFeet2"},
      {[&] {
         // This point is only 0.1 above the right foot's and almost in line with it, so it also
         // shows that leg and foot are told apart.
         Poke({0.14f, 0.15f, 0.08f});
       },
       "touchLeg"},
      {[&] {
         play.Swipe({-1.0f, 0.0f});
       },
       "turnLeft"},
      {[&] {
         play.Swipe({1.0f, 0.0f});
       },
       "turnRight"},
      {[&] {
         // An upward swipe leaves the pose at Idle but must still be heard, with a clip of its
         // own.
         play.Swipe({0.0f, 1.0f});
       },
       "Idle"},
  };
  Arrive();
  std::set<const SoundClip*> sounds;
  for (const Case& each : cases) {
    each.touch();
    // Listening also lets 0.35 seconds pass, which gives the pose time to change before it is
    // read.
    EXPECT_GT(play.Listen(0.35f).Loudness(), 0.01f) << each.pose;
    EXPECT_EQ(Pose(), each.pose);
    sounds.insert(Reactions().AudioSet->clip);
    if (each.pose == "touchBelly") play.Screenshot("home/tickled");
    // Without this wait the next touch would fall into the reaction that is still running.
    WaitUntilReady();
  }
  // The set keeps each clip once, so two touches sharing a clip would leave seven entries for
  // eight cases.
  EXPECT_EQ(sounds.size(), std::size(cases));
}

TEST_F(Talking, SixTapsOnTheHeadKnockItOver) {
  // Taps within a run are 1.85 seconds apart. Between runs the closing 0.7 is added, a gap of
  // 2.55, and that is long enough to start the count afresh.
  const auto knock = [&](int taps) {
    for (int tap = 0; tap < taps; ++tap) {
      play.Wait(1.85f);
      PokeHead();
    }
    play.Wait(0.7f);
  };
  Arrive();
  knock(5);
  EXPECT_NE(Pose(), "HeadFall");
  knock(5);
  EXPECT_NE(Pose(), "HeadFall") << "a pause begins another run";
  knock(6);
  EXPECT_EQ(Pose(), "HeadFall");

  // A swipe must not break into the fall. The stars are checked about 2.0 seconds after the sixth
  // tap, and again at about 3.4, when they must be gone.
  play.Swipe({1.0f, 0.0f});
  play.Wait(1.3f);
  EXPECT_EQ(Pose(), "HeadFall");
  EXPECT_TRUE(play.Named("Stars").Active());
  play.Screenshot("home/dizzy");
  play.Wait(1.4f);
  EXPECT_FALSE(play.Named("Stars").Active());
  WaitUntilReady();
}

TEST_F(Talking, WeatherIsKeptAndTheHourIsNot) {
  Arrive();
  EXPECT_TRUE(Sky::Current()->automatic_weather);
  play.Tap("TopBar/Time");
  play.Wait(0.3f);
  play.Tap("Evening");
  // The slider covers the day as a share of 24 hours: 0.625 * 24 = 15.
  EXPECT_EQ(play.Named("Hour").Find<UiSlider>()->Value(), 0.625f);
  EXPECT_EQ(Sky::Current()->hour, 15.0f);
  play.Tap("Night");
  play.Screenshot("home/night");
  play.Tap("Midday");
  play.Tap("TimePanel/Close");

  play.Tap("TopBar/Weather");
  play.Wait(0.3f);
  play.Tap("WeatherPanel/Snow");
  play.Wait(5.0f);
  play.Screenshot("home/snow");
  EXPECT_EQ(Preferences::Int("WeatherID"), 9);
  // A stored 1 goes with automatic_weather being false after the relaunch below, whatever the
  // key's name suggests.
  EXPECT_EQ(Preferences::Int("IsAutoWeather"), 1);

  play.Relaunch();
  // The scene is started directly, so that the sky can be seen before the kept weather is applied.
  // It begins at 0 and has become 9 by 1.1 seconds.
  play.Start("MainScene");
  EXPECT_EQ(Sky::Current()->weather, 0);
  play.Wait(1.1f);
  const Sky& sky = *Sky::Current();
  EXPECT_EQ(sky.weather, 9);
  EXPECT_TRUE(sky.season == Season::Winter && !sky.automatic_season && !sky.automatic_weather);
  EXPECT_TRUE(sky.hour >= 6.0f && sky.hour <= 18.0f && sky.hour != 11.0f);
}

TEST_F(Talking, APhotographIsSharedAndSaved) {
  OpenShop();
  Clock::PretendDate(Clock::Date{2024, 3, 9, 14, 5, 7});
  Arrive();
  play.Look();  // Fur grows only in frames that are drawn.
  play.Tap("Photo");
  // Timed counts game time, so zero means that the scene stands still behind the preview.
  EXPECT_EQ(Timed([&] { play.Wait(0.3f); }), 0.0f);
  play.Screenshot("home/photograph");

  play.Tap("Share");
  ASSERT_EQ(Sharing::Shared().size(), 1u);
  EXPECT_EQ(Sharing::Shared()[0].subject, "Share to Friends");
  EXPECT_EQ(Sharing::Shared()[0].text, "Look: https://shop.test/pets . Wish play with you.Come join me! ");
  EXPECT_EQ(Clock::Scale(), 1.0f);

  play.Tap("Save");
  EXPECT_FALSE(play.Shows("PreviewPanel"));
  play.Wait(0.3f);
  EXPECT_TRUE(play.Sees("Photo saved!"));
  play.Screenshot("home/photograph_saved");
  play.Wait(2.5f);
  EXPECT_FALSE(play.Sees("Photo saved!"));
  play.Tap("Photo");
  play.Tap("Save");
  // A new photograph follows the save at once, while the message from that save would still be up.
  play.Tap("Photo");
  EXPECT_FALSE(play.Sees("Photo saved!")) << "Not over the next picture";
  play.Tap("PreviewPanel/Sheet/Close");
  // The file name is built from the pretended date, with single digits padded to two, and from the
  // size of the picture.
  const Image saved =
      Image::Decode(Files::Read(play.DataFolder() + "/Pipkin_Camera_2024-03-09-14-05-07_480x800.png"));
  EXPECT_EQ(saved.size, Int2(480, 800));
  const Pixel brow = saved.At(240, 520);
  EXPECT_GT(brow.r, brow.b + 60) << "the animal is in the picture";
}

TEST_F(Talking, TheRatePanelHoldsTheSceneStill) {
  OpenShop();
  Arrive();
  play.Tap("TopBar/Menu");
  play.Wait(0.3f);
  play.Screenshot("home/menu");
  play.Tap("Entries/Rate");
  EXPECT_EQ(Timed([&] { play.Wait(0.3f); }), 0.0f);
  play.Screenshot("home/rate");
  play.Tap("RatePanel/Close");
  EXPECT_GT(Timed([&] { play.Wait(0.3f); }), 0.25f);

  // The panel is opened again because leaving by the store is a second way out, and it too must
  // set the clock going.
  TapInMenu("Entries/Rate");
  play.Tap("RatePanel/Store");
  EXPECT_THAT(Sharing::OpenedLinks(), testing::ElementsAre("https://shop.test/pets"));
  EXPECT_EQ(Clock::Scale(), 1.0f);
}

TEST_F(Talking, AtTheSeasideTheOtherAnimalTakesOver) {
  // The voice is stored before arrival and checked on the other animal at the end, so it belongs
  // to the player and not to one animal.
  Preferences::SetText("MixerName", "Deep");
  Arrive();
  TapInMenu("OtherHome");
  play.WaitForScene("MainScene2");
  WaitUntilReady();
  TapInMenu("ChooseAnimal");
  play.Wait(0.3f);
  play.Screenshot("home/choice");
  play.Tap("Second");
  EXPECT_EQ(Preferences::Int("CurrentPlayer"), 1);
  EXPECT_EQ(Animal().Root().name, "Mallow Pipkin");
  WaitUntilReady();
  play.Screenshot("home/seaside");
  EXPECT_NEAR(Answer().Pitch(), 180.0f * 0.76f, 10.0f);

  Switch("TopBar/More");
  for (const auto* renderer : Animal().FindAllInChildren<MeshRenderer>()) EXPECT_FALSE(renderer->Enabled());
  Switch("MorePanel/Close");
  Switch("Walk");
  play.Screenshot("home/seaside_walk");
  Switch("Talk");

  play.Tap("Puzzle");
  play.WaitForScene("PuzzleMenu");
  play.Tap("Exit");
  play.WaitForScene("MainScene2");
  // The scene has been left and loaded again, so the chosen animal must have been put back from
  // what was kept.
  EXPECT_EQ(Animal().Root().name, "Mallow Pipkin");
}

}  // namespace
}  // namespace pipkin
