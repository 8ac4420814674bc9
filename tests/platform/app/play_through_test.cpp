#include "support/play_through.h"

#include "platform/audio/audio.h"
#include "platform/audio/microphone.h"
#include "platform/audio/sound_source.h"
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
  play.Tap("Close");
  play.TapText("Done");
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(play.TextOf("Dialog"), "Done");
  EXPECT_TRUE(play.Shows("Menu/Close"));
  for (const char* out_of_reach : {"Menu/Close", "Secret", "Unheard of"})
    EXPECT_FALSE(play.CanTap(out_of_reach)) << out_of_reach;
  play.Named("Dialog").SetActive(false);
  EXPECT_TRUE(play.CanTap("Menu/Close"));
}

TEST(PlayThrough, SpeechGoesInAndIsMeasuredComingOut) {
  PlayThrough play;
  SoundSource* source = SceneObject::Create("Parrot")->Add<SoundSource>();
  source->clip = Microphone::Start(false, 1, Audio::kRate);
  play.Speak(1.0f, 200.0f);
  source->pitch = 2.0f;
  source->Play();
  const HeardSound heard = play.Listen(1.0f);
  EXPECT_NEAR(heard.Pitch(), 400.0f, 8.0f);
  EXPECT_NEAR(heard.SecondsLouderThan(), 0.5f, 0.06f);
  EXPECT_EQ(heard.Between(0.7f, 1.0f).Pitch(), 0.0f);
}

}  // namespace
}  // namespace pipkin
