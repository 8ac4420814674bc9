#pragma once

#include "platform/scene/roster.h"
#include "world/objects/destructible.h"

namespace pipkin::Thornmere {

// A place where a shovel or a pet turns up the loot of the object's Destructible.
class DigSpot : public Component {
 public:
  static std::vector<DigSpot*> GetAll() { return dig_list.All(); }
  static DigSpot* GetNearest(const Vec3& pos, float range) { return dig_list.Nearest(pos, range); }

  void Dig() {
    if (auto* destruct = Sibling<Destructible>()) destruct->Kill();
  }

  void OnCreate() override { dig_list.Join(this); }

 private:
  static inline Roster<DigSpot> dig_list;
};

}  // namespace pipkin::Thornmere
