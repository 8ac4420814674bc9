#pragma once

#include "platform/scene/roster.h"

namespace pipkin::Thornmere {

// Bait: wild animals within its range wander ever nearer to it.
class Lure : public Component {
 public:
  float range = 10.0f;
  SERIALISED(range);

  static std::vector<Lure*> GetAll() { return lure_list.All(); }
  static Lure* GetNearest(const Vec3& pos, float range) { return lure_list.Nearest(pos, range); }
  // The nearest that reaches `pos`, or null.
  static Lure* GetNearestInRange(const Vec3& pos);

  void Kill();

  void OnCreate() override { lure_list.Join(this); }

 private:
  static inline Roster<Lure> lure_list;
};

}  // namespace pipkin::Thornmere
