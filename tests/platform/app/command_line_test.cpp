/*
 * Starts the real pipkin program through a shell and judges it by its exit status, its captured
 * output and the files it leaves behind. The fixture builds a scratch folder in which the baked
 * content appears as links beside one added scene. Each test runs the program there with an option
 * string, then reads the results back from the same folder.
 */
#include <sys/wait.h>

#include <filesystem>

#include "platform/audio/sound_clip.h"
#include "platform/base/data_node.h"
#include "platform/base/files.h"
#include "platform/render/image.h"
#include "support/test_app.h"

namespace pipkin {
namespace {

using testing::HasSubstr;

// Runs the real program in a scratch folder, on the baked content plus one small scene.
class CommandLine : public testing::Test {
 protected:
  CommandLine() {
    for (const std::string& name : Files::List(BuildFolder() + "/content")) {
      const std::filesystem::path link = Path("content/" + name);
      Files::MakeFolder(link.parent_path());
      // Folders are made for real and the files are linked one by one, so a scene added under
      // content lands in the scratch folder and not in the build folder.
      std::filesystem::create_symlink(BuildFolder() + "/content/" + name, link);
    }
    Files::MakeFolder(Path("content/scenes"));
    Files::Replace(Path("content/scenes/Trial.yaml"), R"(
children:
  - {ScreenSetup: {orientation: Landscape}}
  - {Camera: {clear: Color, background: "#ff0000"}}
)");
  }

  // Unsetting DISPLAY makes a run without --headless fail, and XDG_DATA_HOME keeps the default
  // data folder inside the scratch folder. Each run overwrites out and err, so read them before
  // the next call. A crash comes back as -1 or as a shell status above 128, which no test accepts.
  int Pipkin(const std::string& options) {
    const std::string command = fmt::format(
        "cd '{}' && env -u DISPLAY -u XDG_RUNTIME_DIR XDG_DATA_HOME='{}' '{}/pipkin' {} >out 2>err", Path(""),
        Path("usual"), BuildFolder(), options);
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Path(const std::string& name) const { return folder_.Path() + "/" + name; }
  std::string Read(const std::string& name) const { return Files::Read(Path(name)); }

 private:
  ScratchFolder folder_;
};

TEST_F(CommandLine, AHeadlessRunWritesWhatItIsAskedFor) {
  ASSERT_EQ(
      Pipkin("--headless --content content --scene Trial --size 60x100 --frames 9 --seed 4 --data-dir a/b "
             "--screenshot s.png --stats s.json --record s.wav"),
      0)
      << Read("err");
  const Image picture = Image::Decode(Read("s.png"));
  // The landscape scene turns the 60x100 asked for into a picture 100 wide and 60 high.
  EXPECT_EQ(picture.size, Int2(100, 60));
  EXPECT_EQ(picture.At(50, 30), (Pixel{255, 0, 0}));
  // Nine frames make 0.2 s of sound, that is 45 frames to the second.
  EXPECT_NEAR(SoundClip::Read("s", Read("s.wav"))->Seconds(), 0.2f, 0.001f);

  const DataNode statistics = DataNode::Parse(Read("s.json"), "s.json");
  EXPECT_EQ(statistics["scene"].Text(), "Trial");
  EXPECT_EQ(statistics["frames"].Integer(), 9);
  EXPECT_EQ(statistics["objects"].Integer(), 2);
  EXPECT_EQ(statistics["errors"].Integer(), 0);
  EXPECT_LT(statistics["logic_ms"]["p50"].Number(), statistics["frame_ms"]["p95"].Number());
  // Of the frames after the first, so at most the longest of all.
  EXPECT_GT(statistics["frame_ms"]["max"].Number(), 0.0);
  // This relies on the short run: with nine frames the 95th percentile has to land on the longest
  // one.
  EXPECT_LE(statistics["frame_ms"]["max"].Number(), statistics["frame_ms"]["p95"].Number());
  EXPECT_TRUE(std::filesystem::is_directory(Path("a/b")));
  EXPECT_FALSE(std::filesystem::exists(Path("usual")));
}

TEST_F(CommandLine, EachMistakeIsOneLineAndAFailure) {
  // These options succeed by themselves, so a failure in a case built on them comes from the
  // option added.
  const std::string good = "--headless --frames 1 --content content --scene Trial ";
  // The second text must appear in the error. In the case with out/below, out is the file that the
  // shell writes the output to, so no folder can be made beneath it.
  const std::pair<std::string, const char*> cases[] = {
      {"--colour", "--colour"},
      {"--size 480", "--size"},
      {"--size 0x800", "--size"},
      {"--size 480x800x2", "--size"},
      {"--frames -3", "--frames"},
      {"--seed many", "--seed"},
      {"--headless --scene Nowhere", "Nowhere"},
      {"--headless --content nowhere", "nowhere"},
      {"--frames 1", "display"},
      {good + "--data-dir out/below", "out/below"},
      {good + "--mic nowhere.wav", "nowhere.wav"},
      {good + "--mic content/palette.yaml", "palette.yaml"},
      {good + "--record nowhere/r.wav", "r.wav"},
      {good + "--screenshot nowhere/s.png", "s.png"},
      {good + "--stats content", "content"},
  };
  for (const auto& [options, named] : cases) {
    EXPECT_THAT(Pipkin(options), testing::AnyOf(1, 2)) << options;
    EXPECT_THAT(Read("err"), HasSubstr(named));
    EXPECT_EQ(std::ranges::count(Read("err"), '\n'), 1) << Read("err");
  }
  EXPECT_EQ(Pipkin("--help"), 0);
  EXPECT_THAT(Read("out"), HasSubstr("--screenshot FILE.png"));
}

TEST_F(CommandLine, ASceneWithABrokenTemplateIsNamedAndNotPlayed) {
  Files::Replace(Path("content/templates/fur/workshop_panel.yaml"), "a: [}");
  EXPECT_EQ(Pipkin("--headless --frames 2 --content content --scene FurWorkshop"), 1);
  EXPECT_THAT(Read("err"), HasSubstr("workshop_panel.yaml:1"));
}

TEST_F(CommandLine, ItPlaysWhereNoDataFolderCanBeMade) {
  // A plain file stands where the default data folder belongs. Unlike a folder named with
  // --data-dir, which must be usable, this one costs a message and the game still plays.
  Files::Replace(Path("usual"), "a file in the way");
  EXPECT_EQ(Pipkin("--headless --frames 2 --scene MainScene"), 0);
  EXPECT_THAT(Read("err"), HasSubstr("nothing will be kept"));
}

}  // namespace
}  // namespace pipkin
