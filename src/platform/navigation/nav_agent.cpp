/*
 * Turns a path from Navigation into motion. SetDestination stores the corners in reverse, so that
 * dropping a reached one is a cheap pop from the back. OnFrame sets a pace from the distance left,
 * Advance uses up corners at that pace, and OnGround fits the result to static ground before the
 * object is moved.
 */
#include "platform/navigation/nav_agent.h"

#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/scene/clock.h"

namespace pipkin {
namespace {

// How far above and below its feet an agent looks for the ground.
constexpr float kGroundReach = 0.6f;

}  // namespace

bool NavAgent::OnMesh() const { return InPlay() && Navigation::NearestPoint(Owner().Position()); }

bool NavAgent::SetDestination(const Vec3& destination) {
  const NavPath path = InPlay() ? Navigation::FindPath(Owner().Position(), destination) : NavPath();
  corners_.assign(path.corners.rbegin(), path.corners.rend());
  return !corners_.empty();
}

float NavAgent::RemainingDistance() const {
  float distance = 0.0f;
  Vec3 from = Owner().Position();
  for (auto corner = corners_.rbegin(); corner != corners_.rend(); from = *corner++) {
    distance += Length(Flat(*corner - from));
  }
  return distance;
}

void NavAgent::OnFrame() {
  const float seconds = Clock::FrameTime();
  const float to_go = halted ? 0.0f : RemainingDistance() - stopping_distance;
  if (to_go <= 0.0f) {
    pace_ = 0.0f;
    velocity_ = kZero;
    return;
  }
  // A frame without time would divide by zero below; pace and velocity stay as they were.
  if (seconds == 0.0f) return;
  // The highest pace that can still be shed within to_go, from v² = 2ad: an acceleration of 8 with
  // 1 unit left allows 4 units a second.
  const float braking_pace = std::sqrt(2.0f * std::max(acceleration, 0.0f) * to_go);
  pace_ = std::min(StepToward(pace_, speed, acceleration * seconds), braking_pace);

  SceneObject& object = Owner();
  const Vec3 place = OnGround(Advance(pace_ * seconds));
  velocity_ = (place - object.Position()) / seconds;
  object.SetPosition(place);
  if (!AlmostEqual(Flat(velocity_), kZero)) {
    object.SetRotation(StepToward(object.Rotation(), Facing(Flat(velocity_)), turn_speed * seconds));
  }
}

void NavAgent::OnDisable() {
  corners_.clear();
  pace_ = 0.0f;
  velocity_ = kZero;
}

Vec3 NavAgent::Advance(float distance) {
  Vec3 place = Owner().Position();
  for (; !corners_.empty(); corners_.pop_back()) {
    const float leg = Length(Flat(corners_.back() - place));
    // With 3 to go and legs of 2 and 4, the first corner is dropped and the place is 1/4 along the
    // second leg.
    if (leg > distance) return Lerp(place, corners_.back(), distance / leg);
    distance -= leg;
    place = corners_.back();
  }
  return place;
}

// The mesh follows the ground only roughly, and feet must not hover.
Vec3 NavAgent::OnGround(const Vec3& place) const {
  const Ray down{place + kUp * kGroundReach, kDown};
  for (const RayHit& hit :
       Physics::CastRayThrough(down, 2.0f * kGroundReach, {.triggers = Triggers::Ignore})) {
    if (hit.HitObject().is_static) return hit.point;
  }
  return place;
}

}  // namespace pipkin
