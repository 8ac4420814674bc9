#pragma once

#include <array>
#include <map>

#include "platform/physics/body.h"
#include "platform/physics/bounds_tree.h"
#include "platform/physics/physics.h"
#include "platform/physics/shape.h"

namespace pipkin {

inline const Bounds kEverywhere{Vec3(-kInfinity), Vec3(kInfinity)};

// A collider as the collision space last saw it.
struct Placement {
  explicit Placement(Collider& owner) : collider(owner) {}

  void VisitPieces(const Bounds& region, const Shape::VisitPiece& visit) const {
    shape->VisitPieces(frame, region, visit);
  }
  std::optional<RayHit> CastRay(const Ray& ray, float length) const;
  bool Overlaps(const Convex& convex) const;
  // The first impact with any of its pieces. Those nearer than `spared` at the start do not count.
  std::optional<Impact> Stop(const Convex& moving, const Vec3& motion, float clearance,
                             float spared = -kInfinity) const;

  Collider& collider;
  // Counts up as colliders come into play, and settles every question of order. 0 while out of play.
  uint64_t serial = 0;
  std::unique_ptr<Shape> shape;
  Vec3 scale;
  Frame frame;
  Bounds bounds;
  Ref<Body> body;
  int layer = 0;
  bool trigger = false;
  bool mobile = false;  // Has a body or moves itself.
  std::vector<Ref<Collider>> ignored;

  BoundsTree::Leaf* leaf = nullptr;
  bool stale = false;
  bool misshapen = true;
  bool changed = false;  // Since TakeChanged.
};

// Knows where every collider in play is. Changes are only noted when they happen and are worked in before the
// next question, so a collider that does nothing costs nothing.
class CollisionSpace {
 public:
  enum class Among { All, Mobile };

  CollisionSpace();
  ~CollisionSpace();
  static CollisionSpace& Current();

  void Enter(Collider& collider);
  void Leave(Collider& collider);
  void NoteChange(Collider& collider);
  void Update();

  // The present serial of a collider; 0 when it is gone or out of play.
  static uint64_t SerialOf(const Collider* collider);

  // Lists are in serial order, and last until the scene next changes.
  std::vector<Placement*> Within(const Bounds& region, Among among = Among::All);
  std::vector<Placement*> Along(const Ray& ray, float length);
  // The solid colliders in a region that `placement` can run into.
  std::vector<Placement*> ObstaclesTo(const Placement& placement, const Bounds& region);
  // The solid colliders that bodies carry, by serial.
  const std::map<uint64_t, Placement*>& Carried() const { return carried_; }
  // Those in play that have entered or changed since the last call.
  std::vector<Placement*> TakeChanged();

  bool Meet(const Placement& one, const Placement& other) const;
  void SetLayersMeet(int layer, int other_layer, bool meet);
  void SetCollidersMeet(Collider& collider, Collider& other, bool meet);

 private:
  static Placement& PlacementOf(Collider& collider);
  BoundsTree& TreeOf(const Placement& placement) { return placement.mobile ? mobile_ : fixed_; }
  void Refresh(Placement& placement);
  void TakeOutOfTree(Placement& placement);

  BoundsTree fixed_;
  BoundsTree mobile_;
  std::map<uint64_t, Placement*> carried_;
  std::vector<Ref<Collider>> stale_;
  std::vector<Ref<Collider>> changed_;
  std::array<LayerMask, 32> apart_{};
  uint64_t last_serial_ = 0;
};

}  // namespace pipkin
