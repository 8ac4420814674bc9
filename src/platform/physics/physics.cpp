/*
 * Answers casts and overlap queries against the current collision space, and passes on which
 * layers and colliders may meet. The space first narrows the scene to candidates by ray or by
 * bounds, the filter then rejects some of these, and only the remainder get the exact geometric
 * test. Casts normalise their direction beforehand, so distances do not depend on how long the
 * given direction was.
 */
#include "platform/physics/physics.h"

#include "platform/physics/physics_world.h"

namespace pipkin::Physics {
namespace {

// Beyond any scene, and short enough to calculate with.
constexpr float kLongestCast = 100'000.0f;

bool IsExcepted(const Collider& collider, const SceneObject* except) {
  // Climbs from the collider's object through its parents, so a collider anywhere below `except`
  // is found. Without an `except` the loop does not start, and nothing is excepted.
  for (const SceneObject* object = except ? &collider.Owner() : nullptr; object; object = object->Parent()) {
    if (object == except) return true;
  }
  return false;
}

bool Passes(const Placement& placement, const QueryFilter& filter) {
  return filter.layers.Has(placement.layer) && (!placement.trigger || filter.triggers == Triggers::Include) &&
         !IsExcepted(placement.collider, filter.except);
}

struct Cast {
  // The cap makes an infinite length finite. Otherwise a direction with a zero in it, multiplied
  // by infinity, would give NaN for the swept region.
  Cast(const Ray& asked, float asked_length)
      : ray{asked.origin, Normalised(asked.direction)}, length(std::min(asked_length, kLongestCast)) {}

  bool GoesAnywhere() const { return length > 0.0f && ray.direction != kZero; }

  Ray ray;
  float length;
};

std::vector<Collider*> Overlapping(const Convex& convex, const Bounds& bounds, const QueryFilter& filter) {
  std::vector<Collider*> found;
  for (const Placement* placement : CollisionSpace::Current().Within(bounds)) {
    if (Passes(*placement, filter) && placement->Overlaps(convex)) found.push_back(&placement->collider);
  }
  return found;
}

}  // namespace

std::optional<RayHit> CastRay(const Ray& ray, float length, const QueryFilter& filter) {
  // The hits come sorted, so the first is the nearest.
  const std::vector<RayHit> hits = CastRayThrough(ray, length, filter);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> CastRayThrough(const Ray& ray, float length, const QueryFilter& filter) {
  const Cast cast(ray, length);
  std::vector<RayHit> hits;
  if (!cast.GoesAnywhere()) return hits;
  for (const Placement* placement : CollisionSpace::Current().Along(cast.ray, cast.length)) {
    if (!Passes(*placement, filter)) continue;
    if (const auto hit = placement->CastRay(cast.ray, cast.length)) hits.push_back(*hit);
  }
  // Stable, so hits at equal distances keep the order in which the space gave them.
  if (hits.size() > 1) std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::optional<RayHit> CastSphere(const Ray& ray, float radius, float length, const QueryFilter& filter) {
  const Cast cast(ray, length);
  if (!cast.GoesAnywhere()) return std::nullopt;
  const Convex ball = Convex::Ball(ray.origin, radius);
  std::optional<RayHit> nearest;
  const Bounds region = ball.SweptBounds(cast.ray.direction * cast.length);
  for (const Placement* placement : CollisionSpace::Current().Within(region)) {
    if (!Passes(*placement, filter)) continue;
    // Each hit shortens the sweep for the colliders after it, so a later hit replaces the nearest
    // without a comparison. The fraction is of the shortened sweep: over a length of 10, a hit at
    // 0.4 gives 4, and the next collider, hit at 0.5 of that, gives 2.
    const float reach = nearest ? nearest->distance : cast.length;
    if (const auto impact = placement->Stop(ball, cast.ray.direction * reach, 0.0f, 0.0f)) {
      nearest = {&placement->collider, impact->gap.point, impact->gap.normal, impact->fraction * reach};
    }
  }
  return nearest;
}

std::vector<Collider*> InSphere(const Vec3& centre, float radius, const QueryFilter& filter) {
  const Convex ball = Convex::Ball(centre, radius);
  return Overlapping(ball, ball.WorldBounds(), filter);
}

std::vector<Collider*> InBox(const Bounds& box, const QueryFilter& filter) {
  // The box is built around the origin and the frame carries it to its place. Taking the absolute
  // size lets a box with swapped corners work as well.
  const std::unique_ptr<Shape> shape = Shape::Box(Bounds::Around(kZero, glm::abs(box.Size())));
  const Frame frame{box.Centre()};
  // Whole gives nothing only for a shape of triangles, so the result for a box can be used
  // unchecked.
  return Overlapping(*shape->Whole(frame), shape->BoundsAt(frame), filter);
}

Vec3 Gravity() { return PhysicsWorld::Current().Gravity(); }

void SetLayersMeet(int layer, int other_layer, bool meet) {
  CollisionSpace::Current().SetLayersMeet(layer, other_layer, meet);
}

void SetCollidersMeet(Collider& collider, Collider& other, bool meet) {
  CollisionSpace::Current().SetCollidersMeet(collider, other, meet);
}

}  // namespace pipkin::Physics
