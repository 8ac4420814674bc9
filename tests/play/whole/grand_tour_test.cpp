// One sitting from launch through every part of the game, and the next launch.

#include "app/puzzle/qz_piece_controller.h"
#include "platform/render/material.h"
#include "platform/render/rendering.h"
#include "platform/scene/clock.h"
#include "world/support/world_play.h"

namespace pipkin {
namespace {

using Edge = BannerAdvert::Edge;

// What the voice "Deep" makes of 180 Hz.
constexpr float kDeepPitch = 137.0f;

// One method for each part of the game. Those that leave MainScene end with the tap that leads
// back, so ArriveHome has to follow before the next part begins.
class GrandTour : public testing::Test, public Thornmere::WorldPlay {
 protected:
  // The defaults stand for a portrait scene with music, no banner and an unchanged clock. Callers
  // name only what differs.
  struct Arrival {
    Orientation held = Orientation::Portrait;
    std::optional<Edge> banner;
    bool music = true;
    // Which quickens time and bends the world.
    bool in_a_run = false;
  };
  // Numbers the screenshots, so that they sort in the order of the visit.
  int arrivals = 0;

  // Nothing of the scene before may linger.
  void ArriveAt(const std::string& scene, const Arrival& expected) {
    SCOPED_TRACE(scene);
    WaitForScene(scene);
    Wait(4.0f);
    EXPECT_EQ(Screen::Held(), expected.held);
    for (const Edge edge : {Edge::Top, Edge::Bottom}) {
      // An empty banner equals neither edge, so both must then be free of one.
      EXPECT_EQ(Adverts::BannerShowing(edge), expected.banner == edge);
    }
    EXPECT_EQ(Listen(1.0f).Loudness() > 0.002f, expected.music);
    // Both values are global, so a run that failed to reset them would show in the next scene.
    if (!expected.in_a_run) {
      EXPECT_EQ(Clock::Scale(), 1.0f);
      EXPECT_EQ(Rendering::Globals().vectors["_Offset"], Vec4(0.0f));
    }
    Screenshot(fmt::format("tour/{:02}_{}", ++arrivals, scene));
  }
  void ArriveHome() {
    ArriveAt("MainScene", {.banner = Edge::Bottom, .music = false});
    EXPECT_NEAR(Scenes::FindTagged("Player")->Position().y, 0.0f, 0.05f) << "It should stand on its rug";
  }

  float PitchOfItsAnswer() {
    // The answer is listened for only after the second of speech is over.
    Speak(1.0f, 180.0f);
    return Listen(4.0f).Pitch();
  }

  void TalkAndWalk() {
    Tap("Voice");
    Wait(0.3f);
    Tap("Deep");
    Tap("VoicePanel/Close");
    Wait(1.5f);
    EXPECT_NEAR(PitchOfItsAnswer(), kDeepPitch, 12.0f);

    Tap("Walk");
    Wait(1.1f);
    const Vec3 from = Scenes::FindTagged("Player")->Position();
    HoldKey(Key::W, 1.0f);
    EXPECT_GT(Distance(from, Scenes::FindTagged("Player")->Position()), 1.0f);
    Tap("Talk");
    Wait(1.1f);
  }

  void SolveThePuzzle() {
    Tap("Puzzle");
    ArriveAt("PuzzleMenu", {.banner = Edge::Bottom});
    Tap("Picture2");
    ArriveAt("PuzzleGame", {});
    for (const QzPieceController* piece : Scenes::FindAll<QzPieceController>()) {
      // A piece is in place when its object bears the name in OrigionalName. The test is made as
      // the loop reaches each piece, so one that an earlier drag has already put right is left
      // alone.
      if (piece->Owner().name == piece->OrigionalName) continue;
      Drag(PointAt(piece->Owner().Position()), PointAt(Named(piece->OrigionalName).Position()));
      Wait(1.0f);
    }
    Tap("Solved/Exit");
    WaitForScene("PuzzleMenu");
    Tap("Exit");
  }

  void RunUntilACrash() {
    Tap("Runner");
    ArriveAt("SelectScene", {.banner = Edge::Bottom});
    Tap("Play");
    ArriveAt("Scene_TrainWayRunner_Block", {.in_a_run = true});
    // These are the tutorial's moves, in its order. The throw below completes it.
    for (const Vec2& way : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, 1), Vec2(0, -1)}) {
      Swipe(way);
      Wait(0.3f);
    }
    Tap("Tutorial/Throw");
    // Nobody steers from here on, so the run goes on until an obstacle ends it.
    WaitUntil(
        "the end of the run", [&] { return CanTap("GameOver/Home"); }, 180.0f);
    Tap("GameOver/Home");
    ArriveAt("SelectScene", {.banner = Edge::Bottom});
    Tap("Back");
  }

  void CraftSailAndSave() {
    Tap("World");
    ArriveAt("WorldCamp", {.held = Orientation::Landscape});
    for (const char* name : {"Wood", "Stone", "Stone2"}) PickUp(Named(name));
    Craft("axe");
    WaitUntil("the axe", [&] { return Carried("axe") == 1; });
    const Vec3 jetty = Named("Exit").Position();
    WalkTo(jetty, 3.0f);
    TapWorld(jetty);
    ArriveAt("WorldIsle", {.held = Orientation::Landscape});
    // Saved on the isle with the axe in hand, which is what the load after the relaunch is
    // measured against.
    SaveGame();
    Tap("PauseButton");
    Wait(0.5f);
    Tap("PausePanel/Exit");
  }

  void VisitTheWorkshop() {
    Tap("TopBar/Menu");
    Wait(0.3f);
    Tap("FurWorkshop");
    ArriveAt("FurWorkshop", {});
    Tap("Back");
  }
};

TEST_F(GrandTour, VisitsEverythingAndTheNextLaunchHasKeptIt) {
  Start();
  ArriveHome();
  TalkAndWalk();
  SolveThePuzzle();
  ArriveHome();
  RunUntilACrash();
  ArriveHome();
  CraftSailAndSave();
  ArriveHome();
  VisitTheWorkshop();
  ArriveHome();
  EXPECT_NEAR(PitchOfItsAnswer(), kDeepPitch, 12.0f);

  // Whatever is checked from here on has to come from storage.
  Relaunch();
  Start();
  ArriveHome();
  EXPECT_NEAR(PitchOfItsAnswer(), kDeepPitch, 12.0f);
  EXPECT_EQ(Preferences::Text("PuzzleTextureName"), "Puzzle_2");
  EXPECT_GT(Preferences::Float("BestDistance"), 0.0f);
  Tap("World");
  WaitForScene("WorldCamp");
  Wait(1.0f);
  Tap("PauseButton");
  Choose("Load");
  // The world opens in the camp, so reaching the isle shows that the saved game was loaded.
  WaitForScene("WorldIsle");
  EXPECT_EQ(Carried("axe"), 1);
}

}  // namespace
}  // namespace pipkin
