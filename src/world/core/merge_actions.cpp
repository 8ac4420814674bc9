/*
 * Applies the item in a slot to an object in the world or to another item. The common pattern is
 * to spend through a Claim first and to hand out the result only if that succeeded, so nothing is
 * gained for free. Targets are looked up as siblings of the selected object and may be absent.
 */
#include "world/core/merge_actions.h"

#include "world/core/deeds.h"
#include "world/core/item_data.h"
#include "world/objects/firepit.h"
#include "world/objects/furnace.h"
#include "world/objects/item_provider.h"
#include "world/objects/selectable.h"
#include "world/player/player_character_inventory.h"
#include "world/ui/item_slot.h"

namespace pipkin::Thornmere {
namespace {

// Trades one unit for another item, which goes to the same inventory.
bool Fill(PlayerCharacter& character, ItemSlot& slot, ItemData* filled_item) {
  const Claim container(slot);
  if (!container.Spend()) return false;
  // The claim still names the inventory after its unit has gone.
  character.Inventory()->GainItem(container.Inventory(), filled_item);
  return true;
}

}  // namespace

void ActionAddFuel::DoAction(PlayerCharacter&, ItemSlot& slot, Selectable& select) {
  Firepit* fire = select.Sibling<Firepit>();
  // The fire is tested first, so that no fuel is spent on something that cannot burn it.
  if (fire && Claim(slot).Spend()) fire->AddFuel(fire->wood_add_fuel);
}

void ActionCook::DoAction(PlayerCharacter& character, ItemSlot& slot, Selectable& select) {
  character.TriggerAnim("Craft", select.GetPosition());
  // The raw unit is spent when the time is up, and without it there is no cooked item. The
  // callback refers to this action and the character, which must both outlive the wait.
  character.TriggerProgressAction(duration, [this, &character, raw = Claim(slot)] {
    if (raw.Spend()) character.Inventory()->GainItem(cooked_item);
  });
}

void ActionCut::DoAction(PlayerCharacter& character, ItemSlot& slot, ItemSlot&) {
  if (Claim(slot).Spend()) character.Inventory()->GainItem(cut_item);
}

void ActionFill::DoAction(PlayerCharacter& character, ItemSlot& slot, Selectable& select) {
  if (select.HasGroup(merge_target)) Fill(character, slot, filled_item);
}

bool ActionFillProvider::CanDoAction(PlayerCharacter&, ItemSlot&, Selectable& select) {
  const ItemProvider* provider = select.Sibling<ItemProvider>();
  return provider && provider->HasItem();
}

void ActionFillProvider::DoAction(PlayerCharacter& character, ItemSlot& slot, Selectable& select) {
  if (!select.HasGroup(merge_target) || !CanDoAction(character, slot, select)) return;
  // The provider gives up its item only after the container has been paid for.
  if (!Fill(character, slot, filled_item)) return;
  ItemProvider& provider = *select.Sibling<ItemProvider>();
  provider.RemoveItem();
  provider.PlayTakeSound();
}

bool ActionFurnace::CanDoAction(PlayerCharacter&, ItemSlot& slot, Selectable& select) {
  const Furnace* furnace = select.Sibling<Furnace>();
  // A quantity of zero or less is refused here, which protects the division in DoAction.
  return Claim(slot).Held() && furnace && furnace->CountItemSpace() > 0 && melt_item_quantity > 0;
}

void ActionFurnace::DoAction(PlayerCharacter& character, ItemSlot& slot, Selectable& select) {
  if (!CanDoAction(character, slot, select)) return;
  const Claim ore(slot);
  // With 7 units and 2 to a melt, 3 melts are offered. If the furnace takes 2 of them, 4 units are
  // spent and 3 stay in the slot.
  const int offered = ore.Held()->quantity / melt_item_quantity;
  ore.Spend(select.Sibling<Furnace>()->PutItem(slot.GetItem(), melt_item, duration, offered) *
            melt_item_quantity);
}

}  // namespace pipkin::Thornmere
