#pragma once

#include "platform/assets/assets.h"

namespace pipkin {
class Texture;
}

namespace pipkin::Thornmere {

class GroupData;
class ItemSlot;
class PlayerCharacter;
class Selectable;

// A verb that items and world objects list, offered in their menus. One asset serves all that list it, so it
// keeps nothing from one use to the next. Each kind overrides the pair that applies to it.
class SAction : public Asset {
 public:
  std::string title;
  Ref<Texture> icon;  // On its button.
  SERIALISED(title, icon);

  // On a world object.
  virtual bool CanDoAction(PlayerCharacter&, Selectable&) { return true; }
  virtual void DoAction(PlayerCharacter&, Selectable&) {}
  // On the item in a slot.
  virtual bool CanDoAction(PlayerCharacter&, ItemSlot&) { return true; }
  virtual void DoAction(PlayerCharacter&, ItemSlot&) {}

  bool IsAuto() const;
  bool IsMerge() const;
};

// An action that is done at once, in place of a menu, whenever it can be.
class AAction : public SAction {
 public:
  // When an item that lists it is selected.
  virtual void DoSelectAction(PlayerCharacter&, ItemSlot&) {}
};

// The use of an item on another item or on a world object of the group `merge_target`.
class MAction : public SAction {
 public:
  Ref<GroupData> merge_target;
  SERIALISED_AFTER(SAction, merge_target);

  using SAction::CanDoAction;
  using SAction::DoAction;

  // From the item's menu it is used on the nearest object of the group, if that is within reach.
  bool CanDoAction(PlayerCharacter& character, ItemSlot& slot) override;
  void DoAction(PlayerCharacter& character, ItemSlot& slot) override;

  virtual bool CanDoAction(PlayerCharacter& character, ItemSlot& slot, ItemSlot& slot_other);
  virtual void DoAction(PlayerCharacter&, ItemSlot& /*slot*/, ItemSlot& /*slot_other*/) {}
  virtual bool CanDoAction(PlayerCharacter& character, ItemSlot& slot, Selectable& select);
  virtual void DoAction(PlayerCharacter&, ItemSlot&, Selectable&) {}
};

}  // namespace pipkin::Thornmere
