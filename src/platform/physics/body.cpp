/*
 * Keeps the roster of bodies and, once it has changed, notes a change for each collider found
 * under the body's object.
 */
#include "platform/physics/body.h"

#include "platform/physics/collision_space.h"

namespace pipkin {
namespace {

void NoteNewCarrier(const SceneObject& object) {
  for (Collider* collider : object.FindAllInChildren<Collider>())
    CollisionSpace::Current().NoteChange(*collider);
}

}  // namespace

void Body::OnEnable() {
  all.Join(this);
  NoteNewCarrier(Owner());
}

void Body::OnDisable() {
  all.Leave(this);
  NoteNewCarrier(Owner());
}

}  // namespace pipkin
