/*
 * Checks how pictures are taken and kept: their names and sizes, what a failed save leaves behind,
 * which folders get made, and the tools of the Developer scene. The tests work in the data folder
 * of the fixture's own PlayThrough, so pictures are found by listing that folder and judged by
 * decoding them. A save is made to fail by putting a folder where it needs its .tmp file. Settings
 * and stored numbers go in before the scene that uses them is loaded, and a capture comes before
 * its save.
 */
#include <filesystem>

#include "app/capture/developer_tools.h"
#include "app/capture/screen_shot_control.h"
#include "app/capture/screen_shot_path.h"
#include "app/talking/player_ani_controller.h"
#include "platform/base/files.h"
#include "platform/render/virtual_camera.h"
#include "platform/scene/clock.h"
#include "platform/ui/graphics.h"
#include "support/play_through.h"

namespace pipkin {
namespace {

using testing::ElementsAre;

class Capture : public testing::Test {
 protected:
  std::vector<std::string> Pictures() const {
    std::vector<std::string> names = Files::List(play.DataFolder());
    std::erase_if(names, [](const std::string& name) { return !name.ends_with(".png"); });
    return names;
  }
  std::string PathOf(const std::string& name) const { return play.DataFolder() + "/" + name; }
  Int2 SizeOf(const std::string& name) const { return Image::Decode(Files::Read(PathOf(name))).size; }

  PlayThrough play;
};

TEST_F(Capture, TheFileIsNamedAndSizedByTheSettings) {
  struct Case {
    std::string settings;
    std::string name;
    Int2 size;
  };
  // The picture's size follows renderSizeMultiplier: 0.25 gives 120x200, while 100 gives 240x400,
  // just twice as much, so large values are capped. The resolution in the name can differ from the
  // real one: with captureSizeMultiplier 2 the name says 960x1600 for a picture of 120x200.
  const Case cases[] = {
      {"renderSizeMultiplier: 0.25, captureSizeMultiplier: 2", "a_Eye_960x1600.png", {120, 200}},
      {"renderSizeMultiplier: 0.25, captureMethod: RenderTexture, fileType: JPG",
       "a_Eye_120x200.jpg",
       {120, 200}},
      {"renderSizeMultiplier: 100, includeCamName: false, includeResolution: false", "a.png", {240, 400}},
  };
  RegisterGameClasses();
  for (const Case& each : cases) {
    play.LoadScene(
        "children: [{name: Eye, tag: MainCamera, Camera: {}, ScreenShotControl: {customName: a, "
        "includeDate: false, " +
        each.settings + "}}]");
    Scenes::Find<ScreenShotControl>()->CaptureRenderTexture();
    Scenes::Find<ScreenShotControl>()->SaveScreenShot();
    EXPECT_EQ(SizeOf(each.name), each.size);
    // Bytes 1 to 3 of a PNG file spell its format, so this holds the case named .jpg to PNG data
    // as well.
    EXPECT_EQ(Files::Read(PathOf(each.name)).substr(1, 3), "PNG");
  }
  // The base name is the folder that holds the last part of the path. Where no such folder is
  // named, as in "/data" or "data", it falls back to "Pipkin".
  for (const auto& [path, base] : {std::pair{"/games/Pets/data", "Pets"},
                                   {"Pets/data", "Pets"},
                                   {"/data", "Pipkin"},
                                   {"data", "Pipkin"}})
    EXPECT_EQ(ScreenShotControl::BaseNameOf(path), base);
}

TEST_F(Capture, AFailedSaveKeepsTheOldFile) {
  ASSERT_TRUE(ScreenShotPath::SaveData("notes/a", "old"));
  EXPECT_EQ(ScreenShotPath::GetPersistentFile("notes/a"), PathOf("notes/a"));
  EXPECT_FALSE(ScreenShotPath::SaveData("../a", "outside"));

  // A folder that isn't empty now sits on the name notes/a.tmp, so the next save fails. The old
  // text must still be in notes/a afterwards, which means a save may not touch the real file until
  // the new one is written.
  Files::MakeFolder(PathOf("notes/a.tmp/in_the_way"));
  EXPECT_FALSE(ScreenShotPath::SaveData("notes/a", "new"));
  EXPECT_FALSE(play.TakeErrors().empty());
  EXPECT_EQ(Files::Read(PathOf("notes/a")), "old");
}

TEST_F(Capture, APictureThatCannotBeKeptIsSaidSoAndStaysOnShow) {
  RegisterGameClasses();
  play.LoadScene(R"(
children:
  - {name: Eye, tag: MainCamera, Camera: {},
     ScreenShotControl: {customName: a, includeDate: false, includeCamName: false, includeResolution: false,
                         ScreenShotPanel: Panel, Caption: Panel/Label}}
  - {name: Panel, active: false, Canvas: {}, children: [{name: Label, UiRect: {}, UiText: {text: Smile}}]})");
  ScreenShotControl& control = *Scenes::Find<ScreenShotControl>();
  // The same trick as for notes/a, here on the temporary name of a.png.
  Files::MakeFolder(PathOf("a.png.tmp/in_the_way"));
  control.CaptureRenderTexture();
  control.SaveScreenShot();
  EXPECT_EQ(play.TakeErrors().size(), 1u);
  EXPECT_TRUE(play.Named("Panel").Active());
  EXPECT_EQ(control.Caption->text, "Could not be saved.");

  std::filesystem::remove_all(PathOf("a.png.tmp"));
  control.CaptureRenderTexture();
  // A new capture must bring back the caption's own text, or the failure message would stay on a
  // picture that has not been saved yet.
  EXPECT_EQ(control.Caption->text, "Smile");
  control.SaveScreenShot();
  EXPECT_FALSE(play.Named("Panel").Active());
  EXPECT_THAT(Pictures(), ElementsAre("a.png"));
}

TEST_F(Capture, AFolderIsMadeOnlyWhereItsParentExists) {
  // The data folder is an absolute path. Its leading slash is dropped because
  // GetPersistentDataPath joins the parts it is given from the root.
  const std::string from_root = play.DataFolder().substr(1);
  EXPECT_EQ(ScreenShotPath::GetPersistentDataPath({from_root, "no", "parent"}), "");
  EXPECT_EQ(ScreenShotPath::GetPersistentDataPath({from_root, "files"}), PathOf("files"));
  EXPECT_TRUE(std::filesystem::is_empty(PathOf("files")));
}

TEST_F(Capture, TheStorePictureIsThreeTimesTheScreenAndNumbered) {
  RegisterGameClasses();
  Preferences::SetInt("number", 7);
  play.LoadScene("children: [{tag: MainCamera, Camera: {clear: Color}, TakeScreenShot: {}}]");
  play.TapKey(Key::G);
  // Three times 640x1136 is 1920x3408. The name keeps the screen's own size and takes the stored
  // number, 7, which then moves on to 8 for the next picture.
  EXPECT_EQ(SizeOf("ScreenShot-640X1136-7.png"), Int2(1920, 3408));
  EXPECT_EQ(Preferences::Int("number"), 8);
}

TEST_F(Capture, TheDeveloperSceneHasItsToolsWorking) {
  // The name screenshot1.png is taken before the tools start, so the two new pictures of that
  // series must become 2 and 3 instead of replacing it.
  Files::Replace(PathOf("screenshot1.png"), "");
  play.Start("Developer");
  play.Wait(1.0f);
  EXPECT_EQ(play.TextOf("FrameRate"), "45.0");
  SceneObject& newcomer = play.Named("Newcomer");
  EXPECT_EQ(newcomer.Find<PlayerAniController>()->TouchActions.size(), 9u);
  EXPECT_EQ(play.Named("Near").Find<VirtualCamera>()->follow.Get(), &newcomer);
  play.Screenshot("home/developer");

  play.TapKey(Key::F9);
  play.TapKey(Key::F9);
  play.TapKey(Key::S);
  play.TapKey(Key::S);
  play.Wait(3.1f);
  EXPECT_THAT(Pictures(), ElementsAre("ScreenShot-640X1136-0.png", "ScreenShot-640X1136-1.png",
                                      "screenshot1.png", "screenshot2.png", "screenshot3.png"));

  Scenes::Find<captureScreenShots>()->SetEnabled(true);
  play.RunFrames(2);
  // While the recorder is enabled, game time advances by a fixed 1/25 s a frame, and each file
  // carries its frame number padded to four digits.
  EXPECT_FLOAT_EQ(Clock::FrameTime(), 1.0f / 25.0f);
  EXPECT_TRUE(Files::Exists(PathOf(fmt::format("ScreenshotFolder/{:04} shot.png", Clock::FrameNumber()))));

  const Ref<SceneObject> before = &newcomer;
  play.TapKey(Key::R);
  // The reference is empty after R, so the key did away with the old newcomer.
  EXPECT_FALSE(before);
}

}  // namespace
}  // namespace pipkin
