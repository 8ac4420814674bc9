#include "platform/device/device.h"

#include "platform/base/files.h"
#include "platform/scene/clock.h"
#include "support/play_through.h"

namespace pipkin {
namespace {

TEST(Screen, ALandscapeSceneSwapsTheSidesForAsLongAsItLasts) {
  PlayThrough play({.size = Int2(120, 200)});
  for (int visit = 0; visit < 2; ++visit) {
    play.LoadScene("children: [{ScreenSetup: {orientation: Landscape}}]");
    EXPECT_EQ(play.Look().size, Int2(200, 120));
  }
  play.LoadScene("children: []");
  Device::Pretend({.unsafe_high = {0, 20}});
  EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 120, 180}));
}

struct PauseWatcher : Component {
  void OnFrame() override { story += '.'; }
  void OnAppPause(bool paused) override {
    story += paused ? '(' : ')';
    Preferences::SetText("Story", story);
  }
  std::string story;
};

TEST(Device, MinimisingStopsTheGameAndSavesPreferences) {
  TestApp app;
  const PauseWatcher* watcher = SceneObject::Create("Watcher")->Add<PauseWatcher>();
  app.RunFrames();
  Device::PretendMinimised(true);
  app.RunFrames(3);
  EXPECT_THAT(Files::Read(app.DataFolder() + "/preferences.yaml"), testing::HasSubstr(".("));
  Device::PretendMinimised(false);
  app.RunFrames();
  EXPECT_EQ(watcher->story, ".().");
  EXPECT_EQ(Clock::FrameNumber(), 2);
}

}  // namespace
}  // namespace pipkin
