/*
 * Lets a dragged piece remember the one other piece it is over. The board sets IsCanColliding
 * during a drag, reads PieceBeneath to highlight it and to decide the drop, and then calls
 * LeavePieceBeneath. Trigger events outside a drag change nothing.
 */
#include "app/puzzle/qz_piece_controller.h"

#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace pipkin {
namespace {

constexpr float kStartupSeconds = 2.0f;
constexpr Color kHighlight{0.0f, 1.0f, 0.0f};

}  // namespace

void QzPieceController::OnStart() {
  After(kStartupSeconds, [this] { _isStartupCollision = false; });
}

// The trigger is a child of its piece, so the piece is looked for on the parent. Names are
// compared in lower case.
QzPieceController* QzPieceController::PieceOf(const Collider& trigger) const {
  std::string name = trigger.Owner().name;
  std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
  const SceneObject* piece = trigger.Owner().Parent();
  return piece && name.find("piecereplacement") != name.npos ? piece->Find<QzPieceController>() : nullptr;
}

void QzPieceController::OnTriggerEnter(Collider& other) {
  QzPieceController* piece = PieceOf(other);
  if (!IsCanColliding || _isStartupCollision || !piece || piece == this) return;
  // Clears the earlier piece's tint first, so that only one stays highlighted.
  LeavePieceBeneath();
  _collidingPieceInstance = piece;
}

void QzPieceController::OnTriggerExit(Collider& other) {
  if (!IsCanColliding) return;
  _isStartupCollision = false;
  // When a drag crosses from one piece to the next, the new one may be entered before the old one
  // is left. That late exit must not drop the new piece.
  if (PieceOf(other) == _collidingPieceInstance) LeavePieceBeneath();
}

void QzPieceController::LeavePieceBeneath() {
  if (_collidingPieceInstance) _collidingPieceInstance->Tint(kWhite);
  _collidingPieceInstance = nullptr;
}

void QzPieceController::HighLightPiece() { Tint(kHighlight); }

void QzPieceController::Tint(const Color& color) {
  if (Renderer* renderer = Sibling<Renderer>()) renderer->OwnMaterial().SetColor("_Color", color);
}

}  // namespace pipkin
