#pragma once

#include "platform/physics/physics.h"

// The open world's ways of feeling for the ground. No ray here sees a trigger.
namespace pipkin::Thornmere::PhysicsTool {

struct Ground {
  explicit operator bool() const { return found; }

  bool found = false;
  float distance = 0.0f;  // Its height above the body's origin, so negative below.
  Vec3 normal = kUp;
};

struct GroundPosition {
  explicit operator bool() const { return found; }

  bool found = false;
  Vec3 position;  // Of whatever was hit, ground or not; zero when nothing was.
};

// The mean of what lies up to `hdist` below `center` and below four points at `radius` around it. Colliders
// of `root` are no ground.
Ground DetectGround(const SceneObject& root, const Vec3& center, float hdist, float radius,
                    LayerMask ground_layer);
// The layer of each collider up to `hdist` below `center`.
std::vector<int> DetectGroundLayers(const Vec3& center, float hdist);
// Looks down from `max_y` above `pos` to as far below. The first surface decides: one of another layer hides
// the ground beneath it.
GroundPosition FindGroundPosition(const Vec3& pos, float max_y, LayerMask ground_layer = LayerMask::All());

Vec3 FlipNormalUp(const Vec3& normal);

// From `pos` to `pos + dir`.
std::optional<RayHit> RaycastCollision(const Vec3& pos, const Vec3& dir);
std::optional<RayHit> RaycastCollisionLayer(const Vec3& pos, const Vec3& dir, LayerMask layer);

// Layer 31 is in no mask.
bool IsLayerInLayerMask(int layer, LayerMask mask);
bool IsAnyLayerInLayerMask(const std::vector<int>& layers, LayerMask mask);
// Layers count modulo 32.
LayerMask LayerToLayerMask(int layer);
// Highest first.
std::vector<int> LayerMaskToLayers(LayerMask mask);

}  // namespace pipkin::Thornmere::PhysicsTool
