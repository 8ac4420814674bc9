/*
 * Cuts a picture into a grid of pieces, shuffles them and lets the player exchange them by
 * dragging until each is home or time runs out. A piece's object name is the cell it is in now,
 * and OrigionalName the cell where it belongs, so the puzzle is solved when all the names match.
 * Shuffling and dropping both swap names at once, then let routines move the objects. OnFrame
 * handles the pointer and the countdown; Reset puts everything back and shuffles again.
 */
#include "app/puzzle/qz_puzzle_controller.h"

#include <cstdio>

#include "app/puzzle/puzzle_audio.h"
#include "app/puzzle/qz_piece_controller.h"
#include "app/shell/player_prefs_key.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/math/random.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/clock.h"
#include "platform/scene/scenes.h"
#include "platform/services/preferences.h"
#include "platform/ui/graphics.h"

namespace pipkin {
namespace {

constexpr const char* kFirstPicture = "Puzzle_1";
constexpr float kRowGap = 0.0102f;
// The camera's half height for each unit of the board's longer side, and its distance from the board.
constexpr float kViewPerBoard = 2.4f;
constexpr float kCameraDistance = 3.0f;
constexpr float kMostOfScreenWidth = 0.95f;
constexpr float kPickRange = 100.0f;
constexpr Vec3 kLift{0.0f, 0.0f, -0.1f};
// A moving piece this near its cell snaps into it.
constexpr float kSnapDistance = 0.2f;
// A shuffle's first step is this gentle, so that the whole picture is seen for an instant.
constexpr float kShuffleSmoothing = 10.0f;

// Only a plain name is looked up, so the search stays inside "PuzzleTexture/". An unsuitable or
// unknown name falls back to the first picture.
Texture* ChosenPicture() {
  const std::string name = Preferences::Text(QzPuzzleController::kPictureKey, kFirstPicture);
  const bool plain = name.find_first_of("/\\") == name.npos && name.find("..") == name.npos;
  Texture* chosen = plain ? Assets::Find<Texture>("PuzzleTexture/" + name) : nullptr;
  return chosen ? chosen : Assets::Load<Texture>(std::string("PuzzleTexture/") + kFirstPicture);
}

void SetCollidersEnabled(const SceneObject& piece, bool enabled) {
  for (Collider* collider : piece.FindAllInChildren<Collider>()) collider->SetEnabled(enabled);
}

}  // namespace

std::string QzPuzzleController::ArrIndexToPieceName(int Row, int Col) {
  return fmt::format("{}{}_{}", PieceNamePrefix, Row, Col);
}

// The reverse of ArrIndexToPieceName: a prefix followed by "3_12" gives {3, 12}. A part that can't
// be read stays -1, and so do both when the prefix is absent.
std::pair<int, int> QzPuzzleController::PieceNameToArrIndex(const std::string& PieceName) {
  const size_t prefix = PieceName.find(PieceNamePrefix);
  int row = -1;
  int column = -1;
  if (prefix != PieceName.npos)
    std::sscanf(&PieceName[prefix + PieceNamePrefix.size()], "%d_%d", &row, &column);
  return {row, column};
}

void QzPuzzleController::SetPuzzlePieceUV(SceneObject& Piece, int x, int y, int rows, int cols) {
  MeshRenderer* renderer = Piece.Find<MeshRenderer>();
  if (!renderer || !renderer->mesh) return;
  MeshData quad = renderer->mesh->Data();
  for (Vertex& corner : quad.vertices) {
    // Relies on a quad centred on its origin, where the sign of a coordinate tells the corner. For
    // x = 1 of 4 columns, the left corners get 0.25 and the right ones 0.5.
    corner.uv = Vec2(x + (corner.position.x > 0.0f), y + (corner.position.y > 0.0f)) / Vec2(cols, rows);
  }
  // The piece gets a changed copy, so others that use the same mesh keep theirs.
  renderer->SetMesh(Assets::Keep(std::make_unique<Mesh>(std::move(quad)), &Piece));
}

void QzPuzzleController::OnCreate() {
  _audioManager = Sibling<Norp::AudioManager>();
  _currentTime = static_cast<float>(TimeToFinishInSeconds);
  PuzzleImage = ChosenPicture();
  if (PeekImage) PeekImage->picture = PuzzleImage;
}

void QzPuzzleController::OnStart() {
  if (_audioManager) _audioManager->PlayMusic(BackgroundMusic);
  const SceneObject* original = Owner().Child("PuzzlePieceQz");
  Camera* camera = Owner().FindInParents<Camera>();
  if (!original || !original->Find<Renderer>() || !camera || !PuzzleImage || TotalRows < 2 || TotalCols < 1) {
    Log::Error("The puzzle needs a picture, a camera above it, a \"PuzzlePieceQz\" and two rows");
    return SetEnabled(false);
  }
  // The camera was found among the parents, so this must come after that search. Once detached,
  // the board stays put when FrameBoard moves the camera.
  Owner().SetParent(nullptr);
  // The lower limit of one pixel keeps the aspect from dividing by zero when there are more
  // columns than pixels. A picture of 900 by 600 in 3 columns and 3 rows has cells of 300 by 200,
  // an aspect of about 0.67.
  const Int2 cell = glm::max(PuzzleImage->Size() / Int2(TotalCols, TotalRows), 1);
  const float aspect = static_cast<float>(cell.y) / cell.x;
  // The order matters: framing needs the cells' positions, the background needs the framed camera,
  // and the shuffle needs world positions after the board has been scaled.
  CutPieces(*original, aspect);
  FrameBoard(*camera, aspect);
  PlaceBackground(*camera);
  ShufflePuzzle();
}

void QzPuzzleController::CutPieces(const SceneObject& original, float aspect) {
  const Vec2 share = 1.0f / Vec2(TotalCols, TotalRows);
  for (int row = 0; row < TotalRows; ++row) {
    for (int column = 0; column < TotalCols; ++column) {
      SceneObject& piece = *original.Copy(&Owner());
      Material& material = piece.Find<Renderer>()->OwnMaterial();
      material.SetTexture("_MainTex", PuzzleImage);
      material.SetVector("_MainTex_Tiling", Vec4(share, 0.0f, 0.0f));
      // Tiling shrinks the picture to one cell's share and the offset picks the cell: in 4
      // columns, column 2 starts at 0.5.
      material.SetTextureOffset("_MainTex", Vec2(column, row) * share);
      piece.name = ArrIndexToPieceName(row, column);
      piece.SetLocalScale({PieceWidthInWorld, aspect, 1.0f});
      piece.SetLocalPosition({column * (PieceWidthInWorld + PiecesSpacing), row * (aspect + kRowGap), 0.0f});
      piece.SetActive(true);

      QzPieceController* controller = piece.FindOrAdd<QzPieceController>();
      controller->OrigionalName = piece.name;
      controller->QzPuzzleControllerInstance = this;
      // The two lists grow together, row by row, so a cell's index in both is row * TotalCols +
      // column. FrameBoard and Reset rely on this.
      _pieceInstances.push_back(controller);
      _piecePositions.push_back(piece.LocalPosition());
    }
  }
}

// The camera looks one row above the board's middle, which leaves the top of the screen to the interface.
void QzPuzzleController::FrameBoard(Camera& camera, float aspect) const {
  const auto cell = [this](int row, int column) {
    return Owner().PointToWorld(_piecePositions[row * TotalCols + column]);
  };
  const float width = TotalCols * PieceWidthInWorld + (TotalCols - 1) * PiecesSpacing;
  const float height = TotalRows * aspect + (TotalRows - 1) * PiecesSpacing;
  camera.half_height = kViewPerBoard * std::max(width, height);
  // On a tall screen the view is narrower than the board.
  const float room = kMostOfScreenWidth * 2.0f * camera.half_height * camera.Aspect();
  // Only ever shrinks the board. At scale 1, a width of 2 and room for 1.8 give a scale of 0.9.
  Owner().SetLocalScale(Owner().LocalScale() * std::min(room / (width * Owner().LocalScale().x), 1.0f));
  // Read after the scaling, since the cells' world positions have just changed.
  camera.Owner().SetPosition({(cell(1, 0).x + cell(1, TotalCols - 1).x) / 2.0f,
                              (cell(TotalRows - 1, 0).y - cell(0, 0).y) / 2.0f + cell(1, 0).y,
                              cell(0, 0).z - kCameraDistance});
}

void QzPuzzleController::PlaceBackground(const Camera& camera) const {
  SceneObject* background = Scenes::FindNamed("BackgroundImage");
  if (!background) return;
  Renderer* renderer = background->Find<Renderer>();
  if (!BackgroundImage || !renderer) return background->SetActive(false);
  renderer->OwnMaterial().SetTexture("_MainTex", BackgroundImage);
  background->SetParent(nullptr);
  // Detached first, so that this scale is not multiplied by a parent's. It matches the camera's
  // full view, and the position below keeps the background's own depth.
  background->SetLocalScale({2.0f * camera.half_height * camera.Aspect(), 2.0f * camera.half_height, 1.0f});
  background->SetPosition(Vec3(Vec2(camera.Owner().Position()), background->Position().z));
}

// Pairs each piece of the first half with a different random piece of the second, so none is given
// two moves. Of 9 pieces, 0 to 3 trade places with 5 to 8, and number 4 stays where it is.
void QzPuzzleController::ShufflePuzzle() {
  _isShuffling = true;
  const float usual_smoothing = std::exchange(AnimationSpeed, kShuffleSmoothing);
  for (QzPieceController* piece : _pieceInstances) SetCollidersEnabled(piece->Owner(), false);

  const size_t half = _pieceInstances.size() / 2;
  std::vector<Ref<QzPieceController>> candidates(_pieceInstances.end() - half, _pieceInstances.end());
  for (size_t i = 0; i < half; ++i) {
    QzPieceController* partner = Random().Pick(candidates);
    std::erase(candidates, partner);
    SceneObject& lower = _pieceInstances[i]->Owner();
    SceneObject& upper = partner->Owner();
    // The names change before the objects arrive, so they already describe the final layout while
    // the pieces are moving.
    std::swap(lower.name, upper.name);
    InterchangePieces(lower, upper.Position(), upper, lower.Position());
  }

  for (QzPieceController* piece : _pieceInstances) SetCollidersEnabled(piece->Owner(), true);
  // The moves read AnimationSpeed afresh at each step, so the later steps run at the usual rate.
  AnimationSpeed = usual_smoothing;
}

// The targets are passed by value, so each piece keeps its partner's old position as its goal.
// Only the second move has a callback, which makes one exchange report once.
void QzPuzzleController::InterchangePieces(SceneObject& Piece1, Vec3 TargetPosPiece1, SceneObject& Piece2,
                                           Vec3 TargetPosPiece2) {
  StartRoutine(MovePieceToPosition(&Piece1, TargetPosPiece1, nullptr));
  StartRoutine(MovePieceToPosition(&Piece2, TargetPosPiece2, [this] { AfterPieceMoved_Callback(); }));
}

Routine QzPuzzleController::MovePieceToPosition(Ref<SceneObject> PieceToMove, Vec3 TargetPosition,
                                                std::function<void()> AfterPieceMoved) {
  ++_runningMoves;
  Vec3 velocity;
  // The reference is tested again after each wait, as the piece may have gone in the meantime. The
  // velocity lives in the routine and carries over from step to step.
  while (PieceToMove && Distance(PieceToMove->Position(), TargetPosition) > kSnapDistance) {
    PieceToMove->SetPosition(
        SpringToward(PieceToMove->Position(), TargetPosition, velocity, AnimationSpeed, Clock::kPhysicsStep));
    co_await NextPhysicsStep();
  }
  if (PieceToMove) PieceToMove->SetPosition(TargetPosition);
  --_runningMoves;
  if (AfterPieceMoved) AfterPieceMoved();
  // Comes after the callback, so that a report from the shuffle's last move still makes no slide
  // sound.
  if (_runningMoves == 0) _isShuffling = false;
}

void QzPuzzleController::AfterPieceMoved_Callback() {
  OnPieceMovementComplete.Run();
  if (IsPuzzleSolved()) {
    // Set before the event runs. If a listener calls Reset, setting it afterwards would mark the
    // new game as solved.
    _isSolved = true;
    OnPuzzleSolved.Run();
    Play(PuzzleCompletionSound);
  } else if (!_isShuffling) {
    Play(PieceSlide);
  }
}

bool QzPuzzleController::IsPuzzleSolved() const {
  // Compares names, not positions, so a piece still on its way already counts as being in its new
  // cell.
  return std::ranges::all_of(_pieceInstances,
                             [](auto& piece) { return piece->Owner().name == piece->OrigionalName; });
}

void QzPuzzleController::OnFrame() {
  UpdateUI();
  const Camera* camera = Camera::Main();
  if (!camera) return;
  if (_currentHoldingPiece) {
    _currentHoldingPiece->IsCanColliding = true;
    if (QzPieceController* beneath = _currentHoldingPiece->PieceBeneath()) beneath->HighLightPiece();
  } else if (Input::Pressed(MouseButton::Left) && PiecePickingAllowed()) {
    // A press on the interface must not also pick up the piece behind it.
    if (PlayerPrefsKey::IsPointerOverUI()) return;
    TryPickUp(*camera);
  }
  // Comes after the pick-up, so that a press and release within one frame still drops the piece,
  // and before the piece follows the pointer, so that a dropped one is left to its routine.
  if (_currentHoldingPiece && Input::Released(MouseButton::Left)) Drop();
  if (_currentHoldingPiece) {
    SceneObject& piece = _currentHoldingPiece->Owner();
    // Only x and y follow the pointer; z keeps the lift.
    piece.SetPosition(
        Vec3(Vec2(camera->ScreenToWorld(Vec3(Input::PointerPosition(), 0.0f))), piece.Position().z));
  }
  if (PiecePickingAllowed()) CountDown();
}

void QzPuzzleController::TryPickUp(const Camera& camera) {
  const auto hit = Physics::CastRay(camera.ScreenRay(Input::PointerPosition()), kPickRange,
                                    {.layers = LayerMask::Only(LayerNamed("PlayerAni"))});
  if (!hit || hit->HitObject().name.find(PieceNamePrefix) == std::string::npos) return;
  _currentHoldingPiece = hit->HitObject().Find<QzPieceController>();
  // Saved before the lift, because Drop uses it as a resting place, for this piece or for the one
  // it is exchanged with.
  _holdingPieceGrabPosition = hit->HitObject().Position();
  hit->HitObject().Move(kLift);
}

// Needs a held piece, as it dereferences it without a test. It undoes the pick-up: no more
// collisions, no highlight, and the lift taken back.
SceneObject& QzPuzzleController::LetGo() {
  QzPieceController& held = *std::exchange(_currentHoldingPiece, nullptr);
  held.IsCanColliding = false;
  held.LeavePieceBeneath();
  held.Owner().Move(-kLift);
  return held.Owner();
}

void QzPuzzleController::Drop() {
  // Must be read before LetGo, which forgets the piece beneath. Once time is up the held piece
  // just goes back.
  const QzPieceController* beneath = _isTimeUp ? nullptr : _currentHoldingPiece->PieceBeneath();
  SceneObject& held = LetGo();
  if (!beneath) {
    StartRoutine(
        MovePieceToPosition(&held, _holdingPieceGrabPosition, [this] { AfterPieceMoved_Callback(); }));
    return;
  }
  SceneObject& other = beneath->Owner();
  std::swap(held.name, other.name);
  // Only an exchange counts as an attempt; a piece dropped over nothing returns free of charge.
  ++_currentNumberOfAttempts;
  InterchangePieces(held, other.Position(), other, _holdingPieceGrabPosition);
}

void QzPuzzleController::CountDown() {
  _currentTime = std::max(_currentTime - Clock::FrameTime(), 0.0f);
  if (_currentTime > 0.0f) return;
  // Set first for the same reason as _isSolved: a listener may start a new game.
  _isTimeUp = true;
  OnTimeUp.Run();
  Play(TimeUpSound);
}

void QzPuzzleController::UpdateUI() {
  const int seconds = Truncate(_currentTime);
  if (NumberOfAttemptsDisplay) NumberOfAttemptsDisplay->text = fmt::format("{:03}", _currentNumberOfAttempts);
  // The seconds are not padded: 125.7 left shows as "2 : 5", while 7 attempts show as "007".
  if (RemainingTimeDisplay) RemainingTimeDisplay->text = fmt::format("{} : {}", seconds / 60, seconds % 60);
}

void QzPuzzleController::Reset() {
  // A move left running would pull against the shuffle for ever.
  StopRoutines();
  // The stopped moves never reach their own decrement. A count left above zero would keep
  // _isShuffling set after the new shuffle.
  _runningMoves = 0;
  // Must come before the pieces are placed, because LetGo shifts the held one by the lift.
  if (_currentHoldingPiece) LetGo();
  for (size_t i = 0; i < _pieceInstances.size(); ++i) {
    // Names and positions go home together, so the shuffle starts from a solved board on which
    // both agree.
    _pieceInstances[i]->Owner().name = _pieceInstances[i]->OrigionalName;
    _pieceInstances[i]->Owner().SetLocalPosition(_piecePositions[i]);
  }
  _currentNumberOfAttempts = 0;
  _currentTime = static_cast<float>(TimeToFinishInSeconds);
  _isSolved = _isTimeUp = false;
  ShufflePuzzle();
  UpdateUI();
}

void QzPuzzleController::Play(SoundClip* clip) const {
  if (_audioManager) _audioManager->PlaySFXSound(clip);
}

void QzPuzzleController::E_OnPuzzleSolved() { Log::Warning("Puzzle is solved"); }
void QzPuzzleController::E_OnPieceMovementComplete() { Log::Warning("Movement completed"); }

}  // namespace pipkin
