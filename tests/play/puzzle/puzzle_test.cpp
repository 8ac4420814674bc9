/*
 * Plays the picture puzzle from its menu to a win, a loss and a restart, and checks the board,
 * clock, sounds and attempts. The fixture finds pieces by comparing two names: that of the object,
 * which tells where it lies, and OrigionalName, which tells where it belongs. Dragging from one to
 * the other swaps two pieces, and a board counts as solved when no names differ.
 */
#include "app/puzzle/qz_piece_controller.h"
#include "app/puzzle/qz_puzzle_controller.h"
#include "platform/device/screen.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "support/play_through.h"

namespace pipkin {
namespace {

class Puzzle : public testing::Test {
 protected:
  static std::vector<QzPieceController*> Misplaced() {
    std::vector<QzPieceController*> pieces = Scenes::FindAll<QzPieceController>();
    std::erase_if(pieces, [](auto* piece) { return piece->Owner().name == piece->OrigionalName; });
    return pieces;
  }
  Vec2 Cell(const std::string& name) { return play.PointAt(play.Named(name).Position()); }
  // The shuffle takes about two seconds, and pieces are handled only after it.
  void StartShuffled() {
    play.Start("PuzzleGame");
    play.Wait(2.1f);
  }
  // The second of waiting lets the swap finish before the board is looked at again.
  void DragHome(const QzPieceController& piece) {
    play.Drag(Cell(piece.Owner().name), Cell(piece.OrigionalName));
    play.Wait(1.0f);
  }

  PlayThrough play;
};

TEST_F(Puzzle, TheWholeBoardShowsOnATallScreen) {
  Screen::Resize({480, 1120});
  StartShuffled();
  play.Screenshot("puzzle/tall");
  // Neighbouring centres are one piece apart, so half of that reaches from a centre to the edge.
  // On a screen 480 wide, edges at 12 and 468 leave equal margins.
  const float half_piece = (Cell("QzPiece0_1").x - Cell("QzPiece0_0").x) / 2.0f;
  EXPECT_NEAR(Cell("QzPiece0_0").x - half_piece, 12.0f, 2.0f);
  EXPECT_NEAR(Cell("QzPiece0_2").x + half_piece, 468.0f, 2.0f);
}

TEST_F(Puzzle, FromTheMenuToFireworksAndBack) {
  play.Start("StartScene");
  play.Screenshot("home/start");
  Scenes::Load("PuzzleMenu");
  play.Wait(1.0f);
  EXPECT_TRUE(Adverts::BannerShowing(BannerAdvert::Edge::Bottom));
  EXPECT_EQ(Preferences::Float("PuzzleMusicVolume"), 0.5f);
  play.Tap(play.PointOn("MusicVolume/Slider", {0.01f, 0.5f}));
  // The first 0.2 seconds are skipped, so that sound still fading from the tap does not count.
  EXPECT_EQ(play.Listen(0.5f).Between(0.2f, 0.5f).Peak(), 0.0f);
  play.Screenshot("puzzle/menu");

  play.Tap("Picture1");
  play.WaitForScene("PuzzleGame");
  EXPECT_FALSE(Adverts::BannerShowing(BannerAdvert::Edge::Bottom));
  EXPECT_EQ(play.Listen(0.4f).Peak(), 0.0f) << "a shuffle makes no sound";
  EXPECT_EQ(play.TextOf("Time"), "1 : 0");
  play.Wait(2.0f);
  EXPECT_EQ(Misplaced().size(), 8u);
  EXPECT_EQ(play.Named("QzPiece1_1").Find<QzPieceController>()->OrigionalName, "QzPiece1_1");

  const QzPieceController& first = *Misplaced().front();
  const Material& beneath = play.Named(first.OrigionalName).Find<Renderer>()->OwnMaterial();
  play.Press(Cell(first.Owner().name));
  // The piece is held off centre by 30, and the cell below must still light up as its target.
  play.MoveTo(Cell(first.OrigionalName) + 30.0f, 0.4f);
  play.Screenshot("puzzle/dragging");
  EXPECT_EQ(beneath.GetColor("_Color"), Color(0, 1, 0));
  play.Lift();
  EXPECT_GT(play.Listen(1.0f).Peak(), 0.05f);
  EXPECT_EQ(beneath.GetColor("_Color"), kWhite);
  EXPECT_EQ(play.TextOf("Attempts"), "001");

  // The shuffle leaves eight pieces misplaced and the centre one at home. The drag above and these
  // three each put two right: 8 - 4 * 2 = 0.
  for (int swap = 0; swap < 3; ++swap) DragHome(*Misplaced().front());
  EXPECT_TRUE(play.Sees("Well done!"));
  const std::string time_left = play.TextOf("Time");
  play.Wait(3.0f);
  EXPECT_GT(play.Listen(2.0f).SecondsLouderThan(), 0.5f) << "the fireworks go on";
  EXPECT_EQ(play.TextOf("Time"), time_left);
  play.Screenshot("puzzle/solved");

  play.Tap("Solved/Exit");
  play.Wait(1.0f);
  EXPECT_TRUE(Adverts::Covering());
  play.WaitForScene("PuzzleMenu");
  play.Tap("Exit");
  EXPECT_EQ(Scenes::ActiveName(), "LoadingSceneBack");
}

TEST_F(Puzzle, APieceHeldWhenTimeRunsOutGoesBackAndTheBoardStaysShut) {
  Preferences::SetText("PuzzleTextureName", "Puzzle_2");
  StartShuffled();
  play.Screenshot("puzzle/wide");
  // Dropped away from every cell, the piece must return to its own, and the move must not count as
  // an attempt.
  play.Drag(Cell("QzPiece0_0"), PlayThrough::ScreenPoint({0.5f, 0.8f}));
  play.Wait(1.0f);
  play.Press(Cell("QzPiece0_0"));
  play.MoveTo(Cell("QzPiece2_2"), 0.3f);
  // The wait outlasts the one minute on the clock while the piece is still held, so time runs out
  // in the middle of a drag.
  play.WaitToSee("Time's up!", 61.0f);
  play.Lift();
  play.Wait(1.0f);
  EXPECT_EQ(play.TextOf("Attempts"), "000");
  EXPECT_EQ(play.Named("QzPiece0_0").LocalPosition(), kZero);
  play.Screenshot("puzzle/failed");

  play.Tap("Failed/Restart");
  EXPECT_EQ(play.TextOf("Time"), "1 : 0");
  play.Wait(1.5f);
  DragHome(*Misplaced().front());
  EXPECT_EQ(Misplaced().size(), 6u);
}

TEST_F(Puzzle, ARestartInTheMiddleOfTheShuffleLeavesItPlayable) {
  // A stored name that leads out of the picture folder must give way to the first picture.
  Preferences::SetText("PuzzleTextureName", "../icons/home");
  play.Start("PuzzleGame");
  EXPECT_EQ(Scenes::Find<QzPuzzleController>()->PuzzleImage->asset_name, "PuzzleTexture/Puzzle_1");
  // Pausing right after the start catches the shuffle halfway. After the restart, one swap must
  // still take eight misplaced pieces to six.
  play.Tap("Pause");
  play.Screenshot("puzzle/paused");
  play.Tap("Paused/Restart");
  play.Wait(2.1f);
  DragHome(*Misplaced().front());
  EXPECT_EQ(Misplaced().size(), 6u);

  play.Tap("Pause");
  const std::string time_left = play.TextOf("Time");
  play.Wait(2.0f);
  EXPECT_EQ(play.TextOf("Time"), time_left);
  // Peeking leaves the pause, so the clock has to run on.
  play.Tap("Peek");
  play.Wait(2.0f);
  EXPECT_NE(play.TextOf("Time"), time_left);
  play.Screenshot("puzzle/peek");
}

}  // namespace
}  // namespace pipkin
