/*
 * Ties colliders to the collision space and turns their fields into shapes. Enabling enters a
 * collider and disabling takes it out, while a moved owner or a new field value only notes a
 * change. The space works that in later and calls MakeShape with the object's world scale, so a
 * shape comes out already scaled and is then placed by position and rotation alone. Questions
 * about where a collider is go through Placed, which first makes the space catch up.
 */
#include "platform/physics/collider.h"

#include "platform/physics/collision_space.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

namespace pipkin {

// Defined here because the unique_ptr member needs the complete Placement, which the header only
// declares.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnEnable() { CollisionSpace::Current().Enter(*this); }
void Collider::OnDisable() { CollisionSpace::Current().Leave(*this); }
void Collider::OnOwnerChanged(Change) { CollisionSpace::Current().NoteChange(*this); }

void Collider::Reshape() {
  // Before the first Enter there is nothing to mark, and a new Placement starts out misshapen
  // anyway.
  if (!placement_) return;
  placement_->misshapen = true;
  CollisionSpace::Current().NoteChange(*this);
}

Placement* Collider::Placed() const {
  CollisionSpace::Current().Update();
  return placement_ && placement_->leaf ? placement_.get() : nullptr;
}

Bounds Collider::WorldBounds() const {
  const Placement* placed = Placed();
  return placed ? placed->bounds : Bounds::Around(Owner().Position(), kZero);
}

Vec3 Collider::ClosestPoint(const Vec3& point) const {
  const Placement* placed = Placed();
  if (!placed) return Owner().Position();
  const Convex probe = Convex::Ball(point, 0.0f);
  Gap nearest{.distance = kInfinity};
  placed->VisitPieces(placed->bounds, [&](const Convex& piece) {
    const Gap gap = MeasureGap(probe, piece);
    if (gap.distance < nearest.distance) nearest = gap;
  });
  // A gap of zero or less means the point is inside or on the surface, where the gap's own point
  // would be a way out rather than the closest point.
  return nearest.distance <= 0.0f ? point : nearest.point;
}

Body* Collider::AttachedBody() const {
  Body* body = Owner().FindInParents<Body>();
  return body && body->InPlay() ? body : nullptr;
}

std::unique_ptr<Shape> BoxCollider::MakeShape(const Vec3& scale) const {
  return Shape::Box(Bounds::Around(centre * scale, glm::abs(size * scale)));
}

std::unique_ptr<Shape> SphereCollider::MakeShape(const Vec3& scale) const {
  const Vec3 stretch = glm::abs(scale);
  return Shape::Capsule(centre * scale, centre * scale,
                        std::abs(radius) * std::max({stretch.x, stretch.y, stretch.z}));
}

std::unique_ptr<Shape> CapsuleCollider::MakeShape(const Vec3& scale) const {
  const Vec3 stretch = glm::abs(scale);
  const int along = static_cast<int>(axis) % 3;
  const float scaled_radius = std::abs(radius) * std::max(stretch[(along + 1) % 3], stretch[(along + 2) % 3]);
  Vec3 half_axis;
  // What is left of half the height once the round cap is taken off: height 1.8 and radius 0.3 at
  // scale 1 give 0.9 - 0.3 = 0.6 to each side of the centre. A height below twice the radius gives
  // 0, a ball.
  half_axis[along] = std::max(height * stretch[along] * 0.5f - scaled_radius, 0.0f);
  return Shape::Capsule(centre * scale - half_axis, centre * scale + half_axis, scaled_radius);
}

void MeshCollider::SetMesh(Mesh* value) {
  mesh = value;
  Reshape();
}

std::unique_ptr<Shape> MeshCollider::MakeShape(const Vec3& scale) const {
  const MeshRenderer* renderer = Sibling<MeshRenderer>();
  const Mesh* source = mesh || !renderer ? mesh : renderer->mesh;
  if (!source || source->Vertices().empty()) return nullptr;

  std::vector<Vec3> points;
  if (convex) {
    for (const Vertex& vertex : source->Vertices()) points.push_back(vertex.position * scale);
    return Shape::Hull(points);
  }
  // An odd number of negative scales turns triangles inside out. Swapping the last two corners
  // turns their fronts outward again, which matters because rays hit the front only.
  const bool mirrored = scale.x * scale.y * scale.z < 0.0f;
  for (int triangle = 0; triangle < source->TriangleCount(); ++triangle) {
    for (const int corner : {0, mirrored ? 2 : 1, mirrored ? 1 : 2}) {
      points.push_back(source->Vertices()[source->Indices()[triangle * 3 + corner]].position * scale);
    }
  }
  return points.empty() ? nullptr : Shape::Triangles(std::move(points));
}

}  // namespace pipkin
