#pragma once

#include "platform/scene/scene_object.h"

namespace pipkin {
class Animator;
}

// The two components that go along with the runner.
namespace pipkin::runner {

// Feels for an obstacle in the next lane, with a ray on either side of the runner's middle.
class PlayerObstacleCheck : public Component {
 public:
  Vec3 charPositionOffset;
  SERIALISED(charPositionOffset);

  // What the last check found: its two rays, and whichever was cast last.
  bool firstHit = false;
  bool SecondHIt = false;
  bool ObstacleAtRightSide = false;

  bool CheckLeftSide() { return Check(kLeft); }
  bool CheckRightSide() { return Check(kRight); }

 private:
  bool Check(const Vec3& side);
};

// Moves a figure that chases the runner. It is for show, and only content sets it off.
class PlayerEnemyController : public Component {
 public:
  enum class PlayerEnemyStates { Idle, chasing, attack, movingBack, none };
  static inline Ref<PlayerEnemyController> Static;

  Ref<SceneObject> enemy;
  Ref<Animator> enemyAnims;
  float enemySpeed = 0.1f;  // Metres a frame.
  float CamZPosition = kCameraNear;
  SERIALISED(enemy, enemyAnims, enemySpeed, CamZPosition);
  NEEDS(enemy, enemyAnims);

  PlayerEnemyStates currentEnemyState = PlayerEnemyStates::none;
  Vec3 enemyTargetposition;

  void SetEnemyState(PlayerEnemyStates state) { currentEnemyState = state; }
  void moveBackToCamera();
  void ResetToChase();
  void QuickHideEnemy();

 private:
  static constexpr float kCameraNear = -8.0f;
  static constexpr float kCameraFar = -10.0f;

  void OnStart() override;
  void OnFrame() override;
  void CloseIn(const Vec3& place);
};

}  // namespace pipkin::runner
