/*
 * Declares the actions as small classes over SAction or AAction, each overriding DoAction and,
 * where the object or the equipment matters beforehand, CanDoAction. Settings such as tool groups
 * and attribute gains are fields listed in SERIALISED_AFTER behind those of the base. The actions
 * keep no state about a running deed: the character and the object arrive with each call, so one
 * instance can serve many of them.
 */
#pragma once

#include "world/core/action.h"

// What a player can do with an object in the world.
namespace pipkin::Thornmere {

// Does nothing to an object without a Destructible. CanDoAction is left to the base class.
class ActionAttack : public SAction {
 public:
  void DoAction(PlayerCharacter& character, Selectable& select) override;
};

// Drops the loot and cuts the plant back to its first stage. List it only on grown plants.
class ActionCutPlant : public AAction {
 public:
  bool CanDoAction(PlayerCharacter& character, Selectable& select) override;
  void DoAction(PlayerCharacter& character, Selectable& select) override;
};

// Kills the object after a short delay instead of fighting it down blow by blow.
class ActionDestroy : public AAction {
 public:
  // The name of the character's animation, passed to TriggerAnim.
  std::string animation;
  SERIALISED_AFTER(AAction, animation);

  bool CanDoAction(PlayerCharacter& character, Selectable& select) override;
  void DoAction(PlayerCharacter& character, Selectable& select) override;
};

// Digs up a DigSpot with an equipped tool, which wears by one point per dig.
class ActionDigAuto : public AAction {
 public:
  // Any equipped item of this group will do as the shovel.
  Ref<GroupData> required_item;
  SERIALISED_AFTER(AAction, required_item);

  bool CanDoAction(PlayerCharacter& character, Selectable& select) override;
  void DoAction(PlayerCharacter& character, Selectable& select) override;
};

class ActionDrinkPond : public SAction {
 public:
  // Each is added once per drink to the attribute that it is named for, not spread over time.
  float drink_hp = 0.0f;
  float drink_hunger = 0.0f;
  float drink_thirst = 0.0f;
  float drink_happiness = 0.0f;
  SERIALISED_AFTER(SAction, drink_hp, drink_hunger, drink_thirst, drink_happiness);

  void DoAction(PlayerCharacter& character, Selectable& select) override;
};

class ActionFish : public SAction {
 public:
  // An equipped item of this group is needed before fishing is offered.
  Ref<GroupData> fishing_rod;
  SERIALISED_AFTER(SAction, fishing_rod);

  bool CanDoAction(PlayerCharacter& character, Selectable& select) override;
  void DoAction(PlayerCharacter& character, Selectable& select) override;
};

// Offered only while the plant bears fruit.
class ActionHarvest : public AAction {
 public:
  bool CanDoAction(PlayerCharacter& character, Selectable& select) override;
  void DoAction(PlayerCharacter& character, Selectable& select) override;
};

// Offered to the pet's own master while it is not following.
class ActionPetFollow : public SAction {
 public:
  bool CanDoAction(PlayerCharacter& character, Selectable& select) override;
  void DoAction(PlayerCharacter& character, Selectable& select) override;
};

class ActionPetStay : public SAction {
 public:
  bool CanDoAction(PlayerCharacter& character, Selectable& select) override;
  void DoAction(PlayerCharacter& character, Selectable& select) override;
};

// Makes the character the master of a pet that has none.
class ActionPetTame : public SAction {
 public:
  bool CanDoAction(PlayerCharacter& character, Selectable& select) override;
  void DoAction(PlayerCharacter& character, Selectable& select) override;
};

class ActionRide : public SAction {
 public:
  bool CanDoAction(PlayerCharacter& character, Selectable& select) override;
  void DoAction(PlayerCharacter& character, Selectable& select) override;
};

// Arms a trap that is not active, with no gesture or delay.
class ActionSetTrap : public SAction {
 public:
  bool CanDoAction(PlayerCharacter& character, Selectable& select) override;
  void DoAction(PlayerCharacter& character, Selectable& select) override;
};

// Works only on an object that is a Construction, and hands itself to the character as the source
// of the values below.
class ActionSleep : public SAction {
 public:
  // What each game hour of sleep adds.
  float sleep_hp_hour = 0.0f;
  float sleep_hunger_hour = 0.0f;
  float sleep_thirst_hour = 0.0f;
  float sleep_hapiness_hour = 0.0f;
  float sleep_speed_mult = 8.0f;  // On the speed of the clock.
  SERIALISED_AFTER(SAction, sleep_hp_hour, sleep_hunger_hour, sleep_thirst_hour, sleep_hapiness_hour,
                   sleep_speed_mult);

  void DoAction(PlayerCharacter& character, Selectable& select) override;
};

// Opens the object's Storage for the character who asked.
class ActionStorage : public AAction {
 public:
  bool CanDoAction(PlayerCharacter& character, Selectable& select) override;
  void DoAction(PlayerCharacter& character, Selectable& select) override;
};

// Packs a construction or a creature into its take item.
class ActionTake : public SAction {
 public:
  void DoAction(PlayerCharacter& character, Selectable& select) override;
};

class ActionWaterPlant : public AAction {
 public:
  // The group of the watering can, which must be equipped. Watering costs it one use, or the whole
  // item if its durability does not count uses.
  Ref<GroupData> required_item;
  SERIALISED_AFTER(AAction, required_item);

  bool CanDoAction(PlayerCharacter& character, Selectable& select) override;
  void DoAction(PlayerCharacter& character, Selectable& select) override;
};

}  // namespace pipkin::Thornmere
