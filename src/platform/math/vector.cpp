/*
 * Works out angles, turns, blends, a spring and the scale in a matrix. Directions go through
 * Normalised, which turns a vector too short to have one into zero; that zero then leads to no
 * rotation, a zero part or a plain blend instead of a division by zero. Several rotation helpers
 * end in TurnBetween and TurnAbout, so their handling of zero and opposite directions carries
 * over.
 */
#include "platform/math/vector.h"

namespace pipkin {

Vec3 PartAlong(const Vec3& v, const Vec3& direction) {
  const Vec3 unit = Normalised(direction);
  return unit * Dot(v, unit);
}

float AngleBetween(const Vec3& a, const Vec3& b) {
  if (LengthSquared(a) * LengthSquared(b) == 0.0f) return 0.0f;
  // Stays precise near 0 and 180, where an arc cosine would not, and needs no unit vectors because
  // both arguments grow with the same lengths.
  return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}

float AngleAbout(const Vec3& from, const Vec3& to, const Vec3& axis) {
  // The axis only decides the sign; the angle is not measured around it. Opposite vectors have a
  // zero cross product, for which Sign gives 1, so they read as 180.
  return AngleBetween(from, to) * Sign(Dot(axis, Cross(from, to)));
}

float AngleAbout(const Vec2& from, const Vec2& to) {
  return AngleAbout(Vec3(from, 0.0f), Vec3(to, 0.0f), kForward);
}

Vec3 SpringToward(const Vec3& current, const Vec3& target, Vec3& velocity, float seconds, float frame_time) {
  // The lower bound keeps a time of 0 from dividing by zero.
  const float stiffness = 2.0f / std::max(seconds, 0.0001f);
  const float decay = std::exp(-stiffness * frame_time);
  const Vec3 offset = current - target;
  const Vec3 drift = (velocity + offset * stiffness) * frame_time;
  // This is the spring's exact solution, not an approximate step, so short and long frames follow
  // the same path.
  const Vec3 next_offset = (offset + drift) * decay;
  // A high starting velocity can carry the value past the target. The offset then points the other
  // way, and the spring stops there instead of swinging back.
  if (Dot(offset, next_offset) < 0.0f) {
    velocity = kZero;
    return target;
  }
  velocity = (velocity - drift * stiffness) * decay;
  return target + next_offset;
}

Quat FromEuler(const Vec3& degrees) {
  return TurnAbout(kUp, degrees.y) * TurnAbout(kRight, degrees.x) * TurnAbout(kForward, degrees.z);
}

Vec3 ToEuler(const Quat& rotation) {
  const Mat3 axes = glm::mat3_cast(rotation);
  const float level = std::hypot(axes[2].x, axes[2].z);
  // Looking straight up or down, yaw and roll are one turn: yaw takes all of it.
  const bool vertical = level < 0.0005f;
  // Pitch comes out between -90 and 90 before wrapping, so -30 reads as 330.
  const Vec3 radians(std::atan2(-axes[2].y, level),
                     vertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z),
                     vertical ? 0.0f : std::atan2(axes[0].y, axes[1].y));
  // Rounding error just below zero must not read as 360.
  const auto positive = [](float angle) { return angle < -0.001f ? angle + 360.0f : std::max(0.0f, angle); };
  return {positive(Degrees(radians.x)), positive(Degrees(radians.y)), positive(Degrees(radians.z))};
}

Quat TurnAbout(const Vec3& axis, float degrees) {
  const Vec3 unit = Normalised(axis);
  return unit == kZero ? kNoRotation : glm::angleAxis(Radians(degrees), unit);
}

Quat Facing(const Vec3& forward, const Vec3& up) {
  const Vec3 z = Normalised(forward);
  const Vec3 x = Normalised(Cross(Normalised(up), z));
  // Also reached when `forward` is zero; TurnBetween then finds no axis and gives no rotation.
  if (x == kZero) return TurnBetween(kForward, z);
  return glm::normalize(glm::quat_cast(Mat3(x, Cross(z, x), z)));
}

Quat TurnBetween(const Vec3& from, const Vec3& to) {
  const Vec3 a = Normalised(from);
  const Vec3 b = Normalised(to);
  Vec3 axis = Cross(a, b);
  // Opposite directions leave no axis, so one square to `a` is made, from kRight when `a` is too
  // close to vertical for kUp to serve.
  if (Length(axis) <= kTinyLength && Dot(a, b) < 0.0f)
    axis = PartAcross(std::abs(a.y) < 0.9f ? kUp : kRight, a);
  return TurnAbout(axis, AngleBetween(a, b));
}

float AngleBetween(const Quat& a, const Quat& b) {
  const Quat turn = Inverse(a) * b;
  // A quaternion and its negative are the same rotation; the absolute value picks the turn of at
  // most 180.
  return Degrees(2.0f * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
  t = Clamp01(t);
  // Flipping the sign takes the short way round, and the weighted sum has to be brought back to
  // length 1.
  return glm::normalize(from * (1.0f - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
  return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat StepToward(const Quat& current, const Quat& target, float degrees) {
  const float angle = AngleBetween(current, target);
  // With 90 degrees to go and a step of 30, `t` is a third.
  return angle == 0.0f || angle <= degrees ? target : Slerp(current, target, degrees / angle);
}

Vec3 Slerp(const Vec3& from, const Vec3& to, float t) {
  if (Normalised(from) == kZero || Normalised(to) == kZero) return Lerp(from, to, t);
  // Halfway between lengths 2 and 4 at a right angle, this gives length 3 at 45 degrees.
  return Slerp(kNoRotation, TurnBetween(from, to), t) * Normalised(from) * Lerp(Length(from), Length(to), t);
}

Mat4 PoseMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  const Mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0.0f), Vec4(axes[1] * scale.y, 0.0f), Vec4(axes[2] * scale.z, 0.0f),
          Vec4(position, 1.0f)};
}

Vec3 ScaleOf(const Mat4& matrix) {
  const Mat3 axes(matrix);
  // The determinant cannot tell which axis is mirrored: a scale of (1, -2, 1) comes back as (-1,
  // 2, 1).
  return {Length(axes[0]) * Sign(glm::determinant(axes)), Length(axes[1]), Length(axes[2])};
}

}  // namespace pipkin
