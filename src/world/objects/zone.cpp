/*
 * Passes trigger events on to a scene's scripts, and answers questions about the box around the
 * zone's collider. The box is measured once at creation, so it does not follow a collider that
 * moves later.
 */
#include "world/objects/zone.h"

#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "world/player/player_character.h"

namespace pipkin::Thornmere {

Zone* Zone::Get(const std::string& uid) { return FindByUID(zone_list, uid); }

void Zone::OnCreate() {
  zone_list.Join(this);
  if (const auto* collide = Sibling<Collider>()) bounds = collide->WorldBounds();
}

void Zone::OnTriggerEnter(Collider& other) { OnEnter(other.Sibling<PlayerCharacter>()); }
void Zone::OnTriggerExit(Collider& other) { OnExit(other.Sibling<PlayerCharacter>()); }

// Each axis is drawn by itself, height included, so the point may lie above the ground, or outside
// a collider that does not fill its box.
Vec3 Zone::PickRandomPosition() const {
  Vec3 pos;
  for (int axis = 0; axis < 3; ++axis) pos[axis] = Random().Float(bounds.min[axis], bounds.max[axis]);
  return pos;
}

bool Zone::IsInside(const Vec3& pos) const {
  return IsInsideXZ(pos) && pos.y > bounds.min.y && pos.y < bounds.max.y;
}

bool Zone::IsInsideXZ(const Vec3& pos) const {
  return pos.x > bounds.min.x && pos.x < bounds.max.x && pos.z > bounds.min.z && pos.z < bounds.max.z;
}

}  // namespace pipkin::Thornmere
