/*
 * Checks the sliding puzzle's board and the sounds of a rocket. Lay stores the picture's name,
 * loads a scene with one controller under the main camera, and waits until the shuffle is over;
 * the tests then compare names, positions, meshes and the camera with the cells they expect. A
 * piece's current name tells the cell it stands in, and OrigionalName the cell it belongs to. The
 * rocket test loads its own scene and judges it by listening.
 */
#include "app/puzzle/qz_piece_controller.h"
#include "app/puzzle/qz_puzzle_controller.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "support/play_through.h"

namespace pipkin {
namespace {

class Board : public testing::Test {
 protected:
  Board() { RegisterGameClasses(); }

  // Waits out the shuffle.
  void Lay(const std::string& picture, const std::string& settings) {
    // The name is stored before the scene is loaded, because the controller picks up its picture
    // while the scene opens.
    Preferences::SetText("PuzzleTextureName", picture);
    play.LoadScene(
        "children: [{tag: MainCamera, Camera: {orthographic: true}, children: [{position: [0, 0, 3],"
        " QzPuzzleController: {" +
        settings + "}, children: [{template: puzzle/piece}]}]}]");
    play.Wait(3.0f);
  }

  PlayThrough play;
};

TEST_F(Board, AnEvenBoardLeavesNoPieceAtHomeAndEachInTheCellOfItsName) {
  Lay("NoSuchPicture", "TotalRows: 4, TotalCols: 4");
  const std::vector<QzPieceController*> pieces = Scenes::FindAll<QzPieceController>();
  ASSERT_EQ(pieces.size(), 16u);
  for (const QzPieceController* piece : pieces) {
    const SceneObject& object = piece->Owner();
    EXPECT_NE(object.name, piece->OrigionalName);
    const auto [row, column] = QzPuzzleController::PieceNameToArrIndex(object.name);
    // Neighbouring cells are 1.01 apart across and 1.0102 up, so a piece named for row 2, column 1
    // must stand at (1.01, 2.0204).
    EXPECT_LT(Distance(object.LocalPosition(), Vec3(column * 1.01f, row * 1.0102f, 0.0f)), 1e-4f);
  }
  // A name without the expected prefix gives -1 for both row and column.
  EXPECT_EQ(QzPuzzleController::PieceNameToArrIndex("Piece1_2"), std::pair(-1, -1));
}

TEST_F(Board, AWidePictureIsCutIntoWholePixelsAndFramedByItsWidth) {
  Lay("Puzzle_2", "");
  // Integer division drops the odd pixels, and the row pitch must follow from the cell that is
  // left, not from the exact shape of the picture.
  const Int2 cell = Scenes::Find<QzPuzzleController>()->PuzzleImage->Size() / 3;
  const float pitch = static_cast<float>(cell.y) / cell.x + 0.0102f;
  EXPECT_NEAR(play.Named("QzPiece2_0").LocalPosition().y, 2.0f * pitch, 1e-4f);
  // 3.02 is the board's width: three cells of 1 and two gaps of 0.01.
  EXPECT_FLOAT_EQ(Camera::Main()->half_height, 2.4f * 3.02f);
  EXPECT_LT(Distance(Camera::Main()->Owner().Position(), Vec3(1.01f, 2.0f * pitch, 0.0f)), 1e-4f);
}

TEST_F(Board, APieceCanBeGivenItsCellAsTextureCoordinates) {
  Lay("Puzzle_1", "");
  SceneObject& piece = play.Named("QzPiece0_0");
  // Column 1 of 4 gives u from 0.25 to 0.5, and row 0 of 2 gives v from 0 to 0.5. The column is
  // passed before the row, but the number of rows before the number of columns.
  QzPuzzleController::SetPuzzlePieceUV(piece, 1, 0, 2, 4);
  std::vector<Vec2> corners;
  for (const Vertex& corner : piece.Find<MeshRenderer>()->mesh->Data().vertices) corners.push_back(corner.uv);
  EXPECT_THAT(corners, testing::UnorderedElementsAre(Vec2(0.25f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.25f, 0.5f),
                                                     Vec2(0.5f, 0.5f)));
  // The pieces must not share a mesh, or new coordinates for one would change its neighbour too.
  EXPECT_NE(piece.Find<MeshRenderer>()->mesh.Get(),
            play.Named("QzPiece0_1").Find<MeshRenderer>()->mesh.Get());
}

TEST_F(Board, ARocketIsHeardAsItRisesAndAgainAsItBursts) {
  play.LoadScene(R"(
children:
  - ParticleEmitter: {burst: 1, life: 3}
    SoundSource: {}
    ParticleSystemSound: {AudioSet: ., _crackleDelay: 3, shoot: {clips: [common/click]},
                          explosion: {clips: [common/click]}, crackle: {clips: [common/click]}}
)");
  const HeardSound heard = play.Listen(7.0f);
  // Sounds are due at 0, at 3 when the life of 3 s ends, and at 6 after the crackle delay of 3.
  // Between them there must be full silence; the last quiet window stops at 6.95 because the
  // recording ends at 7.
  for (const float moment : {0.0f, 3.0f, 6.0f}) {
    EXPECT_GT(heard.Between(std::max(moment - 0.1f, 0.0f), moment + 0.4f).Peak(), 0.01f) << moment;
    EXPECT_EQ(heard.Between(moment + 0.7f, std::min(moment + 2.8f, 6.95f)).Peak(), 0.0f) << moment;
  }
}

}  // namespace
}  // namespace pipkin
