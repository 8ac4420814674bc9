#pragma once

#include <optional>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/scene/layers.h"

namespace pipkin {

enum class Triggers { Include, Ignore };

// Which colliders a query sees: `{.layers = floor, .triggers = Triggers::Ignore}`.
struct QueryFilter {
  static constexpr int kUnqueriedLayer = 2;

  LayerMask layers = ~LayerMask::Only(kUnqueriedLayer);
  Triggers triggers = Triggers::Include;
  // Its colliders, and those of everything below it, are not seen: a viewer's own body, say.
  const SceneObject* except = nullptr;
};

struct RayHit {
  // The collider's own, whichever body carries it.
  SceneObject& HitObject() const { return collider->Owner(); }

  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0.0f;
  int triangle = -1;  // Its place in the mesh, for a ray on a MeshCollider that is not convex.
};

// Queries see the scene as it is now, without waiting for a step. Settings, in settings/engine.yaml:
//
//   physics:
//     gravity: [0, -9.81, 0]
//     apart: [[Water, PlayerAni]]    # pairs of layers that pass through each other
namespace Physics {

// A cast misses a collider that it starts inside, and everything when it has no direction or no length. The
// direction may have any length, and `length` may be kInfinity.
std::optional<RayHit> CastRay(const Ray& ray, float length = kInfinity, const QueryFilter& filter = {});
// One hit for each collider, nearest first.
std::vector<RayHit> CastRayThrough(const Ray& ray, float length = kInfinity, const QueryFilter& filter = {});
std::optional<RayHit> CastSphere(const Ray& ray, float radius, float length, const QueryFilter& filter = {});

// In the order the colliders came into play.
std::vector<Collider*> InSphere(const Vec3& centre, float radius, const QueryFilter& filter = {});
std::vector<Collider*> InBox(const Bounds& box, const QueryFilter& filter = {});

Vec3 Gravity();

// Both govern contacts, triggers and movers, never queries. Layers stay apart across scene loads.
void SetLayersMeet(int layer, int other_layer, bool meet);
void SetCollidersMeet(Collider& collider, Collider& other, bool meet);

}  // namespace Physics
}  // namespace pipkin
