/*
 * Turns the current order into velocity and heading. Each physics step picks a point to steer for,
 * which is the target itself, the next path corner or a point swung round an obstacle, then eases
 * velocity and rotation toward it and checks for progress. The ground and front probes and the
 * swerve angle are updated from OnFrame, so a step works with their latest values.
 */
#include "platform/physics/body.h"
#include "world/core/nav_mesh_tool.h"
#include "world/core/physics_tool.h"
#include "world/creatures/character.h"
#include "world/objects/destructible.h"
#include "world/objects/object_tools.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kAcceleration = 10.0f;  // The share of a change of velocity that it makes in a second.
constexpr float kBrakingDistance = 1.0f;
constexpr float kLeastFallSpeed = 0.01f;
constexpr float kUphill = -0.1f;  // Its forward direction along the ground's normal.

constexpr float kProgressSmoothing = 2.0f;
constexpr float kLeastProgress = 0.02f;  // In a physics step.
constexpr float kSecondsToGetGoing = 0.5f;

constexpr float kSecondsBetweenPaths = 0.5f;
constexpr float kSameCourse = 0.7f;  // The cosine of how far a target may drift before it needs a new path.

// Avoidance, in degrees. It swerves faster the nearer the obstacle is.
constexpr float kFeelerAngle = 45.0f;
constexpr float kSwerveAngle = 90.0f;
constexpr float kSlowestSwerve = 50.0f;
constexpr float kFastestSwerve = 200.0f;
constexpr float kClearlyAside = 0.5f;  // The sine of how far to one side a target settles the way round.

}  // namespace

void Character::OnPhysicsStep() {
  // Physics goes on during a pause, and would carry it along.
  if (IsWorldPaused()) return HaltBody();
  if (!move_enabled || IsBuilding()) return;
  if (!IsDead()) UpdateMoveTarget();
  // Closes a fixed share of the gap each step. If a step were 0.02 seconds, the share would be
  // 0.2, and a start from rest toward a speed of 2 would give 0.4, then 0.72.
  moving = Lerp(moving, FindMoveDirection(), kAcceleration * Clock::kPhysicsStep);
  if (rigid) rigid->velocity = moving;

  // Below moving_threshold the old facing stays, so leftover drift does not turn it and a heading
  // set by FaceTorward holds.
  if (IsMoving() && !IsDead()) facing = Normalised(Flat(moving));
  const Quat rotation = Owner().Rotation();
  const Quat turned = StepToward(rotation, Facing(facing), rotate_speed * Clock::kPhysicsStep);
  if (turned != rotation) Owner().SetRotation(turned);
  DetectStuck();
}

void Character::HaltBody() {
  if (rigid) rigid->velocity = kZero;
}

void Character::DetectStuck() {
  const Vec3 pos = Owner().Position();
  move_average = StepToward(move_average, pos - prev_pos, kProgressSmoothing * Clock::kPhysicsStep);
  prev_pos = pos;
  // The smoothed progress starts out small after an order, hence the half second of grace before
  // it can count as stuck.
  is_stuck = is_moving && Length(move_average) < kLeastProgress && move_timer > kSecondsToGetGoing;
}

void Character::UpdateMoveTarget() {
  // Starting from the real target each step means that it heads straight there whenever no path or
  // detour applies.
  move_target_avoid = move_target;
  if (!is_moving || direct_move) return;
  if (use_navmesh) {
    FollowPath();
  } else if (avoid_obstacles && !HasReachedMoveTarget(kBrakingDistance)) {
    move_target_avoid = FindAvoidMoveTarget();
  }
}

void Character::FollowPath() {
  const Vec3 pos = Owner().Position();
  // Past the last corner this is skipped and it steers for move_target itself. A corner counts as
  // reached within 0.3 at the default threshold.
  if (follow_path && path_index < nav_paths.size()) {
    move_target_avoid = nav_paths[path_index];
    if (Length(Flat(move_target_avoid - pos)) < ArrivalDistance()) ++path_index;
  }
  // Compares directions from where it stands, not distances: 0.7 lets the target drift by about 45
  // degrees.
  if (Dot(Normalised(path_destination - pos), Normalised(move_target - pos)) < kSameCourse)
    CalculateNavmesh();
}

void Character::CalculateNavmesh() {
  // A refused request leaves path_destination alone, so a drift seen by FollowPath is still there
  // to trigger another try later.
  if (!use_navmesh || navmesh_timer <= kSecondsBetweenPaths) return;
  navmesh_timer = 0.0f;
  path_destination = move_target;
  NavMeshTool::CalculatePath(Owner().Position(), move_target, NavMeshTool::kWalkable,
                             [this](const NavMeshToolPath& found) { FinishCalculateNavmesh(found); });
}

void Character::FinishCalculateNavmesh(const NavMeshToolPath& found) {
  // After a failed search the corners are ignored and it walks straight at its target.
  follow_path = found.success;
  nav_paths = found.path;
  path_index = 0;
}

Vec3 Character::FindAvoidMoveTarget() const {
  const Vec3 pos = Owner().Position();
  // The distance is kept and only the direction turns: at 90 degrees a target 10 ahead becomes a
  // point 10 to the right.
  return pos + TurnAbout(kUp, avoid_angle) * (move_target - pos);
}

Vec3 Character::FindMoveDirection() const {
  const Vec3 pos = Owner().Position();
  const bool falls = fall_speed >= kLeastFallSpeed;
  // Only climbing is barred: heading down or along a steep slope does not pass the uphill test.
  const bool too_steep = falls && Dot(Owner().Forward(), ground_normal) < kUphill &&
                         AngleBetween(ground_normal, kUp) > slope_angle_max;
  Vec3 command = kZero;
  if (is_moving && !IsDead() && !too_steep) {
    // Measured to the final target, not the steering point, so it does not slow at each corner. At
    // 0.5 away the pace is half, or 1 at the default speed.
    const float pace = std::min(Distance(pos, move_target) / kBrakingDistance, 1.0f);
    command = Normalised(move_target_avoid - pos) * pace * move_speed;
  }
  if (!is_grounded) return falls ? command + kDown * fall_speed : command;
  command.y = std::max(command.y, 0.0f);
  // The direction is laid along the ground and its length restored, so that a slope does not
  // change its speed.
  return falls ? Normalised(PartAcross(Normalised(command), ground_normal)) * Length(command) : command;
}

void Character::MeasureBounds() {
  for (const Collider* collider : colliders) {
    // Size and offset must come from the same collider, as DetectGrounded combines them.
    const Bounds bounds = collider->WorldBounds();
    if (Length(bounds.HalfSize()) <= Length(bounds_extent)) continue;
    bounds_extent = bounds.HalfSize();
    bounds_center_offset = bounds.Centre() - Owner().Position();
  }
}

void Character::DetectGrounded() {
  // The probe starts half the height above the owner's position. With a half height of 0.5 and the
  // default margin it is 0.6 long, and so ends 0.1 below that position.
  const Vec3 centre = Owner().Position() + WithY(bounds_center_offset, bounds_extent.y);
  const float radius = (bounds_extent.x + bounds_extent.z) * 0.5f;
  const auto ground =
      PhysicsTool::DetectGround(Owner(), centre, bounds_extent.y + ground_detect_dist, radius, ground_layer);
  ground_normal = ground.normal;
  // Ground that is too steep counts as no ground, so fall_speed goes on pulling a walker down.
  is_grounded = ground && AngleBetween(ground_normal, kUp) <= slope_angle_max;
}

void Character::DetectFronted() {
  if (!destruct) return;
  const Vec3 ahead = Normalised(move_target_avoid - Owner().Position()) * (2.0f * destruct->hit_range);
  int hits = 0;
  float total_distance = 0.0f;
  const auto feel = [&](float angle) {
    const auto hit = PhysicsTool::RaycastCollision(destruct->GetCenter(), TurnAbout(kUp, angle) * ahead);
    if (!hit) return false;
    ++hits;
    total_distance += hit->distance;
    // Touching its own target is not being blocked, though that distance still enters the average.
    return &hit->HitObject() != target;
  };
  is_fronted_center = feel(0.0f);
  is_fronted_left = feel(-kFeelerAngle);
  is_fronted_right = feel(kFeelerAngle);
  front_dist = hits > 0 ? total_distance / static_cast<float>(hits) : 0.0f;
}

void Character::CalculateAvoidObstacle() {
  if (!avoid_obstacles || direct_move) return;
  // With one side blocked it goes round by the other.
  if (is_fronted_left != is_fronted_right) {
    avoid_side = is_fronted_left ? 1.0f : -1.0f;
  } else if (is_fronted_left && is_fronted_center && target) {
    // Blocked on both sides and ahead, it picks the side its goal lies on, or the side away from a
    // threat. Within 30 degrees of straight ahead the earlier choice stands, which keeps it from
    // dithering.
    const Vec3 toward = Normalised(target->Position() - Owner().Position());
    const float aside = Dot(is_escaping ? -toward : toward, Owner().Right());
    if (std::abs(aside) > kClearlyAside) avoid_side = Sign(aside);
  }
  // An average distance of half hit_range gives 0.5, and so 125 degrees a second. With nothing in
  // front the angle returns to 0 at the full 200.
  const float urgency = IsFronted() && destruct ? 1.0f - front_dist / destruct->hit_range : 1.0f;
  const float rate = Lerp(kSlowestSwerve, kFastestSwerve, urgency);
  avoid_angle =
      StepToward(avoid_angle, IsFronted() ? avoid_side * kSwerveAngle : 0.0f, rate * Clock::FrameTime());
}

}  // namespace pipkin::Thornmere
