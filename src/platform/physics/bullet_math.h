/*
 * Converts vectors and rotations to and from Bullet's types. Bullet's quaternion takes w last and
 * Quat takes it first, so the orders differ.
 */
#pragma once

// For this folder's source files only.
#include <LinearMath/btTransform.h>

#include "platform/math/vector.h"

namespace pipkin {

inline btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

}  // namespace pipkin
