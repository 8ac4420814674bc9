#pragma once

#include "platform/scene/roster.h"

namespace pipkin::Thornmere {

class BonusEffectData;

// Gives its bonus to players within its range, whether or not it is enabled.
class BonusAura : public Component {
 public:
  Ref<BonusEffectData> effect;
  float range = 5.0f;
  SERIALISED(effect, range);

  static std::vector<BonusAura*> GetAll() { return aura_list.All(); }

  void OnCreate() override { aura_list.Join(this); }

 private:
  static inline Roster<BonusAura> aura_list;
};

}  // namespace pipkin::Thornmere
