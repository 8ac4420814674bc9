/*
 * Gives track pieces, obstacles and pick-ups their small independent behaviours: clearing away,
 * bending the view, moving, and choosing at random what to show. Most work alone on their own
 * object, driven by frames, timers, triggers or visibility. The power-up spawners are an
 * exception, as they share one count for the run, and the bend is written to a global rendering
 * value.
 */
#include "runner/play/track_parts.h"

#include "platform/animation/animator.h"
#include "platform/animation/constant_motion.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/rendering.h"
#include "runner/play/game_controller.h"
#include "runner/play/player_controller.h"

namespace pipkin::runner {
namespace {

constexpr float kFirstClearing = 2.0f;
constexpr float kClearingInterval = 1.5f;
constexpr float kClearingRest = 0.5f;
constexpr float kWellPast = 128.0f;
constexpr float kUnseenSeconds = 6.0f;

constexpr char kBendValue[] = "_Offset";
constexpr Vec4 kRightBend{18.0f, -12.0f, 0.0f, 0.0f};
constexpr Vec4 kLeftBend{-18.0f, -12.0f, 0.0f, 0.0f};
constexpr float kBendSeconds = 30.0f;
constexpr float kBendPerFrame = 0.04f;

constexpr Color kBusyColor{1.0f, 0.0f, 0.0f};
constexpr float kBusySeconds = 0.8f;
constexpr float kLongStay = 1.0f;

constexpr float kObstacleSpeed = 10.0f;
constexpr float kCartSpeed = 20.0f;
constexpr float kRocketSpeed = 5.0f;
constexpr float kWheelDegreesPerSecond = 500.0f;

constexpr int kObjectsPerPowerUp = 6;
constexpr float kPowerUpSeconds = 20.0f;

void Reverse(SceneObject& object, float speed) {
  // Scaled by frame time, so speed is in units a second: at 10, a frame of 0.02 seconds moves the
  // object back by 0.2.
  object.Move(object.Forward() * (-speed * Clock::FrameTime()));
}

}  // namespace

void groundDestroyer::OnStart() {
  CallRepeatedly("Check", kFirstClearing, kClearingInterval, [this] { Check(); });
}

void groundDestroyer::Check() {
  if (!canBeDestroyed || Clock::SinceSceneLoad() - lastUpdateTime <= kClearingRest) return;
  lastUpdateTime = Clock::SinceSceneLoad();
  // With the runner at z 300, a piece at 150 is 150 behind and goes, while one at 200 is only 100
  // behind and is looked at again at the next check.
  if (PlayerController::thisPosition->z - Owner().LocalPosition().z <= kWellPast) return;
  Owner().Destroy();
  canBeDestroyed = false;
}

void Destroyer::OnViewExit() {
  if (isObjDestoy) Owner().DestroyAfter(kUnseenSeconds);
}

void curverSetter::BendToRightCurve() {
  targetCurveVector = kRightBend;
  // Each bend books the other, so the swing goes on for as long as these calls are delivered.
  CallLater("Swing", kBendSeconds, [this] { BendToLeftCurve(); });
}

void curverSetter::BendToLeftCurve() {
  targetCurveVector = kLeftBend;
  CallLater("Swing", kBendSeconds, [this] { BendToRightCurve(); });
}

void curverSetter::OnFrame() {
  // The step is per frame, not per second. From one side to the other is 36, or 900 frames: about
  // 15 seconds at 60 frames a second, well within the 30 before the target changes.
  curveOffsetValues = StepToward(curveOffsetValues, targetCurveVector, kBendPerFrame);
  Rendering::Globals().vectors[kBendValue] = curveOffsetValues;
}

// The value is global and would otherwise keep bending whatever reads it after this component is
// gone.
void curverSetter::OnDisable() { Rendering::Globals().vectors[kBendValue] = Vec4(0.0f); }

void laneBusy::OnEnable() {
  if (auto* renderer = Sibling<Renderer>()) renderer->SetEnabled(false);
}

void laneBusy::OnTriggerEnter(Collider& other) {
  if (!Contains(other.Owner().tag, "Obstacle")) return;
  IsBusy = true;
  lastTime = Clock::SinceSceneLoad();
  Paint(kBusyColor);
  // The lane is freed by time alone, 0.8 seconds after an obstacle enters, whether or not it is
  // still inside.
  CallLater("Free", kBusySeconds, [this] {
    IsBusy = false;
    Paint(kWhite);
  });
}

void laneBusy::OnTriggerExit(Collider& other) {
  // Only the colour changes here; IsBusy is left to the timed call.
  if (Contains(other.Owner().tag, "Obstacle") && Clock::SinceSceneLoad() - lastTime > kLongStay)
    Paint(kWhite);
}

void laneBusy::Paint(const Color& color) {
  if (auto* renderer = Sibling<Renderer>()) renderer->OwnMaterial().SetColor("_Color", color);
}

void ObstacleMoving::OnFrame() { Reverse(Owner(), kObstacleSpeed); }

void ObstacleMoving_Cart::OnFrame() {
  if (isVisible) Reverse(Owner(), kCartSpeed);
}

void RocketMoving::OnFrame() {
  if (isMoving) Reverse(Owner(), kRocketSpeed);
}

void MoveCar::OnTriggerEnter(Collider& other) {
  if (other.Owner().tag == "Player" && moveScript) moveScript->SetEnabled(true);
}

void WheelsRotating::OnFrame() {
  Owner().Turn(TurnAbout(kForward, kWheelDegreesPerSecond * Clock::FrameTime()));
}

void ScrollingUv::OnLateFrame() {
  // Added up even while the renderer is off, so the texture is where it would have been when it is
  // shown again.
  uvOffset += uvAnimationRate * Clock::FrameTime();
  auto* renderer = Sibling<Renderer>();
  if (renderer && renderer->Enabled())
    renderer->OwnMaterial(materialIndex).SetTextureOffset(textureName, uvOffset);
}

void DoubleJumpMover::OnTriggerEnter(Collider& other) {
  const std::string& tag = other.Owner().tag;
  if (!Contains(tag, "Player") && !Contains(tag, "coinTrigger")) return;
  if (DoubleJumpTriggerAnim) DoubleJumpTriggerAnim->Fire("DoubleJumpTrigger");
  PlayerController::TakeSpringboard(*Sibling<Collider>());
}

void CoinRandomActivation::OnStart() {
  // Of ten coins this shows eight. The draw below is over the whole line, so it may fall on a coin
  // already shown and add nothing. The cast comes before the subtraction, so a line of one gives
  // -1 and not a huge unsigned number.
  ShowFirst(coins, static_cast<int>(coins.size()) - 2);
  Show(DrawFrom(coins));
}

// The upper bound is exclusive, so the draw is 1 to 4: 1 and 2 pick the second group, 3 and 4 the
// first, an even chance.
void RandomCoinActivation::OnStart() { Show(EntryAt(coinsGroup, Random().Int(1, 5) < 3 ? 1 : 0)); }

void RandomObjectEnabler::OnStart() {
  for (int draw = 0; draw < NumOfEnableObjs; ++draw) Show(DrawFrom(objects));
}

void RandomPowerUpSelect::OnStart() {
  // The count is shared by all of these objects in a run. The first five stop here; the sixth goes
  // on and sets it back to zero.
  if (++*ObjectCount < kObjectsPerPowerUp) return;
  // When nothing is drawn no power-up appears, but the count still starts again and the steps
  // below still run.
  if (const SceneObject* power_up = DrawFrom(GameController::Static->powerUps)) {
    power_up->Copy(Owner().Position(), kNoRotation)->DestroyAfter(kPowerUpSeconds);
  }
  *canGivePowerUps = false;
  Stored::Add("brokenCount", 1);
  *ObjectCount = 0;
}

}  // namespace pipkin::runner
