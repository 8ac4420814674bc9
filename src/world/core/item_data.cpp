/*
 * Keeps the catalogue of items and answers questions about a single item. Load fills the catalogue
 * that GetAll and Get read, so it has to run before them. The three searches for an action share
 * one helper and differ in the kind of action and the test they pass to it.
 */
#include "world/core/item_data.h"

#include "platform/base/log.h"
#include "world/core/action.h"
#include "world/core/catalogue.h"
#include "world/objects/selectable.h"

namespace pipkin::Thornmere {
namespace {

PerRun<Catalogue<ItemData>> item_data;

// Goes through the actions in their listed order, so an earlier match wins. The cast skips actions
// of other kinds before the test sees them.
template <class Action, class Test>
Action* FirstAction(const ItemData& item, Test test) {
  for (SAction* listed : item.actions) {
    if (auto* action = dynamic_cast<Action*>(listed); action && test(*action)) return action;
  }
  return nullptr;
}

}  // namespace

void ItemData::Load() {
  item_data->Load({kItems});
  for (const ItemData* item : GetAll()) {
    // When two items share an id, the lookup can return just one of them, and the other is logged.
    // Loading goes on regardless.
    if (Get(item->id) != item)
      Log::Error("The id \"{}\" of the item {} is empty or taken", item->id, item->asset_name);
  }
}

const std::vector<ItemData*>& ItemData::GetAll() { return item_data->All(); }
ItemData* ItemData::Get(const std::string& id) { return item_data->Get(id); }

MAction* ItemData::FindMergeAction(const ItemData* other) const {
  return FirstAction<MAction>(*this,
                              [&](MAction& action) { return other && other->HasGroup(action.merge_target); });
}

MAction* ItemData::FindMergeAction(const Selectable* other) const {
  return FirstAction<MAction>(*this,
                              [&](MAction& action) { return other && other->HasGroup(action.merge_target); });
}

AAction* ItemData::FindAutoAction(PlayerCharacter& character, ItemSlot& slot) const {
  return FirstAction<AAction>(*this, [&](AAction& action) { return action.CanDoAction(character, slot); });
}

int ItemData::GetDurabilityPercent(float current) const {
  constexpr float kNoDurability = 0.01f;
  // The threshold also prevents a division by zero. With a durability of 40, a current 30 gives
  // 75, and a current 50 is clamped to 100.
  return durability > kNoDurability ? RoundToInt(Clamp01(current / durability) * 100.0f) : 0;
}

}  // namespace pipkin::Thornmere
