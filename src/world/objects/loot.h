#pragma once

#include "platform/math/random.h"
#include "world/core/item_data.h"

namespace pipkin::Thornmere {

struct ItemDrop {
  ItemData* item = nullptr;  // Null for nothing.
  int quantity = 0;
};

// What an entry of a loot table yields this time: `quantity` of an item, or by chance what a LootData says.
// Entries of other kinds yield no item.
inline ItemDrop DrawItem(SData* entry, int quantity = 1) {
  if (const auto* loot = dynamic_cast<LootData*>(entry)) {
    return Random().Float() <= loot->probability ? ItemDrop{loot->item, loot->quantity} : ItemDrop{};
  }
  return {dynamic_cast<ItemData*>(entry), quantity};
}

}  // namespace pipkin::Thornmere
