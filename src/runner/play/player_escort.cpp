/*
 * Looks for obstacles beside the runner, and moves the figure that chases it. The check casts its
 * rays when asked. The chaser's state is a request that OnFrame uses up, turning it into a target
 * which the figure then approaches frame by frame.
 */
#include "runner/play/player_escort.h"

#include "platform/animation/animator.h"
#include "platform/physics/physics.h"
#include "runner/meta/game_data.h"

namespace pipkin::runner {
namespace {

constexpr float kSideReach = 2.0f;

constexpr Vec3 kAttacking{0.0f, 0.0f, -2.0f};
constexpr Vec3 kChasing{0.0f, 0.0f, -5.0f};
constexpr Vec3 kTrailing{0.0f, 0.0f, -10.0f};
constexpr Vec3 kLeftBehind{0.0f, 0.0f, -70.0f};
constexpr float kChaseSeconds = 5.0f;

}  // namespace

bool PlayerObstacleCheck::Check(const Vec3& side) {
  const auto blocked_from = [&](const Vec3& origin) {
    const auto hit = Physics::CastRay({origin, side}, kSideReach);
    return ObstacleAtRightSide = hit && Contains(hit->HitObject().tag, "Obstacle");
  };
  firstHit = blocked_from(Owner().Position() + charPositionOffset);
  // Both rays are cast even when the first one hits, so that both fields belong to the same check.
  SecondHIt = blocked_from(Owner().Position() - charPositionOffset);
  return firstHit || SecondHIt;
}

void PlayerEnemyController::OnStart() {
  Static = this;
  currentEnemyState = PlayerEnemyStates::none;
  enemyTargetposition = kTrailing;
}

void PlayerEnemyController::OnFrame() {
  if (currentEnemyState == PlayerEnemyStates::chasing) {
    CloseIn(kChasing);
    // The figure falls back to its trailing place after 5 seconds.
    CallLater("moveBackToCamera", kChaseSeconds, [this] { moveBackToCamera(); });
  } else if (currentEnemyState == PlayerEnemyStates::attack) {
    CloseIn(kAttacking);
    CancelCalls("CamZPositionReset");
    enemyAnims->Fire("attack");
  }
  // The speed is per frame: at 0.1, going from -10 to -5 takes 50 frames.
  enemy->SetLocalPosition(StepToward(enemy->LocalPosition(), enemyTargetposition, enemySpeed));
}

void PlayerEnemyController::CloseIn(const Vec3& place) {
  enemyTargetposition = place;
  CamZPosition = kCameraFar;
  // With the request cleared, the branch in OnFrame runs once for each one.
  currentEnemyState = PlayerEnemyStates::none;
}

void PlayerEnemyController::moveBackToCamera() {
  enemyTargetposition = kTrailing;
  CamZPosition = kCameraNear;
}

void PlayerEnemyController::ResetToChase() {
  currentEnemyState = PlayerEnemyStates::none;
  enemyAnims->Fire("Run");
  moveBackToCamera();
}

void PlayerEnemyController::QuickHideEnemy() {
  CamZPosition = kCameraNear;
  enemyTargetposition = kLeftBehind;
  // The target moves along with the figure, which would otherwise walk back into view.
  enemy->SetLocalPosition(kLeftBehind);
}

}  // namespace pipkin::runner
