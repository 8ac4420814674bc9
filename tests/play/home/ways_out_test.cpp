/*
 * Leaves home by its various buttons and checks where each one leads and that recording has
 * stopped by then. A second test goes the other way: an animal chosen for the running game must be
 * the one found at home after a relaunch.
 */
#include "app/home/at_home.h"
#include "platform/audio/microphone.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace pipkin {
namespace {

using WaysOut = AtHomeWithoutFur;

TEST_F(WaysOut, EachButtonLeadsToItsSceneAndSilencesTheMicrophone) {
  const std::pair<std::function<void()>, std::string> ways[] = {
      {[&] { play.Tap("World"); }, "WorldCamp"},
      {[&] { TapInMenu("Arcade"); }, "RunnerMenu"},
      {[&] { TapInMenu("FurWorkshop"); }, "FurWorkshop"},
      {[&] { TapInMenu("OtherHome"); }, "MainScene"},
  };
  for (const auto& [leave, scene] : ways) {
    // Each way out starts from a new arrival at the seaside, which is also why OtherHome leads to
    // MainScene here.
    Arrive("MainScene2");
    leave();
    play.WaitForScene(scene);
    EXPECT_FALSE(Microphone::Recording()) << scene;
  }
}

TEST_F(WaysOut, TheAnimalChosenForRunningAlsoComesHome) {
  Arrive();
  play.Tap("Runner");
  play.WaitForScene("SelectScene");
  for (const char* button : {"OpenAnimals", "NextAnimal", "Choose", "Animals/Close", "Play"}) {
    play.Wait(0.6f);
    play.Tap(button);
  }
  // The index counts from zero, so one step on from the first animal is stored as 1.
  EXPECT_EQ(Preferences::Int("PlayerIndex"), 1);
  play.WaitUntil("a run", [] { return Scenes::ActiveName().starts_with("Scene_"); });
  EXPECT_THAT(Animal().FindInChildren<SkinnedRenderer>()->mesh->asset_name, testing::HasSubstr("mallow"));

  play.Relaunch();
  play.Start();
  play.WaitForScene("MainScene");
  WaitUntilReady();
  EXPECT_EQ(Animal().Root().name, "Mallow Pipkin");
  play.Screenshot("home/mallow");
}

}  // namespace
}  // namespace pipkin
