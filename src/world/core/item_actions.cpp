/*
 * Carries out what a player does with the item in one inventory slot. An action reads the item
 * through the slot and passes the work to the character's crafting or inventory part, or to a
 * panel. Actions that use the item up do so through a Claim on the slot. Where the work ends in a
 * callback, the claim is copied into it, so the price is paid when the callback runs and not when
 * the player makes the choice.
 */
#include "world/core/item_actions.h"

#include "platform/audio/sound_clip.h"
#include "world/core/deeds.h"
#include "world/core/player_data.h"
#include "world/core/unique_id.h"
#include "world/objects/buildable.h"
#include "world/objects/dig_spot.h"
#include "world/objects/plant.h"
#include "world/player/player_character_craft.h"
#include "world/player/player_character_inventory.h"
#include "world/player/the_audio.h"
#include "world/ui/craft_panel.h"
#include "world/ui/item_slot.h"
#include "world/ui/read_panel.h"

namespace pipkin::Thornmere {
namespace {

constexpr int kTextPanel = 0;
constexpr int kPicturePanel = 1;

// An empty slot gives a null item, which is of no type.
bool IsOfType(const ItemData* item, ItemType type) { return item && item->type == type; }

void PlayCraftSound(const ItemData& item) {
  TheAudio::SFX("craft", item.craft_sound, TheAudio::kEffectVolume);
}

}  // namespace

void ActionBuild::DoAction(PlayerCharacter& character, ItemSlot& slot) {
  const ItemData* item = slot.GetItem();
  if (!item) return;
  // Both callbacks copy this claim, so the unit is spent once something has been built; starting
  // build mode costs nothing.
  const Claim kit(slot);
  if (item->construction_data) {
    character.Crafting()->CraftConstructionBuildMode(
        item->construction_data, /*pay_craft_cost=*/false, [kit, item](Buildable* built) {
          // Taken before the spend, because spending the last unit can empty the slot while the
          // wear is still needed below.
          const Stack stack = kit.Held();
          BuiltConstructionData* record = PlayerData::Get()->GetConstructed(built->GetUID());
          // The spend comes first in the test, so the stack is read only if there was a unit to
          // pay with. A kit with 40 durability left gives a construction with 40 left, not a new
          // one.
          if (kit.Spend() && record && item->HasDurability()) record->durability = stack->durability;
        });
    PlayCraftSound(*item);
  }
  if (item->character_data) {
    character.Crafting()->CraftCharacterBuildMode(item->character_data, /*pay_craft_cost=*/false,
                                                  [kit](Buildable*) { kit.Spend(); });
    PlayCraftSound(*item);
  }
}

// The cast gives null for a slot of another kind, so the tool has to be in an equipment slot.
bool ActionDig::CanDoAction(PlayerCharacter&, ItemSlot& slot) { return dynamic_cast<EquipSlotUI*>(&slot); }

void ActionDig::DoAction(PlayerCharacter& character, ItemSlot& slot) {
  const Vec3 here = character.Owner().Position();
  const Ref<DigSpot> spot = DigSpot::GetNearest(here, dig_range);
  // Plants are searched only when no dig spot is in range, so one dig cannot affect both.
  const Ref<Plant> plant = spot ? nullptr : Plant::GetNearest(here, dig_range);
  // With no target the character digs where it stands.
  Gesture(character, &PlayerCharacterAnim::dig_anim,
          spot    ? spot->Owner().Position()
          : plant ? plant->Owner().Position()
                  : here);
  // The targets are chosen now, but the digging and the wear happen when the progress action calls
  // back.
  character.TriggerProgressAction(kDigSeconds, [spot, plant, tool = Claim(slot)] {
    if (spot) spot->Dig();
    if (plant) plant->Kill();
    // A dig costs one point of durability even if it hit nothing. The stack is looked up again
    // here, since the tool may have left the slot in the meantime.
    if (const Stack held = tool.Held()) held->durability -= 1.0f;
  });
}

void ActionDrop::DoAction(PlayerCharacter& character, ItemSlot& slot) {
  character.Inventory()->DropItem(slot.GetInventory(), slot.index);
}

bool ActionEat::CanDoAction(PlayerCharacter&, ItemSlot& slot) {
  return IsOfType(slot.GetItem(), ItemType::Consumable);
}

void ActionEat::DoAction(PlayerCharacter& character, ItemSlot& slot) {
  character.Inventory()->EatItem(slot.GetInventory(), slot.index);
}

bool ActionEquip::CanDoAction(PlayerCharacter&, ItemSlot& slot) {
  return IsOfType(slot.GetItem(), ItemType::Equipment);
}

void ActionEquip::DoAction(PlayerCharacter& character, ItemSlot& slot) {
  InventoryData* inventory = slot.GetInventory();
  const auto* worn = dynamic_cast<EquipSlotUI*>(&slot);
  // Both tests must hold to take an item off, which goes by equipment slot; anything else is put
  // on, by its index in the inventory.
  if (worn && inventory && inventory->type == InventoryType::Equipment) {
    character.Inventory()->UnequipItem(worn->equip_slot);
  } else {
    character.Inventory()->EquipItem(inventory, slot.index);
  }
}

void ActionLearn::DoAction(PlayerCharacter& character, ItemSlot& slot) {
  for (const CraftData* recipe : learn_list) {
    if (recipe) character.Crafting()->LearnCraft(recipe->id);
  }
  TheAudio::SFX("learn", learn_audio, TheAudio::kEffectVolume);
  // The result is ignored: the recipes have been learnt by now, whether or not a unit could be
  // spent.
  if (destroy_on_learn) Claim(slot).Spend();
  // Comes after the learning, so that the panel is refreshed with the new recipes known.
  if (CraftSubPanel* recipes = CraftSubPanel::Get(character.player_id)) recipes->RefreshCraftPanel();
}

void ActionOpen::DoAction(PlayerCharacter& character, ItemSlot& slot) {
  // Payment comes first, so a failed spend hands out nothing.
  if (!Claim(slot).Spend()) return;
  for (ItemData* item : items) character.Inventory()->GainItem(item);
}

bool ActionPlant::CanDoAction(PlayerCharacter&, ItemSlot& slot) {
  return slot.GetItem() && slot.GetItem()->plant_data;
}

void ActionPlant::DoAction(PlayerCharacter& character, ItemSlot& slot) {
  // Checked again because the item and its plant data are used below without further tests.
  if (!CanDoAction(character, slot)) return;
  const ItemData& item = *slot.GetItem();
  character.Crafting()->CraftPlantBuildMode(item.plant_data, /*stage=*/0, /*pay_craft_cost=*/false,
                                            [seed = Claim(slot)](Buildable*) { seed.Spend(); });
  PlayCraftSound(item);
}

void ActionRead::DoAction(PlayerCharacter&, ItemSlot& slot) {
  const ItemData* item = slot.GetItem();
  if (ReadPanel* panel = ReadPanel::Get(kTextPanel); panel && item) panel->ShowPanel(item->title, item->desc);
}

void ActionReadImage::DoAction(PlayerCharacter&, ItemSlot& slot) {
  const ItemData* item = slot.GetItem();
  if (ReadPanel* panel = ReadPanel::Get(kPicturePanel); panel && item) panel->ShowPanel(item->title, image);
}

bool ActionSplit::CanDoAction(PlayerCharacter& character, ItemSlot& slot) {
  // Two units are the least that can be split, as half of one rounds down to none.
  return slot.GetItem() && slot.GetQuantity() > 1 && character.Inventory()->HasEmptySlot();
}

void ActionSplit::DoAction(PlayerCharacter& character, ItemSlot& slot) {
  const Claim source(slot);
  const Stack stack = source.Held();
  if (!stack) return;
  // Rounds down: of 7 units 3 move and 4 stay.
  const int half = stack->quantity / 2;
  // Tried in this order, and the first with room takes the new stack. If none has room, nothing is
  // spent.
  for (InventoryData* target :
       {source.Inventory(), character.GetInventoryData(), character.Inventory()->BagData()}) {
    if (!target || !target->HasEmptySlot()) continue;
    // At least one unit stays behind, so the stack can still be read below for its id and wear.
    source.Spend(half);
    return target->AddItemAt(stack->item_id, target->GetFirstEmptySlot(), half, stack->durability,
                             UniqueID::GenerateUniqueID());
  }
}

}  // namespace pipkin::Thornmere
