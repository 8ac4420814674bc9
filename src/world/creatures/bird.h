#pragma once

#include <optional>

#include "world/creatures/mind.h"
#include "world/objects/slow_pulse.h"

namespace pipkin::Thornmere {

enum class BirdState { Sit = 0, Fly = 2, FlyDown = 4, Alerted = 5, Dead = 10 };

// Sits, flies off out of sight when it is bored or startled, and comes down again near where it was created.
// Its Character must fly: no `fall_speed`, navigation or avoidance. Times are in seconds.
class Bird : public Mind {
 public:
  float wander_radius = 10.0f;
  float fly_duration = 20.0f;
  float sit_duration = 20.0f;
  float detect_range = 5.0f;
  float detect_angle = 360.0f;
  float detect_360_range = 1.0f;
  float reaction_time = 0.2f;
  Ref<Animator> sit_model;  // Gets the trigger "Death".
  Ref<Animator> fly_model;
  SERIALISED(wander_radius, fly_duration, sit_duration, detect_range, detect_angle, detect_360_range,
             reaction_time, sit_model, fly_model);

  void FlyAway();
  // Without a place to land it stays as it is, and tries again later.
  void StopFly();
  void Land();
  void StopMoving();
  void DetectThreat();

  Vec3 FindFlyPosition(const Vec3& pos, float radius) const;
  std::optional<Vec3> FindGroundPosition(const Vec3& pos, float radius) const;
  BirdState GetState() const { return state; }

  void OnCreate() override;
  void OnStart() override { StopFly(); }
  void OnFrame() override;

 private:
  void FlyTo(const Vec3& target_pos, BirdState new_state);
  void ShowFlying(bool flying);
  bool SeesThreat() const;
  void OnDeath();

  std::vector<Ref<Collider>> colliders;
  Vec3 start_pos;
  BirdState state = BirdState::Sit;
  float state_timer = 0.0f;
  SlowPulse update_timer;
};

}  // namespace pipkin::Thornmere
