/*
 * Drives the runner from the physics step, where CurrentState picks running, flight or the single
 * step after a crash. Swipes and springboards only leave requests, a lane number and jump flags,
 * which later steps turn into movement. A collision goes through OnMoverHit to Crash, which stops
 * the run and either ends it or offers a continue. RespwanPlayer then waits,
 * latePlayerAliveOnRespwan sets the runner going again and RecoverySpeed restores its pace.
 * Throughout, speed is the pace in use and presentSpeed the one to return to.
 */
#include "runner/play/player_controller.h"

#include "platform/animation/animator.h"
#include "platform/animation/constant_motion.h"
#include "platform/base/log.h"
#include "platform/physics/capsule_mover.h"
#include "platform/physics/physics.h"
#include "platform/scene/clock.h"
#include "platform/scene/scenes.h"
#include "runner/meta/sound_controller.h"
#include "runner/play/equations.h"
#include "runner/play/game_controller.h"
#include "runner/play/ingame_ui_control.h"
#include "runner/play/input_controller.h"
#include "runner/play/obstacle_generator.h"
#include "runner/play/player_camera.h"
#include "runner/play/player_escort.h"
#include "runner/play/quib_helper.h"

namespace pipkin::runner {
namespace {

constexpr char runState[] = "Base Layer.Run";
constexpr char downStateValue1[] = "Base Layer.Slide";
constexpr char downStateValue2[] = "Base Layer.Roll";
constexpr char downStateValue3[] = "Base Layer.Down";
constexpr char JumpStateValue[] = "Base Layer.jump";
constexpr char Double_Jump[] = "Base Layer.Double_Jump";
constexpr char deadState[] = "Base Layer.CrashBack";
constexpr char flyState[] = "Base Layer.JetPackFly";

// The whole game quickens as a run goes on.
constexpr float kQuickening = 0.001f;
constexpr float kTopTimeScale = 1.4f;
constexpr float kStrideFactor = 10.0f;
// Milestones add nothing from this speed on.
constexpr float kFastEnough = 10.0f;
constexpr float kCruisingHeight = 10.0f;

constexpr float kProbeLength = 5.0f;
constexpr float kDiveAbove = 2.0f;
constexpr float kLandBelow = 1.0f;
constexpr float kDiveInterval = 1.0f;
constexpr float kStandUpInterval = 0.2f;
constexpr float kSpringboardInterval = 0.1f;

// How the model is thrown by a train or a car.
constexpr Vec3 offset_zhuangfei{0.0f, 2.0f, -1.0f};
constexpr float kObstacleLingers = 0.5f;
constexpr float kRespawnWait = 1.0f;
constexpr float kRespawnSpeed = 4.0f;
constexpr float kRecoveryPace = 2.0f;

// The whole obstacle that a collider belongs to: itself, its parent or its grandparent.
SceneObject* ObstacleOf(SceneObject& touched) {
  SceneObject* object = &touched;
  for (int num = 0; object && num < 3; ++num, object = object->Parent()) {
    if (Contains(object->name, "Pf_")) return object;
  }
  // None of the three is named as an obstacle, which Crash treats as something that cannot be
  // cleared away.
  return nullptr;
}

// The ground, the roof that it is on, or the height of a roof.
float HeightAfterCrash(float height) { return height < 3.0f ? 0.0f : height < 6.0f ? height : 4.4f; }

}  // namespace

PlayerController* PlayerController::Find() {
  const SceneObject* player = Scenes::FindTagged("Player");
  return player ? player->Find<PlayerController>() : nullptr;
}

void PlayerController::OnStart() {
  *doubleJump = *powerJump = *isBarrelBroken = *isPotBroken = false;
  *thisPosition = Owner().Position();
  WearJetPack(false);
  Hide(powerObj_Magnet);
  controller = Sibling<CapsuleMover>();
  // PlayCrash may throw the model away from this place, and latePlayerAliveOnRespwan puts it back.
  orginPosition = playerAnimator->Owner().LocalPosition();
  CurrentState = PlayerStates::PlayerAlive;
  presentSpeed = speed;
  Clock::SetScale(1.0f);
}

void PlayerController::OnDestroy() {
  // The run goes on quickening time while the next scene loads in the background; that scene starts at normal
  // speed.
  if (Clock::Scale() > 0.0f) Clock::SetScale(1.0f);
}

void PlayerController::OnPhysicsStep() {
  *thisPosition = Owner().Position();
  if (GameController::Static->isGamePaused) return;
  if (CurrentState == PlayerStates::PlayerAlive) {
    Run();
  } else if (CurrentState == PlayerStates::fly) {
    Fly();
  } else if (CurrentState == PlayerStates::PlayerDead) {
    LieDown();
  }
}

bool PlayerController::Playing(std::string_view state) const { return playerAnimator->State().Is(state); }

Vec3 PlayerController::Stride() const {
  // This is a velocity, which the callers multiply by the step once more. It grows with the square
  // of speed: with a step of 0.02 seconds, speed 10 gives 10 * 0.02 * 10 * 10 = 20 metres a
  // second, and speed 5 gives 5.
  return Owner().Forward() * (kStrideFactor * Clock::kPhysicsStep * speed) * speed;
}

void PlayerController::Run() {
  if (Playing(deadState)) playerAnimator->Fire("Run");
  // A pause takes hold from the next frame, so the steps that this frame still owes must leave it alone.
  if (Clock::Scale() > 0.0f) {
    // The scale gains 0.001 for each second of physics time, so going from 1 to 1.4 takes 400 such
    // seconds.
    Clock::SetScale(std::min(Clock::Scale() + kQuickening * Clock::kPhysicsStep, kTopTimeScale));
  }
  // The probe comes before DecideJump, so that a springboard found here can launch a grounded
  // runner in the same step.
  ProbeGround();
  BlendLane();
  if (controller->Grounded()) {
    GameController::Static->stopObsticalIns = false;
    // Only a grounded runner takes a new stride, which also clears the fall speed. In the air it
    // keeps the velocity that it took off with, while gravity adds up in y.
    moveDirection = Stride();
    DecideJump();
  }
  moveDirection.y -= gravity * Clock::kPhysicsStep;
  controller->Move(moveDirection * Clock::kPhysicsStep);
  const Vec3 reached = Owner().Position();
  // Only z is kept as the mover left it. BlendLane alone decides x, so a sideways push in a
  // collision has no lasting effect, and y is held at the minimum height or above.
  Owner().SetPosition({lanePosition, std::max(reached.y, MinimumWorldHeight), reached.z});
  ShapeCapsule();
}

void PlayerController::DecideJump() {
  bool& asked = InputController::Static->isJump;
  // The springboard's launch is used up here, and it works from any animation. An ordinary request
  // needs the Run state, and is left standing when that is not playing yet.
  const bool sprung = std::exchange(*doubleJump, false);
  if (!sprung && !(asked && Playing(runState))) return;
  asked = false;
  if (sprung || *powerJump) {
    if (*powerJump || !Playing(Double_Jump)) playerAnimator->Fire("JumpPower");
    // With the default values this is 8 + 3 = 11 metres a second against 8 for a plain jump. Under
    // a gravity of 20 that is a rise of about 3 metres against 1.6.
    moveDirection.y = jumpSpeed + powerJumpSpeed;
  } else {
    playerAnimator->Fire("Jump");
    PlayJumpSound();
    Stored::CountDown(Stored::kJumpsLeft);
    moveDirection.y = jumpSpeed;
  }
}

void PlayerController::ShapeCapsule() {
  if (Playing(downStateValue1) || Playing(downStateValue2)) {
    controller->SetCentre(DownPosistion);
    // The time is measured from when the standing shape was last set, not from the end of the
    // slide. After a slide longer than 0.2 seconds the capsule therefore stands up at the first
    // step.
    controller->SetHeight(DownHeight);
  } else if (Clock::SinceSceneLoad() - lastTimeColliderChange > kStandUpInterval) {
    controller->SetCentre(StandingPosition);
    controller->SetHeight(StandingHeight);
    lastTimeColliderChange = Clock::SinceSceneLoad();
  }
}

void PlayerController::Fly() {
  PlayerCamera::Static->currentCam = PlayerCamera::Cam::flyModeCam;
  BlendLane();
  flyHeight = Lerp(flyHeight, kCruisingHeight, flySpeed);
  // The running pace is not lost: JetPackPowerReset takes it back from presentSpeed.
  speed = TopSpeed;
  moveDirection = Stride();
  controller->Move(moveDirection * Clock::kPhysicsStep);
  // A hit during the move may have led to Crash, which has set the height and the state. Going on
  // would lift the runner back to flyHeight and play the flight again.
  if (CurrentState != PlayerStates::fly) return;
  // Of the move only the way along z counts, since the lane and flyHeight supply the rest. Gravity
  // therefore has no part in flight.
  Owner().SetPose({lanePosition, flyHeight, Owner().Position().z}, TurnAbout(kUp, lanePosition * tilt));
  controller->SetCentre(flyPosition);
  if (Playing(flyState) || Playing(runState)) playerAnimator->Fire("JetPackFly");
}

void PlayerController::LieDown() {
  if (playerAnimator->State().tag == "Death" || playerAnimator->NextState().tag == "Death") {
    Log::Info("Player had forced Dead animation now ");
    playerAnimator->Fire("CrashBack");
  }
  // OnPhysicsStep has no branch for Idle, so this method runs for one step and the runner is then
  // left alone until it respawns.
  CurrentState = PlayerStates::Idle;
}

void PlayerController::ProbeGround() {
  const auto hit = Physics::CastRay({Owner().Position(), -Owner().Up()}, kProbeLength);
  if (!hit) return;
  const float now = Clock::SinceSceneLoad();
  // The dive starts more than 2 metres up and Run returns below 1 metre. The gap between the two
  // keeps the animations from alternating around one height.
  if (hit->distance > kDiveAbove && Playing(JumpStateValue) && now - lastDownAnimPlayTime > kDiveInterval) {
    playerAnimator->Fire("Down");
    lastDownAnimPlayTime = now;
  }
  if (hit->distance < kLandBelow && Playing(downStateValue3)) playerAnimator->Fire("Run");
  if (Contains(hit->HitObject().tag, "DoubleJump")) {
    TakeSpringboard(*hit->collider);
    // OnMoverHit checks this time, and so ignores a springboard that it touches within the next
    // 0.1 seconds.
    lastTriggerJumpTime = now;
  }
}

void PlayerController::TakeSpringboard(Collider& board) {
  board.SetEnabled(false);
  *doubleJump = true;
  // DecideJump clears this request together with doubleJump, so one board gives one launch.
  InputController::Static->isJump = true;
  PlaySound("jumpTrigger");
}

void PlayerController::BlendLane() {
  const auto lane = static_cast<size_t>(currentLane);
  // A lane number outside the array keeps the previous target.
  if (lane < LanesPositions.size()) targetLanePosition = LanesPositions[lane];
  // With a share of 0.2, for example, the way from 0 to 3 goes through 0.6 and then 1.08.
  lanePosition = Lerp(lanePosition, targetLanePosition, laneShiftSpeed);
  lastLane = currentLane;
}

void PlayerController::LeftSideMoving() {
  ChangeLane(-1, ObstacleCheck->CheckLeftSide(), "LeftSideHit", "MissionswipeLeftCount");
}

void PlayerController::RightSideMoving() {
  ChangeLane(1, ObstacleCheck->CheckRightSide(), "RightSideHit", "MissionswipeRightCount");
}

void PlayerController::ChangeLane(int step, bool blocked, std::string_view bump, std::string_view counter) {
  const int lane = static_cast<int>(currentLane) + step;
  if (blocked) {
    if (Playing(runState)) playerAnimator->Fire(bump);
  } else if (CurrentState != PlayerStates::PlayerDead && lane >= 0 && lane < std::ssize(LanesPositions)) {
    // This changes the number only; BlendLane moves the runner across in the following steps.
    currentLane = static_cast<PlayerLane>(lane);
    Stored::CountDown(counter);
    PlaySound("swipe");
  }
}

void PlayerController::Slide_Roll() {
  playerAnimator->Fire("Roll");
  PlaySound("roll");
}

void PlayerController::PlayJumpSound() { PlaySound("Jump"); }

void PlayerController::addSpeed(float amount) {
  // Fly sets speed anew in each step, so a milestone adds nothing in flight.
  if (CurrentState == PlayerStates::fly) return;
  // From a crash until it has recovered, `speed` is only a passing one.
  if (!OnFoot() || Recovering()) {
    // The limit is tested before adding, so the result can pass it: 9.9 plus 0.5 gives 10.4, and
    // from then on nothing is added.
    if (presentSpeed < kFastEnough) presentSpeed += amount;
  } else if (speed < kFastEnough) {
    presentSpeed = speed += amount;
  }
}

void PlayerController::OnMoverHit(const MoverHit& hit) {
  const std::string& tag = hit.other.Owner().tag;
  if (tag.empty() || Contains(tag, "Undefined")) return;
  if (Contains(tag, "DoubleJump")) {
    if (Clock::SinceSceneLoad() - lastTriggerJumpTime <= kSpringboardInterval) return;
    lastTriggerJumpTime = Clock::SinceSceneLoad();
    return TakeSpringboard(hit.other);
  }
  const bool attacked =
      (Contains(tag, "MoveCar") || Contains(tag, "Attacker")) && CurrentState != PlayerStates::PlayerDead;
  // The runner must be running or flying, so one that lies against the obstacle does not crash
  // into it again.
  const bool blocked = Contains(tag, "Obstacle") && (OnFoot() || CurrentState == PlayerStates::fly);
  // Nothing can hurt it during the somersault of a high jump.
  if ((attacked || blocked) && !Playing(Double_Jump)) Crash(hit.other.Owner());
}

void PlayerController::Crash(SceneObject& touched) {
  // While it recovers, speed is 0 or on its way up, and saving it would lose the real pace. A
  // runner with a pace of 9 that crashes again at 6 still returns to 9. The test has to come
  // before the routine is stopped, because Recovering looks at it.
  if (!Recovering()) presentSpeed = speed;
  StopRoutine(recovery);
  speed = 0.0f;
  lastHitObj = ObstacleOf(touched);
  PlaySound("hit");

  const bool by_car = Contains(touched.tag, "MoveCar");
  if (auto* mover = by_car && lastHitObj ? lastHitObj->Find<ConstantMotion>() : nullptr)
    mover->SetEnabled(false);
  // A height of 2 becomes 0, 4.5 stays as it is, and 7 becomes 4.4.
  Owner().SetPosition(WithY(Owner().Position(), HeightAfterCrash(Owner().Position().y)));
  PlayCrash(by_car || (lastHitObj && Contains(lastHitObj->name, "Pf_Train")));
  GameController::Static->ONGameEnd();
  CurrentState = PlayerStates::PlayerDead;

  // The track itself cannot be cleared away, so there is no going on.
  if (!lastHitObj || Contains(lastHitObj->tag, "Way")) return Quib_IngameUiControl::Static->ShowGameEndMenu();
  // This is shorter than the wait in RespwanPlayer, so the obstacle is gone before the runner gets
  // up.
  lastHitObj->DestroyAfter(kObstacleLingers);
  Quib_IngameUiControl::Static->ContinueScreen();
}

void PlayerController::PlayCrash(bool run_over) {
  if (!run_over) return playerAnimator->Fire(Random().Int(0, 2) == 0 ? "CrashBack" : "zhuangdao");
  playerAnimator->Fire("zhuangfei");
  PlaySound("yun");
  // Only the model is thrown; the object with the capsule stays where it is.
  playerAnimator->Owner().Move(offset_zhuangfei);
}

void PlayerController::RespwanPlayer() {
  StopRoutine(recovery);
  speed = 0.0f;
  // While this waits, Recovering is true, so addSpeed raises presentSpeed and leaves the standing
  // runner at 0.
  respawn = StartRoutine(QuibHelper::waitThenCallback(kRespawnWait, [this] { latePlayerAliveOnRespwan(); }));
  // The quickening starts over after a continue.
  Clock::SetScale(1.0f);
}

void PlayerController::latePlayerAliveOnRespwan() {
  speed = kRespawnSpeed;
  SoundController::Static->ToggleBGM();
  playerAnimator->Owner().SetLocalPosition(orginPosition);
  playerAnimator->Fire("Run");
  CurrentState = PlayerStates::PlayerAlive;
  recovery = StartRoutine(RecoverySpeed());
  *Quib_IngameUiControl::isGameEnd = false;
  ObstacleGenerator::Static->resetObstacles();
}

Routine PlayerController::RecoverySpeed() {
  Log::Info("RecoverySpeed");
  for (float t = 0.0f; t < 1.0f;) {
    // Real time keeps the recovery equally long whatever the time scale is.
    t += Equations::GlideRate(t) * kRecoveryPace * Clock::RealFrameTime();
    // presentSpeed is read afresh in each frame, so a milestone passed meanwhile counts. With a
    // pace of 10, half of the way gives 7.
    speed = Lerp(kRespawnSpeed, presentSpeed, t);
    co_await NextFrame();
  }
  // The last t need not be exactly 1, so the pace is set outright.
  speed = presentSpeed;
}

bool PlayerController::Recovering() const { return respawn.Running() || recovery.Running(); }

void PlayerController::GameEnd() {
  Hide(Quib_IngameUiControl::Static->HUD);
  Show(Quib_IngameUiControl::Static->GameEndMenuParent);
}

}  // namespace pipkin::runner
