/*
 * Runs a physics step over the collision space and the two sets of meetings, with gravity and the
 * layers kept apart read from the settings at construction. Bodies move first, then trigger
 * overlaps are sought where they ended up, and hooks come last, when both sets are complete.
 */
#include "platform/physics/physics_world.h"

#include "platform/scene/fields.h"

namespace pipkin {
namespace {

struct WrittenLayer {
  int number = 0;
};

void ReadValue(WrittenLayer& layer, const DataNode& node, const Reading&) { layer.number = ReadLayer(node); }

struct Settings {
  Vec3 gravity{0.0f, -9.81f, 0.0f};
  std::vector<std::array<WrittenLayer, 2>> apart;
  SERIALISED(gravity, apart);
};

// Set by the constructor and cleared by the destructor, so Current() needs a living world.
PhysicsWorld* current = nullptr;

// One side must be a single convex to be tested against the other. Two shapes of triangles
// therefore never overlap.
bool Overlap(const Placement& one, const Placement& other) {
  if (const auto convex = one.shape->Whole(one.frame)) return other.Overlaps(*convex);
  const auto convex = other.shape->Whole(other.frame);
  return convex && one.Overlaps(*convex);
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
  current = this;
  const auto settings = ReadSettings<Settings>("engine", "physics");
  gravity_ = settings.gravity;
  for (const auto& [one, other] : settings.apart) space_.SetLayersMeet(one.number, other.number, false);
}

PhysicsWorld::~PhysicsWorld() { current = nullptr; }
PhysicsWorld& PhysicsWorld::Current() { return *current; }

void PhysicsWorld::Step() {
  contacts_.DoubtAll();
  dynamics_.Step(gravity_);
  FindOverlaps();
  overlaps_.Report();
  contacts_.Report();
}

// An overlap can only begin or end where something has changed.
void PhysicsWorld::FindOverlaps() {
  using Among = CollisionSpace::Among;
  // Pairs in which neither side changed are not doubted, so they are reported as staying without
  // another test.
  const std::vector<Placement*> changed = space_.TakeChanged();
  overlaps_.DoubtThoseOf(changed);
  for (const Placement* one : changed) {
    // A collider that is not mobile looks only among mobile ones. When both of a pair have
    // changed, the pair comes up from each side, and the check for Confirmed spares the second
    // test.
    for (const Placement* other : space_.Within(one->bounds, one->mobile ? Among::All : Among::Mobile)) {
      if (!(one->trigger || other->trigger) || !space_.Meet(*one, *other)) continue;
      if (!overlaps_.Confirmed(*one, *other) && Overlap(*one, *other)) overlaps_.Confirm(*one, *other);
    }
  }
}

}  // namespace pipkin
