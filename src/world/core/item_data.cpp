#include "world/core/item_data.h"

#include "platform/base/log.h"
#include "world/core/catalogue.h"

namespace pipkin::Thornmere {
namespace {

PerRun<Catalogue<ItemData>> item_data;

}  // namespace

void ItemData::Load() {
  item_data->Load({kItems});
  for (const ItemData* item : GetAll()) {
    if (Get(item->id) != item)
      Log::Error("The id \"{}\" of the item {} is empty or taken", item->id, item->asset_name);
  }
}

const std::vector<ItemData*>& ItemData::GetAll() { return item_data->All(); }
ItemData* ItemData::Get(const std::string& id) { return item_data->Get(id); }

int ItemData::GetDurabilityPercent(float current) const {
  constexpr float kNoDurability = 0.01f;
  return durability > kNoDurability ? RoundToInt(Clamp01(current / durability) * 100.0f) : 0;
}

}  // namespace pipkin::Thornmere
