/*
 * Maps each vital attribute to the type of bonus that raises it, through one switch that keeps no
 * state.
 */
#include "world/core/attribute_data.h"

namespace pipkin::Thornmere {

BonusType BonusEffectData::GetAttributeBonusType(AttributeType attribute) {
  switch (attribute) {
    case AttributeType::Health:
      return BonusType::HealthUp;
    case AttributeType::Energy:
      return BonusType::EnergyUp;
    case AttributeType::Happiness:
      return BonusType::HappyUp;
    case AttributeType::Hunger:
      return BonusType::HungerUp;
    case AttributeType::Thirst:
      return BonusType::ThirstUp;
    case AttributeType::Heat:
      return BonusType::ColdResist;
    // None and Attribute5 to Attribute9 have no bonus of their own and end here.
    default:
      return BonusType::None;
  }
}

}  // namespace pipkin::Thornmere
