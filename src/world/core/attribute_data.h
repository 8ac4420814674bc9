#pragma once

#include "platform/assets/assets.h"
#include "world/core/enumerations.h"

namespace pipkin::Thornmere {

// One of a player's vital values, such as hunger.
class AttributeData : public Asset {
 public:
  AttributeType type = AttributeType::None;
  std::string title;
  float start_value = 100.0f;
  float max_value = 100.0f;
  float value_per_hour = -100.0f;
  // While it is used up: the change of health in a game hour, and factors on speed and on attack.
  float deplete_hp_loss = -100.0f;
  float deplete_move_mult = 1.0f;
  float deplete_attack_mult = 1.0f;
  SERIALISED(type, title, start_value, max_value, value_per_hour, deplete_hp_loss, deplete_move_mult,
             deplete_attack_mult);
};

// Adds `value` to a player's total of one type of bonus.
class BonusEffectData : public Asset {
 public:
  std::string effect_id;
  BonusType type = BonusType::None;
  float value = 0.0f;
  SERIALISED(effect_id, type, value);

  // The bonus that raises an attribute.
  static BonusType GetAttributeBonusType(AttributeType attribute);
};

}  // namespace pipkin::Thornmere
