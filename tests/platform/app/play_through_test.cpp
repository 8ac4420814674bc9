/*
 * Checks the PlayThrough harness itself, so that tests built on it can rely on its taps, gestures
 * and sound. Small scenes are loaded from text, the harness acts as the player, and button clicks,
 * raw touches or the mixed sound show what really arrived.
 */
#include "support/play_through.h"

#include "platform/audio/audio.h"
#include "platform/audio/microphone.h"
#include "platform/audio/sound_source.h"
#include "platform/input/input.h"
#include "platform/ui/controls.h"

namespace pipkin {
namespace {

// The play-throughs are worth only as much as the harness refuses.
TEST(PlayThrough, TapsOnlyWhatAPlayerCouldTap) {
  PlayThrough play;
  play.LoadScene(R"(
children:
  - template: ui/canvas
    children:
      - {name: Menu, children: [{name: Close, template: ui/round_button}]}
      - {name: Secret, template: ui/round_button, active: false}
      - name: Dialog
        template: ui/blocker
        children: [{name: Close, template: ui/wide_button, UiRect: {at: [0, 200]}, UiButton: {text: Done}}]
)");
  int clicks = 0;
  play.Named("Dialog").FindInChildren<UiButton>()->clicked.Join(nullptr, [&] { ++clicks; });
  // Two buttons are called Close, but the blocker covers the one in the menu, so the tap must find
  // the one in the dialog. With the tap by text, that makes two clicks.
  play.Tap("Close");
  play.TapText("Done");
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(play.TextOf("Dialog"), "Done");
  EXPECT_TRUE(play.Shows("Menu/Close"));
  // One is covered, one is inactive and one does not exist.
  for (const char* out_of_reach : {"Menu/Close", "Secret", "Unheard of"})
    EXPECT_FALSE(play.CanTap(out_of_reach)) << out_of_reach;
  play.Named("Dialog").SetActive(false);
  EXPECT_TRUE(play.CanTap("Menu/Close"));
}

// Keeps the reading of the frame in which a touch began and that of the latest frame after it.
// With two fingers the reading is the vector between them, so its change in length and angle gives
// the pinch and the twist.
struct GestureWatcher : Component {
  void OnFrame() override {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.empty()) return;
    const Vec2 reading =
        touches.size() == 1 ? touches[0].position : touches[1].position - touches[0].position;
    (touches[0].began ? first : last) = reading;
  }
  Vec2 first, last;
};

TEST(PlayThrough, GesturesGoWhereTheyAreAimed) {
  PlayThrough play;
  play.LoadScene("children: [{tag: MainCamera, Camera: {orthographic: true, half_height: 4}}]");
  const GestureWatcher& seen = *SceneObject::Create("Watcher")->Add<GestureWatcher>();
  play.TapWorld({1, 2, 5});
  // Half a height of 4 units fills 400 pixels, so a unit is 100 pixels and (1, 2) lies at (240 +
  // 100, 400 + 200). The depth of 5 has no effect in an orthographic view.
  EXPECT_LT(Distance(seen.first, Vec2(340, 600)), 0.01f);
  play.Swipe({0, 1});
  EXPECT_EQ(Normalised(seen.last - seen.first), Vec2(0, 1));
  play.Pinch(2.0f, 30.0f);
  EXPECT_NEAR(Length(seen.last) / Length(seen.first), 2.0f, 0.01f);
  EXPECT_NEAR(AngleAbout(seen.first, seen.last), 30.0f, 0.01f);
}

TEST(PlayThrough, SpeechGoesInAndIsMeasuredComingOut) {
  PlayThrough play;
  SoundSource* source = SceneObject::Create("Parrot")->Add<SoundSource>();
  // Recording must start before Speak, since the clip is filled while the speech goes in.
  source->clip = Microphone::Start(false, 1, Audio::kRate);
  play.Speak(1.0f, 200.0f);
  source->pitch = 2.0f;
  source->Play();
  const HeardSound heard = play.Listen(1.0f);
  // Double pitch turns 200 Hz into 400 Hz and one second into half a second, so nothing is left to
  // hear after 0.7 s.
  EXPECT_NEAR(heard.Pitch(), 400.0f, 8.0f);
  EXPECT_NEAR(heard.SecondsLouderThan(), 0.5f, 0.06f);
  EXPECT_EQ(heard.Between(0.7f, 1.0f).Pitch(), 0.0f);
}

}  // namespace
}  // namespace pipkin
