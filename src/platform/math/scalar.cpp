/*
 * Runs the scalar springs through the vector one by laying the numbers along x.
 */
#include "platform/math/scalar.h"

#include "platform/math/vector.h"

namespace pipkin {

float SpringToward(float current, float target, float& velocity, float seconds, float frame_time) {
  Vec3 velocities = kRight * velocity;
  const Vec3 next = SpringToward(kRight * current, kRight * target, velocities, seconds, frame_time);
  velocity = velocities.x;
  return next.x;
}

float SpringTowardAngle(float current, float target, float& velocity, float seconds, float frame_time) {
  // Aims the short way round: from 350 to 10 the target becomes 370, so results may leave 0 to
  // 360.
  return SpringToward(current, current + TurnBetween(current, target), velocity, seconds, frame_time);
}

}  // namespace pipkin
