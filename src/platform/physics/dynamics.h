#pragma once

#include <memory>

#include "platform/math/vector.h"

namespace pipkin {

class CollisionSpace;
class Meetings;

// Moves the free bodies. Between steps a body is nothing but its object and its fields, so scripts can change
// either as they like, and the solver never sees a collider that no body is near.
class Dynamics {
 public:
  Dynamics(CollisionSpace& space, Meetings& contacts);
  ~Dynamics();

  // Confirms the contacts it finds, and raises no hooks.
  void Step(const Vec3& gravity);

 private:
  class Solver;

  std::unique_ptr<Solver> solver_;
};

}  // namespace pipkin
