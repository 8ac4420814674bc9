/*
 * Feels for the ground and for obstacles with rays cast through the physics, and translates
 * between layer numbers and layer masks. The casts share one filter that skips triggers.
 * DetectGround averages several short rays into one height and normal, while FindGroundPosition
 * takes a single long ray and judges the layer it hit afterwards.
 */
#include "world/core/physics_tool.h"

namespace pipkin::Thornmere::PhysicsTool {
namespace {

constexpr int kLayerCount = 32;

QueryFilter Solid(LayerMask layers) { return {layers, Triggers::Ignore}; }

std::optional<RayHit> CastDown(const Vec3& from, float length, LayerMask layers) {
  return Physics::CastRay({from, kDown}, length, Solid(layers));
}

}  // namespace

Ground DetectGround(const SceneObject& root, const Vec3& center, float hdist, float radius,
                    LayerMask ground_layer) {
  int hits = 0;
  float heights = 0.0f;
  Vec3 normals;
  const auto count = [&](const RayHit& hit) {
    ++hits;
    heights += hit.point.y;
    normals += FlipNormalUp(hit.normal);
  };

  for (const Vec3& side : {kZero, kLeft, kRight, kForward, kBack}) {
    // CastDown yields one hit, so a ray that meets a collider of `root` counts as a miss and is
    // not continued beneath it.
    const auto hit = CastDown(center + side * radius, hdist, ground_layer);
    if (hit && !hit->HitObject().IsWithin(root)) count(*hit);
  }
  // Leaves before the division by `hits`, and before the longer ray, which thus never finds ground
  // by itself.
  if (hits == 0) return {};

  // At a ledge, a longer ray from the middle lets the lower ground pull the mean down.
  constexpr float kExtraReach = 1.0f;
  if (const auto hit = CastDown(center, hdist + kExtraReach, ground_layer)) count(*hit);
  // Two side hits at height 1.0 and the longer ray's at 0.0 give a mean of 0.67; with the root at
  // 0.5 the distance is 0.17.
  return {true, heights / hits - root.Position().y, Normalised(normals / static_cast<float>(hits))};
}

std::vector<int> DetectGroundLayers(const Vec3& center, float hdist) {
  std::vector<int> layers;
  for (const RayHit& hit : Physics::CastRayThrough({center, kDown}, hdist, Solid(LayerMask::All()))) {
    layers.push_back(hit.HitObject().Layer());
  }
  return layers;
}

GroundPosition FindGroundPosition(const Vec3& pos, float max_y, LayerMask ground_layer) {
  const auto hit = CastDown(pos + kUp * max_y, 2.0f * max_y, LayerMask::All());
  if (!hit) return {};
  return {IsLayerInLayerMask(hit->HitObject().Layer(), ground_layer), hit->point};
}

Vec3 FlipNormalUp(const Vec3& normal) { return normal.y < 0.0f ? -normal : normal; }

std::optional<RayHit> RaycastCollision(const Vec3& pos, const Vec3& dir) {
  return RaycastCollisionLayer(pos, dir, LayerMask::All());
}

std::optional<RayHit> RaycastCollisionLayer(const Vec3& pos, const Vec3& dir, LayerMask layer) {
  return Physics::CastRay({pos, Normalised(dir)}, Length(dir), Solid(layer));
}

bool IsLayerInLayerMask(int layer, LayerMask mask) {
  // Layer 31 is the sign bit: read as a signed number the result is negative and fails the test,
  // even against a full mask.
  return static_cast<int32_t>((LayerToLayerMask(layer) & mask).bits) > 0;
}

bool IsAnyLayerInLayerMask(const std::vector<int>& layers, LayerMask mask) {
  return std::ranges::any_of(layers, [&](int layer) { return IsLayerInLayerMask(layer, mask); });
}

LayerMask LayerToLayerMask(int layer) { return LayerMask::Only(layer & (kLayerCount - 1)); }

std::vector<int> LayerMaskToLayers(LayerMask mask) {
  std::vector<int> layers;
  for (int layer = kLayerCount - 1; layer >= 0; --layer) {
    if (mask.Has(layer)) layers.push_back(layer);
  }
  return layers;
}

}  // namespace pipkin::Thornmere::PhysicsTool
