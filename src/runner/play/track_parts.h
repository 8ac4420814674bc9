#pragma once

#include "platform/math/color.h"
#include "runner/meta/game_data.h"

namespace pipkin {
class Animator;
class ConstantMotion;
}  // namespace pipkin

// The small behaviours that track pieces and obstacles carry.
namespace pipkin::runner {

// Clears its object away once the runner is well past its local z.
class groundDestroyer : public Component {
 public:
  bool canBeDestroyed = false;
  SERIALISED(canBeDestroyed);

 private:
  void OnStart() override;
  void Check();

  float lastUpdateTime = 0.0f;
};

// Clears its object away a while after it has gone out of view.
class Destroyer : public Component {
  void OnViewEnter() override { isObjDestoy = true; }
  void OnViewExit() override;

  bool isObjDestoy = false;
};

// Swings the drawn world to the right and to the left in turn. The track itself is straight.
class curverSetter : public Component {
 public:
  Vec4 curveOffsetValues{0.0f};
  SERIALISED(curveOffsetValues);

  void BendToRightCurve();
  void BendToLeftCurve();

 private:
  void OnStart() override { BendToRightCurve(); }
  void OnFrame() override;
  void OnDisable() override;

  Vec4 targetCurveVector{0.0f};
};

// An unseen marker that notes when an obstacle has just come into its lane.
class laneBusy : public Component {
 public:
  bool IsBusy = false;

 private:
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Paint(const Color& color);

  float lastTime = 0.0f;
};

// These three back along their own z, toward the runner: always, from when first seen, and while seen.
class ObstacleMoving : public Component {
  void OnFrame() override;
};

class ObstacleMoving_Cart : public Component {
  void OnViewEnter() override { isVisible = true; }
  void OnFrame() override;

  bool isVisible = false;
};

class RocketMoving : public Component {
  void OnViewEnter() override { isMoving = true; }
  void OnViewExit() override { isMoving = false; }
  void OnFrame() override;

  bool isMoving = false;
};

// The trigger that sets a car going.
class MoveCar : public Component {
 public:
  Ref<ConstantMotion> moveScript;
  SERIALISED(moveScript);

 private:
  void OnTriggerEnter(Collider& other) override;
};

class WheelsRotating : public Component {
  void OnFrame() override;
};

class ScrollingUv : public Component {
 public:
  int materialIndex = 0;
  Vec2 uvAnimationRate{1.0f, 0.0f};
  std::string textureName = "_MainTex";
  SERIALISED(materialIndex, uvAnimationRate, textureName);

 private:
  void OnLateFrame() override;

  Vec2 uvOffset{0.0f};
};

// A springboard, good for one launch.
class DoubleJumpMover : public Component {
 public:
  Ref<Animator> DoubleJumpTriggerAnim;
  float jumpHeight = 0.0f;
  SERIALISED(DoubleJumpTriggerAnim, jumpHeight);

 private:
  void OnTriggerEnter(Collider& other) override;
};

// Shows all of a line but its last two coins, and then one more at random.
class CoinRandomActivation : public Component {
 public:
  Objects coins;
  SERIALISED(coins);

 private:
  void OnStart() override;
};

// Shows one of two groups.
class RandomCoinActivation : public Component {
 public:
  Objects coinsGroup;
  SERIALISED(coinsGroup);

 private:
  void OnStart() override;
};

// Shows a few of its objects; one may be drawn twice.
class RandomObjectEnabler : public Component {
 public:
  Objects objects;
  int NumOfEnableObjs = 0;
  SERIALISED(objects, NumOfEnableObjs);

 private:
  void OnEnable() override { SetAllShown(objects, false); }
  void OnStart() override;
};

// Every sixth of these puts a power-up where it stands.
class RandomPowerUpSelect : public Component {
 public:
  static inline PerRun<int> ObjectCount;
  static inline PerRun<bool> canGivePowerUps;

 private:
  void OnStart() override;
};

// Two marks for authors, which no rule reads.
class obstacleWeight : public Component {
 public:
  int weight = 1;
  SERIALISED(weight);
};

class DownToStandingEvent : public Component {};

}  // namespace pipkin::runner
