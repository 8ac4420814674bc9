#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/math/scalar.h"

// Space is left-handed: x right, y up, z forward. Angles are in degrees, and positive yaw turns +z toward +x.
// `a * b` applies b first. Vectors start as zero, rotations and matrices as identity.
namespace pipkin {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Int3 = glm::ivec3;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr Vec3 kZero{0.0f, 0.0f, 0.0f};
inline constexpr Vec3 kOne{1.0f, 1.0f, 1.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kLeft{-1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kDown{0.0f, -1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kBack{0.0f, 0.0f, -1.0f};
inline constexpr Quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

// A vector this short or shorter has no direction.
inline constexpr float kTinyLength = 0.00001f;

template <int N>
using Vec = glm::vec<N, float>;

template <int N>
float Dot(const Vec<N>& a, const Vec<N>& b) {
  return glm::dot(a, b);
}
inline Vec3 Cross(const Vec3& a, const Vec3& b) { return glm::cross(a, b); }

template <int N>
float LengthSquared(const Vec<N>& v) {
  return glm::dot(v, v);
}
template <int N>
float Length(const Vec<N>& v) {
  return glm::length(v);
}
template <int N>
float Distance(const Vec<N>& a, const Vec<N>& b) {
  return glm::length(b - a);
}

// Zero for a vector without direction.
template <int N>
Vec<N> Normalised(const Vec<N>& v) {
  const float length = Length(v);
  return length > kTinyLength ? v / length : Vec<N>(0.0f);
}

template <int N>
Vec<N> LimitLength(const Vec<N>& v, float limit) {
  return LengthSquared(v) > limit * limit ? Normalised(v) * limit : v;
}

// Moves by at most `step` and stops exactly on the target.
template <int N>
Vec<N> StepToward(const Vec<N>& current, const Vec<N>& target, float step) {
  const float distance = Distance(current, target);
  return distance == 0.0f || distance <= step ? target : current + (target - current) / distance * step;
}

// Closer together than kTinyLength.
template <int N>
bool AlmostEqual(const Vec<N>& a, const Vec<N>& b) {
  return LengthSquared(b - a) < kTinyLength * kTinyLength;
}

inline Vec3 WithY(const Vec3& v, float y) { return {v.x, y, v.z}; }
inline Vec3 Flat(const Vec3& v) { return WithY(v, 0.0f); }

// The part of `v` that lies along, or square to, a direction of any length.
Vec3 PartAlong(const Vec3& v, const Vec3& direction);
inline Vec3 PartAcross(const Vec3& v, const Vec3& direction) { return v - PartAlong(v, direction); }

// 0 to 180; 0 when either has no length.
float AngleBetween(const Vec3& a, const Vec3& b);
// Positive when turning about `axis` by the result takes `from` toward `to`.
float AngleAbout(const Vec3& from, const Vec3& to, const Vec3& axis);
// Positive from +x toward +y.
float AngleAbout(const Vec2& from, const Vec2& to);

Vec3 SpringToward(const Vec3& current, const Vec3& target, Vec3& velocity, float seconds, float frame_time);

// Pitch about x, yaw about y and roll about z: roll is applied first and yaw last.
Quat FromEuler(const Vec3& degrees);
inline Quat FromEuler(float pitch, float yaw, float roll) { return FromEuler({pitch, yaw, roll}); }
// Each angle from 0 to 360.
Vec3 ToEuler(const Quat& rotation);

// No rotation for an axis without length.
Quat TurnAbout(const Vec3& axis, float degrees);
// Takes +z to `forward`, keeping +y as near `up` as it can. No rotation for a zero `forward`; the shortest
// turn when `forward` lies along `up`.
Quat Facing(const Vec3& forward, const Vec3& up = kUp);
// The shortest turn that takes one direction to the other.
Quat TurnBetween(const Vec3& from, const Vec3& to);
inline Quat Inverse(const Quat& rotation) { return glm::conjugate(rotation); }

float AngleBetween(const Quat& a, const Quat& b);
// Both go the short way round and keep `t` within 0 to 1.
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat StepToward(const Quat& current, const Quat& target, float degrees);
// Turns the direction and blends the length.
Vec3 Slerp(const Vec3& from, const Vec3& to, float t);

// Scales, then rotates, then moves.
Mat4 PoseMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale);
inline Vec3 ApplyToPoint(const Mat4& matrix, const Vec3& point) { return Vec3(matrix * Vec4(point, 1.0f)); }
inline Vec3 ApplyToVector(const Mat4& matrix, const Vec3& vector) {
  return Vec3(matrix * Vec4(vector, 0.0f));
}
// The lengths of the matrix's axes; x is negative when it mirrors.
Vec3 ScaleOf(const Mat4& matrix);

}  // namespace pipkin
