/*
 * Lets a coin react to the magnet: the switch-on signal enlarges its trigger and the switch-off
 * signal restores it. After MoveToPlayer the coin flies to the runner and is destroyed on arrival.
 * It listens to the signals only while enabled.
 */
#include "runner/play/coin_control.h"

#include "platform/physics/collider.h"
#include "platform/scene/clock.h"
#include "runner/play/player_controller.h"

namespace pipkin::runner {
namespace {

constexpr Vec3 kMagnetReach{20.0f, 15.0f, 20.0f};
constexpr float kPullSpeed = 80.0f;
constexpr float kArrivedWithin = 4.0f;
constexpr float kUnseenSeconds = 1.0f;

}  // namespace

void coinControl::OnEnable() {
  if (!coinTrans) coinTrans = &Owner();
  box = Sibling<BoxCollider>();
  if (box) originalScale = box->size;
  PlayerController::switchOnMagnetPower->Join(this, &coinControl::Grow);
  PlayerController::switchOFFMagnetPower->Join(this, &coinControl::resetSize);
}

void coinControl::OnDisable() {
  PlayerController::switchOnMagnetPower->Leave(this);
  PlayerController::switchOFFMagnetPower->Leave(this);
}

void coinControl::OnStart() {
  // A coin that appears while the magnet is already on has missed the signal, so it checks the
  // flag.
  if (*isONMagetPower) Grow();
}

void coinControl::Grow() {
  if (box) box->SetSize(kMagnetReach);
}

void coinControl::resetSize() {
  if (box) box->SetSize(originalScale);
}

void coinControl::MoveToPlayer() {
  moveToPlayer = true;
  if (!box) return;
  // The flying coin needs no trigger any more, and without one it can't be touched a second time.
  box->SetEnabled(false);
  box->Remove();
}

void coinControl::OnPhysicsStep() {
  if (!moveToPlayer) return;
  const Vec3& runner = *PlayerController::thisPosition;
  // Aims just ahead of the runner, while arrival is measured from the runner itself.
  coinTrans->SetPosition(
      StepToward(coinTrans->Position(), runner + kForward, kPullSpeed * Clock::kPhysicsStep));
  if (Distance(coinTrans->Position(), runner) < kArrivedWithin) Owner().DestroyNow();
}

void coinControl::OnViewExit() { Owner().DestroyAfter(kUnseenSeconds); }

}  // namespace pipkin::runner
