#pragma once

#include "platform/physics/dynamics.h"
#include "platform/physics/meetings.h"

namespace pipkin {

// The physics of one run. Game code reaches it only through components and `Physics`.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  static PhysicsWorld& Current();

  // Moves the bodies, then raises the trigger and the contact hooks.
  void Step();

  const Vec3& Gravity() const { return gravity_; }

 private:
  void FindOverlaps();

  Vec3 gravity_;
  CollisionSpace space_;
  Meetings contacts_{Meetings::Sort::Contacts};
  Meetings overlaps_{Meetings::Sort::Overlaps};
  Dynamics dynamics_{space_, contacts_};
};

}  // namespace pipkin
