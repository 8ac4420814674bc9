/*
 * Lays track ahead of the player and spawns obstacles, power-ups and coins for a run. OnEnable
 * finds the player and the sibling generator that the other methods rely on, so it has to come
 * first. OnFrame then drives the track by the distance run, while the repeating calls from
 * ON_GAME_Start drive the spawning by time. Shots, broken pieces and flying coins are made when
 * other code asks for them.
 */
#include "runner/play/game_controller.h"

#include "platform/base/log.h"
#include "platform/math/random.h"
#include "platform/physics/physics.h"
#include "platform/scene/clock.h"
#include "platform/scene/scenes.h"
#include "platform/services/preferences.h"
#include "runner/meta/sound_controller.h"
#include "runner/play/ingame_ui_control.h"
#include "runner/play/obstacle_generator.h"
#include "runner/play/player_camera.h"
#include "runner/play/player_controller.h"
#include "runner/play/quib_action.h"
#include "runner/play/shuriken_controller.h"
#include "runner/play/track_parts.h"

namespace pipkin::runner {
namespace {

struct Schedule {
  float first;
  float interval;
};
constexpr Schedule kObstacleTimes{2.0f, 1.0f};
constexpr Schedule kPowerUpTimes{10.0f, 20.0f};
constexpr Schedule kCoinTimes{2.0f, 8.0f};
constexpr char kSpawning[] = "Spawning";

constexpr int kStartingProjectiles = 20;
constexpr float kPowerUpHeight = 2.0f;
constexpr float kPowerUpLead = 10.0f;  // Before the next group.
constexpr float kCoinLineHeight = 1.5f;
constexpr float kCoinLineSpacing = 80.0f;
constexpr int kFewestFlyingLines = 11;
constexpr int kTopFlyStrength = 8;
constexpr Vec3 kPiecesAhead{0.0f, 0.0f, 2.0f};
constexpr Vec3 kShotPotLift{0.0f, 2.0f, 0.0f};
constexpr float kPiecesSeconds = 1.0f;

SceneObject* Place(const SceneObject* model, const Vec3& position) {
  return model ? model->Copy(position, kNoRotation) : nullptr;
}

}  // namespace

void GameController::OnEnable() {
  Static = this;
  Physics::SetLayersMeet(0, QueryFilter::kUnqueriedLayer, false);
  PlayerController::DestroyUpCoins->Join(this, &GameController::onDestoryUPCoinsCall);
  player = Scenes::FindTagged("Player");
  if (auto* cameraScript = Scenes::Find<PlayerCamera>())
    cameraScript->targetTrans = player->Child("CameraTarget");
  TotalProjectileCount = kStartingProjectiles;
  obstacleGen = Sibling<ObstacleGenerator>();
}

void GameController::OnDisable() {
  // Layers stay apart across scene loads, and the home animal, which is on the unqueried layer, would fall
  // through its garden.
  Physics::SetLayersMeet(0, QueryFilter::kUnqueriedLayer, true);
  CancelAllCalls();
  PlayerController::DestroyUpCoins->Leave(this);
}

void GameController::OnFrame() {
  // The mark moves to where the runner is now, even if CreateNewWay lays nothing, so the next try
  // waits for another full piece length.
  if (RunnerZ() - lastPlayerPosition <= NewWayDistance) return;
  CreateNewWay();
  lastPlayerPosition = RunnerZ();
}

void GameController::CreateNewWay() {
  if (World1.empty() || Distance(player->Position(), lastObjPosition) >= distanceToStopWorlds) return;
  // Reckoned from the index and not from the last piece: with a length of 50 and an index of 3 the
  // piece lies at z 150, and the next at 200. If the draw gives nothing the index stays, and the
  // same place is tried again.
  lastObjPosition = kForward * (NewWayDistance * static_cast<float>(newWay_Index));
  const Objects& pieces = currentWorld == Worlds::world1   ? World1
                          : currentWorld == Worlds::world2 ? World2
                                                           : World3;
  const SceneObject* piece = DrawFrom(pieces, 1);
  if (!piece) return;
  const SceneObject* CreatedObj = piece->Copy(lastObjPosition, TurnAbout(kUp, 180.0f), NewBlockParent);
  if (auto* destroyer = CreatedObj->Find<groundDestroyer>()) destroyer->canBeDestroyed = true;
  ++newWay_Index;
}

void GameController::ChangeWorld() {
  Log::Info("ChangeWorld");
  // world3 wraps round to world1, as (2 + 1) % 3 is 0; the 3 must match the number of worlds.
  currentWorld = static_cast<Worlds>((static_cast<int>(currentWorld) + 1) % 3);
}

void GameController::DestroyStartingWorld() {
  Log::Info("DestroyStartingWorld");
  if (StartingWorldGroup) StartingWorldGroup->Destroy();
}

void GameController::ON_GAME_Start() {
  // The flag is read at each call, so ON_GAME_END can hold back the obstacles while power-ups and
  // coins go on.
  CallRepeatedly(kSpawning, kObstacleTimes.first, kObstacleTimes.interval, [this] {
    if (!stopObsticalIns) obstacleGen->CreateNewObstacle();
  });
  CallRepeatedly(kSpawning, kPowerUpTimes.first, kPowerUpTimes.interval, [this] { GeneratePowerUps(); });
  CallRepeatedly(kSpawning, kCoinTimes.first, kCoinTimes.interval, [this] { GenerateCoins(); });
  stopObsticalIns = false;
}

void GameController::ONGameEnd() {
  SoundController::Static->CloseBG();
  PlaySound("GameOver");
  // One name covers all three repeating calls, so this stops them together. OnFrame still lays
  // track.
  CancelCalls(kSpawning);
}

void GameController::ON_GAME_END() {
  CancelCalls("DestroyStartingWorld");
  stopObsticalIns = true;
}

void GameController::GeneratePowerUps() {
  Log::Info("GeneratePowerUps");
  const Vec3 place{Random().Pick(lanePositions), kPowerUpHeight, Owner().Position().z - kPowerUpLead};
  if (SceneObject* made = Place(DrawFrom(powerUps), place))
    made->name = fmt::format("powerUp{}", newPowerUp++);
}

void GameController::GenerateCoins() {
  if (coin_Index >= std::ssize(coins)) coin_Index = 0;
  // The lead grows with each call: 80 ahead of the runner for the first, 160 for the second.
  const float z = RunnerZ() + kCoinLineSpacing * static_cast<float>(newCoins++);
  if (SceneObject* line = Place(DrawFrom(coins), {0.0f, kCoinLineHeight, z})) {
    line->name = fmt::format("Coin {}", coin_Index++);
  }
}

void GameController::GenerateCoins_FlyMode() {
  // A stored strength of 3 gives 14 lines, and anything above 8 gives 19.
  const int lines = kFewestFlyingLines + Clamp(Preferences::Int(Stored::kFlyStrength), 0, kTopFlyStrength);
  for (int line = 1; line <= lines; ++line) {
    const float z = RunnerZ() + kCoinLineSpacing * static_cast<float>(line);
    upCoins.push_back(Place(DrawFrom(coins_FlyMode, 1), {0.0f, coinHeight, z}));
  }
}

void GameController::onDestoryUPCoinsCall() {
  // The list is emptied in the same step, so a second raise finds nothing to destroy. An entry may
  // be null if no model was drawn for it.
  for (SceneObject* line : std::exchange(upCoins, {})) {
    if (line) line->Destroy();
  }
}

void GameController::GenerateWeapon() {
  if (Clock::Scale() < 1.0f || TotalProjectileCount < 1) return;
  // The name takes the count before it drops: the first of 20 is Projectile20, and the label then
  // shows 19.
  Place(Projectile, player->Position() + ProjectileOffset)->name =
      fmt::format("Projectile{}", TotalProjectileCount);
  Quib_IngameUiControl::Static->UpdateProjectileCountText(--TotalProjectileCount);
  QuibEvents::QuibActionCall->Raise("projectileTween");
}

void GameController::GenerateBrokenBarrel() {
  Shatter(brokenBarrel, *PlayerController::isBarrelBroken, *ShurikenController::brokenBarrrel);
}

void GameController::GenerateBrokenPots() {
  Shatter(brokenPot, *PlayerController::isPotBroken, *ShurikenController::brokenPot + kShotPotLift);
}

void GameController::Shatter(const SceneObject* pieces, bool& by_runner, const Vec3& shot_at) {
  // Reads and clears the caller's flag in one step, so one crash by the runner puts one set of
  // pieces ahead of him, and the next break uses shot_at unless the flag has been set again.
  const Vec3 place = std::exchange(by_runner, false) ? player->Position() + kPiecesAhead : shot_at;
  if (SceneObject* made = Place(pieces, place)) made->DestroyAfter(kPiecesSeconds);
}

}  // namespace pipkin::runner
