#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/operations.h"
#include "platform/scene/scene_object.h"

namespace pipkin {

class Camera;
class QzPieceController;
class SoundClip;
class Texture;
class UiImage;
class UiText;
namespace Norp {
class AudioManager;
}

// The board: cuts the chosen picture into pieces, shuffles them and lets the player swap two at a time
// against a countdown. It starts as a child of the camera, with the piece to copy, "PuzzlePieceQz", as its
// own child. Row 0 is the bottom one.
class QzPuzzleController : public Component {
 public:
  static constexpr const char* kPictureKey = "PuzzleTextureName";
  static constexpr float PiecesSpacing = 0.01f;
  static constexpr float PieceWidthInWorld = 1.0f;
  static constexpr std::string_view PieceNamePrefix = "QzPiece";

  // Shown by the scene's object "BackgroundImage".
  Ref<Texture> BackgroundImage;
  float AnimationSpeed = 1.0f;  // The smoothing time of a move, in seconds.
  int TotalRows = 3;
  int TotalCols = 3;
  int TimeToFinishInSeconds = 60;
  Ref<UiText> RemainingTimeDisplay;
  Ref<UiText> NumberOfAttemptsDisplay;
  Ref<UiImage> PeekImage;
  Ref<SoundClip> PieceSlide;
  Ref<SoundClip> PuzzleCompletionSound;
  Ref<SoundClip> TimeUpSound;
  Ref<SoundClip> BackgroundMusic;
  Calls OnPieceMovementComplete;
  Calls OnPuzzleSolved;
  Calls OnTimeUp;
  SERIALISED(BackgroundImage, AnimationSpeed, TotalRows, TotalCols, TimeToFinishInSeconds,
             RemainingTimeDisplay, NumberOfAttemptsDisplay, PeekImage, PieceSlide, PuzzleCompletionSound,
             TimeUpSound, BackgroundMusic, OnPieceMovementComplete, OnPuzzleSolved, OnTimeUp);

  Ref<Texture> PuzzleImage;

  // Starts the same picture again.
  void Reset();
  // Swaps each piece of the lower half with one of the upper half; an odd board's middle piece stays.
  void ShufflePuzzle();
  bool IsPuzzleSolved() const;
  void UpdateUI();

  // Positions are in world space.
  void InterchangePieces(SceneObject& Piece1, Vec3 TargetPosPiece1, SceneObject& Piece2,
                         Vec3 TargetPosPiece2);
  Routine MovePieceToPosition(Ref<SceneObject> PieceToMove, Vec3 TargetPosition,
                              std::function<void()> AfterPieceMoved);

  static std::string ArrIndexToPieceName(int Row, int Col);
  // Row and column, or -1 and -1 for a name that is no piece's.
  static std::pair<int, int> PieceNameToArrIndex(const std::string& PieceName);
  // Gives a piece a quad of its own that shows one cell. The board does the same through materials.
  static void SetPuzzlePieceUV(SceneObject& Piece, int x, int y, int rows, int cols);

  void E_OnPuzzleSolved();
  void E_OnPieceMovementComplete();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void CutPieces(const SceneObject& original, float aspect);
  void FrameBoard(Camera& camera, float aspect) const;
  void PlaceBackground(const Camera& camera) const;
  void TryPickUp(const Camera& camera);
  SceneObject& LetGo();
  void Drop();
  void CountDown();
  void AfterPieceMoved_Callback();
  void Play(SoundClip* clip) const;
  bool PiecePickingAllowed() const { return _runningMoves == 0 && !_isSolved && !_isTimeUp; }

  // Both row by row, by the cell where a piece belongs. The positions are local.
  std::vector<Ref<QzPieceController>> _pieceInstances;
  std::vector<Vec3> _piecePositions;

  Ref<Norp::AudioManager> _audioManager;
  Ref<QzPieceController> _currentHoldingPiece;
  Vec3 _holdingPieceGrabPosition;
  int _currentNumberOfAttempts = 0;
  float _currentTime = 0.0f;  // Seconds left.
  int _runningMoves = 0;
  bool _isShuffling = false;
  bool _isSolved = false;
  bool _isTimeUp = false;
};

}  // namespace pipkin
