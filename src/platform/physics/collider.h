#pragma once

#include <memory>

#include "platform/math/shapes.h"
#include "platform/scene/scene_object.h"

namespace pipkin {

class Body;
class Mesh;
class Shape;
struct Placement;

// A shape that follows its object's pose and scale, and counts while it is in play. It belongs to the nearest
// Body on or above its object. Once it is in play, change the fields of its shape through their setters.
//
// A trigger stops nothing. It raises the trigger hooks with any collider, another trigger included, as long
// as one of the two has a Body or is a CapsuleMover. Hooks go to the objects of both colliders and of their
// bodies, at the end of a physics step. A collider that is switched off or destroyed raises no exit or end.
class Collider : public EngineComponent {
 public:
  Collider();
  ~Collider() override;

  bool trigger = false;
  // May be changed at any time. Two surfaces grip by the root of the product, so 0 slides on anything.
  float friction = 0.6f;
  SERIALISED(trigger, friction);

  void SetTrigger(bool is_trigger) { Set(trigger, is_trigger); }

  // Out of play, the bounds have no size and lie at the object, and so does the closest point.
  Bounds WorldBounds() const;
  // `point` itself when it lies inside.
  Vec3 ClosestPoint(const Vec3& point) const;
  // Null when there is none.
  Body* AttachedBody() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnOwnerChanged(Change change) override;

 protected:
  template <class T>
  void Set(T& field, const T& value) {
    if (std::exchange(field, value) != value) Reshape();
  }
  void Reshape();
  // Up to date; null while it is out of play or has no shape.
  Placement* Placed() const;

 private:
  friend class CollisionSpace;

  // About the object's origin. Null when there is nothing to collide with.
  virtual std::unique_ptr<Shape> MakeShape(const Vec3& scale) const = 0;
  virtual bool MovesItself() const { return false; }

  std::unique_ptr<Placement> placement_;
};

//   BoxCollider: {centre: [0, 0.5, 0], size: [2, 1, 2], trigger: true}
class BoxCollider : public Collider {
 public:
  Vec3 centre;
  Vec3 size = kOne;
  SERIALISED_AFTER(Collider, centre, size);

  void SetCentre(const Vec3& value) { Set(centre, value); }
  void SetSize(const Vec3& value) { Set(size, value); }

 private:
  std::unique_ptr<Shape> MakeShape(const Vec3& scale) const override;
};

// The largest of the object's scales applies to the radius.
//
//   SphereCollider: {centre: [0, 1, 0], radius: 0.4}
class SphereCollider : public Collider {
 public:
  Vec3 centre;
  float radius = 0.5f;
  SERIALISED_AFTER(Collider, centre, radius);

  void SetCentre(const Vec3& value) { Set(centre, value); }

 private:
  std::unique_ptr<Shape> MakeShape(const Vec3& scale) const override;
};

// The larger of the two scales across its axis applies to the radius.
//
//   CapsuleCollider: {centre: [0, 0.9, 0], radius: 0.3, height: 1.8, axis: Y}
class CapsuleCollider : public Collider {
 public:
  enum class Axis { X, Y, Z };

  Vec3 centre;
  float radius = 0.5f;
  float height = 2.0f;  // From tip to tip.
  Axis axis = Axis::Y;
  SERIALISED_AFTER(Collider, centre, radius, height, axis);

  void SetCentre(const Vec3& value) { Set(centre, value); }
  void SetHeight(float value) { Set(height, value); }

 private:
  std::unique_ptr<Shape> MakeShape(const Vec3& scale) const override;
};

// A mesh's triangles, which rays hit from the front only, or the convex hull of its vertices. Triangles have
// no inside and do not touch other triangles, so a trigger or a moving body wants `convex`. Without `mesh` it
// takes that of the object's MeshRenderer.
//
//   MeshCollider: {mesh: home/ground}
class MeshCollider : public Collider {
 public:
  Ref<Mesh> mesh;
  bool convex = false;
  SERIALISED_AFTER(Collider, mesh, convex);

  // Also after the same mesh has been given new triangles.
  void SetMesh(Mesh* value);

 private:
  std::unique_ptr<Shape> MakeShape(const Vec3& scale) const override;
};

// What the contact hooks get when two solid colliders touch and a free Body carries at least one.
struct Contact {
  Collider& own;
  Collider& other;
  Vec3 point;   // The deepest; when a contact ends, the last.
  Vec3 normal;  // Out of the other collider: up, for one who stands on it.
};

}  // namespace pipkin
