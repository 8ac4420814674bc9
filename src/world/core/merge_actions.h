#pragma once

#include "world/core/action.h"

// What a player can do with an item and something else.
namespace pipkin::Thornmere {

class ItemData;

class ActionAddFuel : public MAction {
 public:
  float range = 2.0f;
  SERIALISED_AFTER(MAction, range);

  void DoAction(PlayerCharacter& character, ItemSlot& slot, Selectable& select) override;
};

class ActionCook : public MAction {
 public:
  Ref<ItemData> cooked_item;
  float duration = 0.5f;  // Seconds.
  SERIALISED_AFTER(MAction, cooked_item, duration);

  void DoAction(PlayerCharacter& character, ItemSlot& slot, Selectable& select) override;
};

// Listed by what is cut; its target is the group of the blade.
class ActionCut : public MAction {
 public:
  Ref<ItemData> cut_item;
  SERIALISED_AFTER(MAction, cut_item);

  void DoAction(PlayerCharacter& character, ItemSlot& slot, ItemSlot& slot_other) override;
};

// Fills a container at a source that never runs dry.
class ActionFill : public MAction {
 public:
  Ref<ItemData> filled_item;
  SERIALISED_AFTER(MAction, filled_item);

  void DoAction(PlayerCharacter& character, ItemSlot& slot, Selectable& select) override;
};

// Fills a container with one unit from an ItemProvider.
class ActionFillProvider : public MAction {
 public:
  Ref<ItemData> filled_item;
  SERIALISED_AFTER(MAction, filled_item);

  bool CanDoAction(PlayerCharacter& character, ItemSlot& slot, Selectable& select) override;
  void DoAction(PlayerCharacter& character, ItemSlot& slot, Selectable& select) override;
};

// Loads a furnace with as much of the stack as it has room for.
class ActionFurnace : public MAction {
 public:
  Ref<ItemData> melt_item;
  int melt_item_quantity = 1;  // How many units melt into one.
  float duration = 1.0f;       // Game hours.
  SERIALISED_AFTER(MAction, melt_item, melt_item_quantity, duration);

  bool CanDoAction(PlayerCharacter& character, ItemSlot& slot, Selectable& select) override;
  void DoAction(PlayerCharacter& character, ItemSlot& slot, Selectable& select) override;
};

}  // namespace pipkin::Thornmere
