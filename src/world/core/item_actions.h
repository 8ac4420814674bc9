#pragma once

#include "world/core/action.h"

namespace pipkin {
class SoundClip;
class Texture;
}  // namespace pipkin

// What a player can do with the item in a slot.
namespace pipkin::Thornmere {

class CraftData;
class ItemData;

// Places the construction or the creature that the item holds. A construction keeps the item's wear.
class ActionBuild : public SAction {
 public:
  void DoAction(PlayerCharacter& character, ItemSlot& slot) override;
};

// With a tool in hand: digs up the nearest dig spot or, failing that, the nearest plant.
class ActionDig : public SAction {
 public:
  float dig_range = 2.0f;
  SERIALISED_AFTER(SAction, dig_range);

  bool CanDoAction(PlayerCharacter& character, ItemSlot& slot) override;
  void DoAction(PlayerCharacter& character, ItemSlot& slot) override;
};

class ActionDrop : public SAction {
 public:
  void DoAction(PlayerCharacter& character, ItemSlot& slot) override;
};

class ActionEat : public SAction {
 public:
  bool CanDoAction(PlayerCharacter& character, ItemSlot& slot) override;
  void DoAction(PlayerCharacter& character, ItemSlot& slot) override;
};

// Puts it on, or takes it off.
class ActionEquip : public SAction {
 public:
  bool CanDoAction(PlayerCharacter& character, ItemSlot& slot) override;
  void DoAction(PlayerCharacter& character, ItemSlot& slot) override;
};

// Teaches recipes.
class ActionLearn : public SAction {
 public:
  Ref<SoundClip> learn_audio;
  bool destroy_on_learn = true;
  std::vector<Ref<CraftData>> learn_list;
  SERIALISED_AFTER(SAction, learn_audio, destroy_on_learn, learn_list);

  void DoAction(PlayerCharacter& character, ItemSlot& slot) override;
};

// Trades the item for one of each of `items`.
class ActionOpen : public SAction {
 public:
  std::vector<Ref<ItemData>> items;
  SERIALISED_AFTER(SAction, items);

  void DoAction(PlayerCharacter& character, ItemSlot& slot) override;
};

class ActionPlant : public SAction {
 public:
  bool CanDoAction(PlayerCharacter& character, ItemSlot& slot) override;
  void DoAction(PlayerCharacter& character, ItemSlot& slot) override;
};

// Shows the item's description.
class ActionRead : public SAction {
 public:
  void DoAction(PlayerCharacter& character, ItemSlot& slot) override;
};

class ActionReadImage : public SAction {
 public:
  Ref<Texture> image;
  SERIALISED_AFTER(SAction, image);

  void DoAction(PlayerCharacter& character, ItemSlot& slot) override;
};

// Moves the smaller half of a stack to an empty slot.
class ActionSplit : public SAction {
 public:
  bool CanDoAction(PlayerCharacter& character, ItemSlot& slot) override;
  void DoAction(PlayerCharacter& character, ItemSlot& slot) override;
};

}  // namespace pipkin::Thornmere
