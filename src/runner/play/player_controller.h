#pragma once

#include <array>

#include "platform/scene/event.h"
#include "platform/scene/per_run.h"
#include "platform/scene/scene_object.h"

namespace pipkin {
class Animator;
class CapsuleMover;
class SpringBone;
}  // namespace pipkin

namespace pipkin::runner {

class PlayerObstacleCheck;

// A crash leads through PlayerDead to Idle, where the runner lies until a continue.
enum class PlayerStates { PlayerAlive, PlayerDead, fly, powerJump, empty, Tutorial, Idle };

// The animal that runs toward +z by itself, on the object tagged "Player". What it may do next depends on the
// state of its animator: it jumps only out of "Run", and is low only in "Roll" and "Slide".
// player_pick_ups.cpp has what it does with the triggers that it touches.
class PlayerController : public Component {
 public:
  enum class PlayerLane { one, two, three };

  // As of the start of the last physics step.
  static inline PerRun<Vec3> thisPosition;
  // A springboard is waiting to launch it; the jump shoe is on.
  static inline PerRun<bool> doubleJump, powerJump;
  // It has just run into one, and the pieces are yet to be made.
  static inline PerRun<bool> isBarrelBroken, isPotBroken;
  static inline PerRun<Vec3> barrelPosition, potPosition;
  static inline PerRun<Event<>> switchOnMagnetPower, switchOFFMagnetPower, DestroyUpCoins;

  // The scene's runner, or null. It walks the scene.
  static PlayerController* Find();

  Ref<Animator> playerAnimator;
  Ref<PlayerObstacleCheck> ObstacleCheck;
  Ref<SceneObject> powerObj_JetPack, powerObj_Magnet;
  // The jet pack's sway; may be absent.
  Ref<SpringBone> BoneSet;

  // It covers a fifth of the square of this in a second.
  float speed = 10.0f;
  float TopSpeed = 10.0f;  // In flight.
  float jumpSpeed = 8.0f;
  float powerJumpSpeed = 3.0f;  // On top of `jumpSpeed`.
  float gravity = 20.0f;
  float MinimumWorldHeight = 0.99f;
  // The barrels and pots, hit in quick succession, that end a run.
  int hitCount = 3;

  // The capsule's heights and centres.
  float StandingHeight = 0.0f, DownHeight = 0.0f;
  Vec3 StandingPosition, DownPosistion, flyPosition;

  std::array<float, 3> LanesPositions{};
  PlayerLane currentLane = PlayerLane::one;
  // These two are shares of the way that is left, in each step.
  float laneShiftSpeed = 0.0f;
  float flySpeed = 0.0f;
  float flyHeight = 0.0f;
  // Degrees of yaw in flight, for each metre off the middle.
  float tilt = 0.0f;
  SERIALISED(playerAnimator, ObstacleCheck, powerObj_JetPack, powerObj_Magnet, BoneSet, speed, TopSpeed,
             jumpSpeed, powerJumpSpeed, gravity, MinimumWorldHeight, hitCount, StandingHeight, DownHeight,
             StandingPosition, DownPosistion, flyPosition, LanesPositions, currentLane, laneShiftSpeed,
             flySpeed, flyHeight, tilt);
  NEEDS(playerAnimator, ObstacleCheck);

  PlayerStates CurrentState = PlayerStates::PlayerAlive;
  int Coin = 0;
  // What `speed` returns to after a crash or a flight.
  float presentSpeed = 0.0f;
  PlayerLane lastLane = PlayerLane::one;
  Ref<SceneObject> lastHitObj;
  bool isMagnetIndicator = false;
  bool isMultiplierIndicator = false;
  bool isFlyModeIndicator = false;
  bool isJumpModeIndicator = false;

  bool OnFoot() const {
    return CurrentState == PlayerStates::PlayerAlive || CurrentState == PlayerStates::powerJump;
  }

  void LeftSideMoving();
  void RightSideMoving();
  void Slide_Roll();
  void PlayJumpSound();
  // Launches it when it next stands on the ground, and uses the board up.
  static void TakeSpringboard(Collider& board);
  void addSpeed(float amount);
  // It gets up a second later, and slowly regains its speed.
  void RespwanPlayer();
  void GameEnd();

  // The ends of the power-ups.
  void switchOffMagnet();
  void switchOffMultiplier();
  void PowerJumpReset();
  void JetPackPowerReset();

 private:
  void OnStart() override;
  void OnDestroy() override;
  void OnPhysicsStep() override;
  void OnMoverHit(const MoverHit& hit) override;
  void OnTriggerEnter(Collider& other) override;

  bool Playing(std::string_view state) const;
  Vec3 Stride() const;
  void Run();
  void Fly();
  void LieDown();
  void ProbeGround();
  void BlendLane();
  void DecideJump();
  void ShapeCapsule();
  void ChangeLane(int step, bool blocked, std::string_view bump, std::string_view counter);
  void Crash(SceneObject& touched);
  void PlayCrash(bool run_over);
  void latePlayerAliveOnRespwan();
  Routine RecoverySpeed();
  bool Recovering() const;

  void TakeCoin(SceneObject& coin);
  void TakeMagnet();
  void TakeMultiplier();
  void TakeProjectiles();
  void TakeJumpShoe();
  void TakeJetPack();
  void HitBarrel(const SceneObject& barrel);
  void HitPot(const SceneObject& pot);
  void Stumble();
  void WearJetPack(bool worn);

  Ref<CapsuleMover> controller;
  Vec3 moveDirection;
  float lanePosition = 0.0f;
  float targetLanePosition = 0.0f;
  // The model's own place.
  Vec3 orginPosition;
  int barrelPotTouche_Count = 0;
  RoutineHandle respawn;
  RoutineHandle recovery;
  // Seconds since the scene was loaded.
  float lastTimeColliderChange = 0.0f;
  float lastTriggerJumpTime = 0.0f;
  float lastDownAnimPlayTime = 0.0f;
};

}  // namespace pipkin::runner
