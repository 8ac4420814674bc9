#pragma once

#include "platform/scene/roster.h"

namespace pipkin::Thornmere {

class Buildable;
class GroupData;
class PlayerCharacter;

// Within its range the crafting menu offers its groups in place of the player's own. Using it opens the menu.
class CraftStation : public Component {
 public:
  std::vector<Ref<GroupData>> craft_groups;
  float range = 3.0f;
  SERIALISED(craft_groups, range);

  static std::vector<CraftStation*> GetAll() { return station_list.All(); }
  // The nearest finished one that reaches `pos`, or null.
  static CraftStation* GetNearestInRange(const Vec3& pos);

  void OnUse(PlayerCharacter& character);
  bool HasCrafting() const { return !craft_groups.empty(); }

  void OnCreate() override;

 private:
  static inline Roster<CraftStation> station_list;

  Ref<Buildable> buildable;
};

}  // namespace pipkin::Thornmere
