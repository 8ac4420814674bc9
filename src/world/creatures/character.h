#pragma once

#include "platform/scene/event.h"
#include "platform/scene/layers.h"
#include "world/objects/craftable.h"
#include "world/objects/slow_pulse.h"

namespace pipkin {
class Body;
}

namespace pipkin::Thornmere {

struct NavMeshToolPath;
struct TrainedCharacterData;

// Any creature but the player. It walks, flees and strikes as it is told to and decides nothing: AnimalWild,
// Bird, AnimalRide and Pet give the orders. It needs a Destructible, and a Body without gravity, whose
// velocity it sets. The saved game follows its pose, so that it resumes where it was left.
class Character : public CraftableOf<Character, CharacterData> {
 public:
  bool move_enabled = true;
  float move_speed = 2.0f;
  float rotate_speed = 250.0f;     // Degrees a second.
  float moving_threshold = 0.15f;  // Slower than this it stands; within twice this it has arrived.
  bool avoid_obstacles = true;     // By feeling ahead, when it has no navigation.
  bool use_navmesh = false;
  float fall_speed = 20.0f;  // 0 for one that flies.
  float slope_angle_max = 45.0f;
  float ground_detect_dist = 0.1f;
  LayerMask ground_layer = LayerMask::All();
  float ground_refresh_rate = 0.2f;  // Seconds between probes.

  bool attack_enabled = true;  // Also what makes prey afraid of it.
  int attack_damage = 10;
  float attack_range = 1.0f;
  // Seconds: between strikes, from the start of a strike to its hit, and from its start to its end.
  float attack_cooldown = 3.0f;
  float attack_windup = 0.5f;
  float attack_duration = 1.0f;
  Ref<SoundClip> attack_audio;
  float follow_distance = 3.0f;

  SERIALISED_AFTER(CraftableOf, move_enabled, move_speed, rotate_speed, moving_threshold, avoid_obstacles,
                   use_navmesh, fall_speed, slope_angle_max, ground_detect_dist, ground_layer,
                   ground_refresh_rate, attack_enabled, attack_damage, attack_range, attack_cooldown,
                   attack_windup, attack_duration, attack_audio, follow_distance);

  Event<> onAttack;  // A strike begins.
  Event<> onDamaged;
  Event<> onDeath;

  // All of these give null, and write nothing, without a definition or a template.
  // From its record, if that is of this scene.
  static Character* Spawn(const std::string& uid, SceneObject* parent = nullptr);
  static Character* CreateBuildMode(CharacterData* data, const Vec3& pos);
  static Character* Create(CharacterData* data, const Vec3& pos);
  static Character* Create(CharacterData* data, const Vec3& pos, const Quat& rot);

  // Gives it a record, and that record's id, unless it has one. An authored one then no longer comes from its
  // scene.
  void Adopt();
  TrainedCharacterData* SaveData() const;

  // Each order replaces the last.
  void MoveTo(const Vec3& pos);
  // In a straight line, with neither path nor avoidance.
  void DirectMoveTo(const Vec3& pos);
  void DirectMoveToward(const Vec3& dir);
  // Until it is within `follow_distance`; then it waits for another order.
  void Follow(SceneObject* leader);
  // Until it is told to stop.
  void Escape(SceneObject* threat);
  void Attack(PlayerCharacter* victim);
  void Attack(Destructible* victim);
  void Stop();
  // Keeps its target.
  void StopMove();
  void FaceTorward(const Vec3& pos);
  // At once, without turning.
  void FaceAtRandom();
  void StartAttackStrike();

  bool IsMoving() const { return is_moving && Length(Flat(moving)) > moving_threshold; }
  bool IsTryMoving() const { return is_moving; }
  bool HasReachedMoveTarget(float distance) const;
  bool HasReachedMoveTarget() const { return HasReachedMoveTarget(ArrivalDistance()); }
  bool HasTarget() const { return target; }
  SceneObject* GetAttackTarget() const;
  bool HasAttackTarget() const { return attack_enabled && target && GetAttackTarget(); }
  float GetAttackTargetHitRange() const;
  // Its victim is within reach.
  bool IsAttacking() const;
  Vec3 GetMove() const { return moving; }
  Vec3 GetFacing() const { return facing; }
  bool IsGrounded() const { return is_grounded; }
  bool IsFronted() const { return is_fronted_center || is_fronted_left || is_fronted_right; }
  bool IsFrontedLeft() const { return is_fronted_left; }
  bool IsFrontedRight() const { return is_fronted_right; }
  bool IsStuck() const { return is_stuck; }

  bool IsCounted() const { return !IsDead(); }

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnDisable() override { HaltBody(); }

 private:
  // character.cpp: its place in the world and in the saved game.
  void AddRecord();
  void OnBuild();
  void OnDamaged() { onDamaged.Raise(); }
  void OnDeath();
  void Forget();

  // character_orders.cpp: what it is after.
  void SetOff(const Vec3& destination, SceneObject* new_target);
  void UpdateFollowEscape();
  void UpdateAttacking();
  void ContinueStrike();
  void DoAttackStrike();

  // character_motion.cpp: how it gets there.
  float ArrivalDistance() const { return 2.0f * moving_threshold; }
  void HaltBody();
  void MeasureBounds();
  void UpdateMoveTarget();
  void FollowPath();
  void CalculateNavmesh();
  void FinishCalculateNavmesh(const NavMeshToolPath& found);
  Vec3 FindAvoidMoveTarget() const;
  Vec3 FindMoveDirection() const;
  void DetectGrounded();
  void DetectFronted();
  void DetectStuck();
  void CalculateAvoidObstacle();

  Ref<Body> rigid;
  std::vector<Ref<Collider>> colliders;
  std::string current_scene;
  Vec3 bounds_extent;  // Of its largest collider.
  Vec3 bounds_center_offset;

  Ref<SceneObject> target;  // What it follows, flees or attacks.
  Vec3 move_target;
  Vec3 move_target_avoid;  // Where it steers for now: the next corner, or round an obstacle.
  bool is_moving = false;
  bool is_escaping = false;
  bool direct_move = false;
  float move_timer = 0.0f;  // Seconds since the last order.

  Vec3 moving;  // Its velocity.
  Vec3 facing;
  Vec3 move_average;  // How far it really gets in a physics step.
  Vec3 prev_pos;
  bool is_stuck = false;

  Ref<Destructible> attack_target;
  Ref<PlayerCharacter> attack_player;
  bool is_attacking = false;  // In the middle of a strike.
  bool attack_hit = false;
  float attack_timer = 0.0f;  // Seconds since a strike began or ended.

  SlowPulse ground_refesh_timer;
  bool is_grounded = false;
  Vec3 ground_normal = kUp;
  bool is_fronted_center = false;
  bool is_fronted_left = false;
  bool is_fronted_right = false;
  float front_dist = 0.0f;
  float avoid_angle = 0.0f;
  float avoid_side = 1.0f;  // 1 goes round by the right, -1 by the left.

  std::vector<Vec3> nav_paths;
  Vec3 path_destination;
  size_t path_index = 0;
  bool follow_path = false;
  float navmesh_timer = 0.0f;  // Seconds since it last asked for a path.
};

}  // namespace pipkin::Thornmere
