#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace pipkin {

// Walks its object, whose origin is at its feet, to a destination on the navigation mesh. It does not steer
// round other agents. A Body beside it must be kinematic. Every field may be changed at any time.
//
//   NavAgent: {speed: 2, stopping_distance: 0.2}
class NavAgent : public EngineComponent {
 public:
  // After the scripts that steer it.
  static constexpr HookOrder kHookOrder{.create = EngineComponent::kHookOrder.create, .frame = 1000};

  float speed = 3.5f;
  float acceleration = 8.0f;
  float turn_speed = 360.0f;  // Degrees a second.
  float stopping_distance = 0.0f;
  SERIALISED(speed, acceleration, turn_speed, stopping_distance);

  // Stands still and keeps its path.
  bool halted = false;

  // In play, and on or beside the mesh.
  bool OnMesh() const;
  // Finds the path at once. False, and left without a path, when there is not even a partial one.
  bool SetDestination(const Vec3& destination);
  // Along the path, ignoring height; 0 without one.
  float RemainingDistance() const;
  const Vec3& Velocity() const { return velocity_; }

  void OnFrame() override;
  void OnDisable() override;

 private:
  // The place `distance` further on. Drops the corners passed on the way.
  Vec3 Advance(float distance);
  Vec3 OnGround(const Vec3& place) const;

  std::vector<Vec3> corners_;  // Those still ahead, the next one last.
  float pace_ = 0.0f;
  Vec3 velocity_;
};

}  // namespace pipkin
