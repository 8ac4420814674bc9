#pragma once

#include <string>

#include "platform/math/color.h"
#include "platform/scene/scene_object.h"

namespace pipkin {

class QzPuzzleController;

// One piece of the puzzle. Its object's name says which cell it is in now. While it is dragged, it notices
// the piece beneath it by that piece's small "PieceReplacement" trigger.
class QzPieceController : public Component {
 public:
  Ref<QzPuzzleController> QzPuzzleControllerInstance;
  // The name of the cell where it belongs.
  std::string OrigionalName = "Piece";
  // Only while it is dragged.
  bool IsCanColliding = false;

  bool IsCollidingWithPiece() const { return _collidingPieceInstance != nullptr; }
  // Null when it is over none.
  QzPieceController* PieceBeneath() const { return _collidingPieceInstance; }
  // Also takes the highlight off that piece.
  void LeavePieceBeneath();

  void HighLightPiece();

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  QzPieceController* PieceOf(const Collider& trigger) const;
  void Tint(const Color& color);

  // The pieces cross each other during the first shuffle.
  bool _isStartupCollision = true;
  Ref<QzPieceController> _collidingPieceInstance;
};

}  // namespace pipkin
