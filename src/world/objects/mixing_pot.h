#pragma once

#include "world/objects/saved_component.h"

namespace pipkin::Thornmere {

class ItemData;
class PlayerCharacter;
class Selectable;

// Using it opens the mixing panel on an inventory that is kept under the object's id.
class MixingPot : public SavedComponent {
 public:
  std::vector<Ref<ItemData>> recipes;  // The first that its contents pay for is made.
  int max_items = 6;
  bool clear_on_mix = false;
  SERIALISED(recipes, max_items, clear_on_mix);

  void OnUse(PlayerCharacter& player);
  Selectable* GetSelectable() const;

  void OnStart() override;
};

}  // namespace pipkin::Thornmere
