#pragma once

#include "platform/math/shapes.h"
#include "platform/scene/event.h"
#include "platform/scene/roster.h"
#include "world/objects/saved_component.h"

namespace pipkin::Thornmere {

class PlayerCharacter;

// A trigger volume for a scene's scripts. Its extent is the box around its collider as it was created.
class Zone : public SavedComponent {
 public:
  // For every collider; with null for one that is not a player's.
  Event<PlayerCharacter*> onEnter;
  Event<PlayerCharacter*> onExit;

  static std::vector<Zone*> GetAll() { return zone_list.All(); }
  static Zone* GetNearest(const Vec3& pos, float range) { return zone_list.Nearest(pos, range); }
  static Zone* Get(const std::string& uid);

  void OnEnter(PlayerCharacter* player) { onEnter.Raise(player); }
  void OnExit(PlayerCharacter* player) { onExit.Raise(player); }

  Vec3 PickRandomPosition() const;
  // Its faces are outside.
  bool IsInside(const Vec3& pos) const;
  bool IsInsideXZ(const Vec3& pos) const;

  void OnCreate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  static inline Roster<Zone> zone_list;

  Bounds bounds;
};

}  // namespace pipkin::Thornmere
