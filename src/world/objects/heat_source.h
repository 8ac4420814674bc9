#pragma once

#include "platform/scene/roster.h"

namespace pipkin::Thornmere {

// While it is enabled, draws the body heat of players within its range toward `heat`.
class HeatSource : public Component {
 public:
  float heat = 50.0f;
  float heat_weight = 1.0f;  // Against other sources and the air.
  float heat_range = 5.0f;
  SERIALISED(heat, heat_weight, heat_range);

  static std::vector<HeatSource*> GetAll() { return heat_list.All(); }
  static HeatSource* GetNearest(const Vec3& pos, float range) { return heat_list.Nearest(pos, range); }

  void OnCreate() override { heat_list.Join(this); }

 private:
  static inline Roster<HeatSource> heat_list;
};

}  // namespace pipkin::Thornmere
