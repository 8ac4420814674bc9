/*
 * Gives the concrete actions a way to remember an item by ids and to play an animation. A Claim
 * stores the inventory's uid, the item's id and the slot number, then looks all three up again in
 * the live game at each call.
 */
#include "world/core/deeds.h"

#include "world/core/item_data.h"
#include "world/core/player_data.h"
#include "world/ui/item_slot.h"

namespace pipkin::Thornmere {

Claim::Claim(ItemSlot& slot) : index_(slot.index) {
  if (const InventoryData* inventory = slot.GetInventory()) inventory_uid_ = inventory->uid;
  if (const ItemData* item = slot.GetItem()) item_id_ = item->id;
}

InventoryData* Claim::Inventory() const { return PlayerData::Get()->inventories.Find(inventory_uid_); }

Stack Claim::Held() const {
  const InventoryData* inventory = Inventory();
  return inventory && inventory->IsItemIn(item_id_, index_) ? inventory->GetItem(index_) : nullptr;
}

bool Claim::Spend(int quantity) const {
  // Held also proves that the inventory exists, so the next line can use it unchecked.
  if (!Held()) return false;
  Inventory()->RemoveItemAt(index_, quantity);
  return true;
}

void Gesture(PlayerCharacter& character, std::string PlayerCharacterAnim::*animation, const Vec3& toward,
             float duration) {
  // Without animation names the trigger still runs, with an empty name.
  const PlayerCharacterAnim* names = character.Animation();
  character.TriggerAnim(names ? names->*animation : "", toward, duration);
}

}  // namespace pipkin::Thornmere
