/*
 * Fills a container the first time it starts and opens it for a player. The existence of an
 * inventory under the object's id is the mark that it has been filled, so later starts leave the
 * contents alone. Both steps need that id.
 */
#include "world/objects/storage.h"

#include "platform/base/log.h"
#include "world/core/inventory_data.h"
#include "world/core/unique_id.h"
#include "world/objects/loot.h"
#include "world/player/player_character.h"
#include "world/ui/container_panels.h"

namespace pipkin::Thornmere {

void Storage::OnStart() {
  if (!HasUID() || InventoryData::Exists(GetUID())) return;
  InventoryData* inventory = InventoryData::Get(InventoryType::Storage, GetUID());
  for (SData* entry : starting_items) {
    const auto [item, quantity] = DrawItem(entry);
    // Each entry goes in under a newly generated id, at the item's full `durability`; a draw that
    // yields no item is skipped.
    if (item) inventory->AddItem(item->id, quantity, item->durability, UniqueID::GenerateUniqueID());
  }
}

void Storage::OpenStorage(PlayerCharacter& player) {
  if (!HasUID()) return Log::Error("You must generate the UID to use the storage feature.");
  if (StoragePanel* panel = StoragePanel::Get(player.player_id))
    panel->ShowStorage(&player, GetUID(), storage_size);
}

}  // namespace pipkin::Thornmere
