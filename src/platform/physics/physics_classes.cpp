/*
 * Pairs physics component types with names through Register. The string is separate from the C++
 * type, so renaming a class leaves its registered name as it was.
 */
#include "platform/app/engine_classes.h"
#include "platform/physics/body.h"
#include "platform/physics/capsule_mover.h"
#include "platform/physics/smooth_motion.h"
#include "platform/render/mesh.h"
#include "platform/scene/registration.h"

namespace pipkin {

void RegisterPhysicsClasses() {
  Register<Body>("Body");
  Register<BoxCollider>("BoxCollider");
  Register<CapsuleCollider>("CapsuleCollider");
  Register<CapsuleMover>("CapsuleMover");
  Register<MeshCollider>("MeshCollider");
  Register<SmoothMotion>("SmoothMotion");
  Register<SphereCollider>("SphereCollider");
}

}  // namespace pipkin
