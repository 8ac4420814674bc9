/*
 * Carries out what a player character does to a selected object. CanDoAction tells whether an
 * action fits the object and the character's equipment, and DoAction performs it, usually on a
 * component found beside the Selectable. Some deeds take effect at once, while others are handed
 * to the character as a callback that runs when a gesture or a progress wait is over. Because the
 * world can change during that wait, such callbacks test again what they hold before using it.
 */
#include "world/core/object_actions.h"

#include "platform/audio/sound_clip.h"
#include "world/core/deeds.h"
#include "world/core/player_data.h"
#include "world/creatures/animal_ride.h"
#include "world/creatures/character.h"
#include "world/creatures/pet.h"
#include "world/objects/construction.h"
#include "world/objects/destructible.h"
#include "world/objects/dig_spot.h"
#include "world/objects/item_provider.h"
#include "world/objects/plant.h"
#include "world/objects/selectable.h"
#include "world/objects/storage.h"
#include "world/objects/trap.h"
#include "world/player/player_character_attribute.h"
#include "world/player/player_character_inventory.h"
#include "world/player/player_character_ride.h"
#include "world/player/the_audio.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kHandworkSeconds = 0.5f;
constexpr float kWateringSeconds = 1.0f;
constexpr float kLeastSavedDurability = 0.01f;

// The character stoops toward the object, and the deed is done a moment later.
void Stoop(PlayerCharacter& character, const Selectable& select, std::function<void()> deed) {
  Gesture(character, &PlayerCharacterAnim::take_anim, select.GetPosition());
  character.TriggerAction(kHandworkSeconds, std::move(deed));
}

// Looks through the equipped items only, so a tool that is merely carried does not count. The
// callers test the result, which is null when nothing fits.
Stack ToolOf(const PlayerCharacter& character, const GroupData* group) {
  return character.EquipData()->GetFirstItemInGroup(group);
}

// Null unless it is this character's.
Pet* OwnPet(const PlayerCharacter& character, const Selectable& select) {
  Pet* pet = select.Sibling<Pet>();
  return pet && pet->GetMaster() == &character ? pet : nullptr;
}

// The stack takes the object's id. False when there is no such item or no room for it.
bool Pack(PlayerCharacter& character, Selectable& select, const ItemData* item, float saved_durability) {
  // The room is looked for first, so on failure the object stays in the world untouched.
  InventoryData* inventory = character.Inventory()->GetValidInventory(item, 1);
  if (!inventory) return false;
  // A saved durability of 0.01 or less counts as none saved, and the item starts at its full
  // value: 0.0 gives `item->durability`, while 12.5 stays 12.5.
  const float durability = saved_durability > kLeastSavedDurability ? saved_durability : item->durability;
  inventory->AddItem(item->id, 1, durability, select.GetUID());
  select.Destroy();
  return true;
}

}  // namespace

void ActionAttack::DoAction(PlayerCharacter& character, Selectable& select) {
  if (Destructible* target = select.GetDestructible()) character.Attack(target);
}

bool ActionCutPlant::CanDoAction(PlayerCharacter&, Selectable& select) { return select.Sibling<Plant>(); }

void ActionCutPlant::DoAction(PlayerCharacter& character, Selectable& select) {
  // The plant is held through a Ref and tested when the deed runs, half a second later, as it may
  // be gone by then.
  Stoop(character, select, [plant = Ref(select.Sibling<Plant>())] {
    if (!plant) return;
    plant->GrowPlant(0);
    // The death sound and the loot are triggered directly, without killing the body, so the plant
    // remains and can grow again from stage 0.
    if (Destructible* body = plant->GetDestructible()) {
      TheAudio::SFX("destruct", body->death_sound, TheAudio::kEffectVolume);
      body->SpawnLoots();
    }
  });
}

bool ActionDestroy::CanDoAction(PlayerCharacter&, Selectable& select) {
  return select.GetDestructible() && !select.GetDestructible()->IsDead();
}

void ActionDestroy::DoAction(PlayerCharacter& character, Selectable& select) {
  // Checked here as well, so that an object that is already dead is not killed twice and the
  // destructible below is known to exist.
  if (!CanDoAction(character, select)) return;
  // The same half second is given to the kill and to the character's action, so that the two end
  // together.
  select.GetDestructible()->KillIn(kHandworkSeconds);
  character.TriggerAnim(animation, select.GetPosition());
  character.TriggerAction(kHandworkSeconds);
}

// Asks only for the tool; whether there is a spot to dig is found out in DoAction.
bool ActionDigAuto::CanDoAction(PlayerCharacter& character, Selectable&) {
  return ToolOf(character, required_item) != nullptr;
}

void ActionDigAuto::DoAction(PlayerCharacter& character, Selectable& select) {
  const Ref<DigSpot> spot = select.Sibling<DigSpot>();
  if (!spot) return;
  Gesture(character, &PlayerCharacterAnim::dig_anim, select.GetPosition());
  // The shovel is looked up when the digging ends, not when it starts, since the equipment may
  // have changed meanwhile. Each completed dig costs it one point of durability. The callback
  // keeps the addresses of this action and of the character, so both must outlast the wait.
  character.TriggerProgressAction(kDigSeconds, [this, &character, spot] {
    if (spot) spot->Dig();
    if (const Stack shovel = ToolOf(character, required_item)) shovel->durability -= 1.0f;
  });
}

void ActionDrinkPond::DoAction(PlayerCharacter& character, Selectable& select) {
  // The gains are added once, after the stoop, and are read from this action at that moment.
  Stoop(character, select, [this, &character] {
    PlayerCharacterAttribute& attributes = *character.Attributes();
    attributes.AddAttribute(AttributeType::Health, drink_hp);
    attributes.AddAttribute(AttributeType::Hunger, drink_hunger);
    attributes.AddAttribute(AttributeType::Thirst, drink_thirst);
    attributes.AddAttribute(AttributeType::Happiness, drink_happiness);
  });
}

// Needs a shoal with something left in it and an equipped rod, and the character must not be
// swimming.
bool ActionFish::CanDoAction(PlayerCharacter& character, Selectable& select) {
  const ItemProvider* shoal = select.Sibling<ItemProvider>();
  return shoal && shoal->HasItem() && ToolOf(character, fishing_rod) && !character.IsSwimming();
}

void ActionFish::DoAction(PlayerCharacter& character, Selectable& select) {
  character.FaceTorward(select.GetPosition());
  // The stock is checked again, as it may have run out since CanDoAction; the character then
  // merely turns toward the water.
  if (auto* shoal = select.Sibling<ItemProvider>(); shoal && shoal->HasItem()) character.FishItem(shoal, 1);
}

bool ActionHarvest::CanDoAction(PlayerCharacter&, Selectable& select) {
  const Plant* plant = select.Sibling<Plant>();
  return plant && plant->HasFruit();
}

void ActionHarvest::DoAction(PlayerCharacter& character, Selectable& select) {
  // Whether the plant still exists is settled when the stoop is over, not when it begins.
  Stoop(character, select, [&character, plant = Ref(select.Sibling<Plant>())] {
    if (plant) plant->Harvest(character);
  });
}

// Together with ActionPetStay this forms a toggle: for a character's own pet, IsFollow decides
// which of the two is on offer. Neither is offered for another's pet.
bool ActionPetFollow::CanDoAction(PlayerCharacter& character, Selectable& select) {
  const Pet* pet = OwnPet(character, select);
  return pet && !pet->IsFollow();
}

void ActionPetFollow::DoAction(PlayerCharacter&, Selectable& select) {
  if (Pet* pet = select.Sibling<Pet>()) pet->Follow();
}

bool ActionPetStay::CanDoAction(PlayerCharacter& character, Selectable& select) {
  const Pet* pet = OwnPet(character, select);
  return pet && pet->IsFollow();
}

void ActionPetStay::DoAction(PlayerCharacter&, Selectable& select) {
  if (Pet* pet = select.Sibling<Pet>()) pet->StopFollow();
}

// Any master rules taming out, this character included.
bool ActionPetTame::CanDoAction(PlayerCharacter&, Selectable& select) {
  const Pet* pet = select.Sibling<Pet>();
  return pet && !pet->HasMaster();
}

void ActionPetTame::DoAction(PlayerCharacter& character, Selectable& select) {
  if (Pet* pet = select.Sibling<Pet>()) pet->TamePet(&character);
}

// Both sides must be able to ride: the mount has to be alive, and the character needs a riding
// component.
bool ActionRide::CanDoAction(PlayerCharacter& character, Selectable& select) {
  const AnimalRide* mount = select.Sibling<AnimalRide>();
  return mount && !mount->IsDead() && character.Riding();
}

// Relies on CanDoAction having found a living mount; only the character's side is checked here.
void ActionRide::DoAction(PlayerCharacter& character, Selectable& select) {
  if (character.Riding()) character.Riding()->RideAnimal(select.Sibling<AnimalRide>());
}

// A trap that is already set is not offered again.
bool ActionSetTrap::CanDoAction(PlayerCharacter&, Selectable& select) {
  const Trap* trap = select.Sibling<Trap>();
  return trap && !trap->IsActive();
}

void ActionSetTrap::DoAction(PlayerCharacter&, Selectable& select) {
  if (Trap* trap = select.Sibling<Trap>()) trap->Activate();
}

void ActionSleep::DoAction(PlayerCharacter& character, Selectable& select) {
  // Only a construction can be slept in. The action passes itself along because it holds the
  // hourly gains and the clock speed.
  if (select.Sibling<Construction>()) character.Sleep(this);
}

bool ActionStorage::CanDoAction(PlayerCharacter&, Selectable& select) { return select.Sibling<Storage>(); }

void ActionStorage::DoAction(PlayerCharacter& character, Selectable& select) {
  if (Storage* storage = select.Sibling<Storage>()) storage->OpenStorage(character);
}

void ActionTake::DoAction(PlayerCharacter& character, Selectable& select) {
  // An object already on its way out must not be packed a second time.
  if (select.Owner().Doomed()) return;
  if (const Construction* construction = select.Sibling<Construction>(); construction && construction->data) {
    // Without a save record, 0.0 is passed on, which Pack turns into the item's full durability.
    const BuiltConstructionData* record = construction->SaveData();
    Pack(character, select, construction->data->take_item_data, record ? record->durability : 0.0f);
  }
  if (const Character* creature = select.Sibling<Character>(); creature && creature->data) {
    // A creature has no saved durability, so its item starts at full. If packing fails, the
    // creature stays and the pet lists below must keep it.
    if (!Pack(character, select, creature->data->take_item_data, 0.0f)) return;
    // Every player's record is cleared of the id, not just that of the character who took the
    // creature.
    for (auto& [id, player] : PlayerData::Get()->player_characters) player.RemovePet(select.GetUID());
  }
}

bool ActionWaterPlant::CanDoAction(PlayerCharacter& character, Selectable& select) {
  return select.Sibling<Plant>() && ToolOf(character, required_item);
}

void ActionWaterPlant::DoAction(PlayerCharacter& character, Selectable& select) {
  // Guarantees that both the plant and the can used below are there.
  if (!CanDoAction(character, select)) return;
  const Stack can = ToolOf(character, required_item);
  // A can that counts its uses loses one, going from 5 to 4 for example. Any other kind is used up
  // whole and leaves its equipment slot.
  if (can->GetItem()->durability_type == DurabilityType::UsageCount) {
    can->durability -= 1.0f;
  } else {
    character.Inventory()->RemoveEquipItem(can->GetItem()->equip_slot);
  }
  // The plant is watered at once. The gesture and the one-second progress that follow only keep
  // the character busy, so no callback is passed.
  select.Sibling<Plant>()->Water();
  Gesture(character, &PlayerCharacterAnim::water_anim, select.GetPosition(), kWateringSeconds);
  character.TriggerProgressAction(kWateringSeconds);
}

}  // namespace pipkin::Thornmere
