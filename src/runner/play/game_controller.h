#pragma once

#include <array>

#include "runner/meta/game_data.h"

namespace pipkin::runner {

class ObstacleGenerator;

enum class Worlds { world1, world2, world3 };

// Runs a level: lays track ahead of the runner, and from the count-down to the first crash keeps placing
// obstacles, power-ups and coins. After a continue there is only what the track pieces bring with them.
// It shares its object with the ObstacleGenerator, so it stands where the next group will be.
class GameController : public Component {
 public:
  static inline Ref<GameController> Static;

  // Track pieces. The last of a list is never drawn, unless it is the only one.
  Objects World1, World2, World3;
  Worlds currentWorld = Worlds::world1;
  // The track that the scene begins with; it reaches as far as the first new piece.
  Ref<SceneObject> StartingWorldGroup;
  Ref<SceneObject> NewBlockParent;
  float NewWayDistance = 0.0f;  // The length of a piece.
  int newWay_Index = 3;
  // No piece is laid while the runner is this far from the last one.
  float distanceToStopWorlds = 0.0f;

  Objects powerUps, coins;
  // The last is never drawn here either.
  Objects coins_FlyMode;
  float coinHeight = 20.0f;
  std::array<float, 3> lanePositions{};
  Ref<SceneObject> Projectile, brokenBarrel, brokenPot;
  Vec3 ProjectileOffset;
  SERIALISED(World1, World2, World3, currentWorld, StartingWorldGroup, NewBlockParent, NewWayDistance,
             newWay_Index, distanceToStopWorlds, powerUps, coins, coins_FlyMode, coinHeight, lanePositions,
             Projectile, brokenBarrel, brokenPot, ProjectileOffset);

  bool isGamePaused = false;
  bool stopObsticalIns = false;
  int TotalProjectileCount = 10;

  void ON_GAME_Start();
  // The runner has crashed.
  void ONGameEnd();
  // For content.
  void ON_GAME_END();
  void ChangeWorld();
  void DestroyStartingWorld();

  void GenerateWeapon();
  void GenerateCoins_FlyMode();
  void GenerateBrokenBarrel();
  void GenerateBrokenPots();

 private:
  void OnEnable() override;
  void OnStart() override { lastPlayerPosition = RunnerZ(); }
  void OnFrame() override;
  void OnDisable() override;

  float RunnerZ() const { return player->Position().z; }
  void CreateNewWay();
  void GeneratePowerUps();
  void GenerateCoins();
  void onDestoryUPCoinsCall();
  void Shatter(const SceneObject* pieces, bool& by_runner, const Vec3& shot_at);

  Ref<SceneObject> player;
  Ref<ObstacleGenerator> obstacleGen;
  // The runner's z when a piece was last due.
  float lastPlayerPosition = 0.0f;
  Vec3 lastObjPosition;
  Objects upCoins;
  int newPowerUp = 1;
  int coin_Index = 0;
  int newCoins = 1;
};

}  // namespace pipkin::runner
