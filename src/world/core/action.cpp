/*
 * Tells kinds of action apart and gives merge actions their rules for finding a partner. The
 * overloads without a partner look up the nearest selectable of the merge group and pass it to the
 * overload that takes one.
 */
#include "world/core/action.h"

#include "world/core/item_data.h"
#include "world/objects/selectable.h"
#include "world/player/player_character.h"
#include "world/ui/item_slot.h"

namespace pipkin::Thornmere {
namespace {

Selectable* NearestOfGroup(const GroupData* group, const PlayerCharacter& character) {
  return Selectable::GetNearestGroup(group, character.Owner().Position(), PlayerCharacter::kAnyRange);
}

}  // namespace

// The cast gives null for an action of another kind, which turns into false.
bool SAction::IsAuto() const { return dynamic_cast<const AAction*>(this); }
bool SAction::IsMerge() const { return dynamic_cast<const MAction*>(this); }

bool MAction::CanDoAction(PlayerCharacter& character, ItemSlot& slot) {
  Selectable* nearest = NearestOfGroup(merge_target, character);
  // Only the nearest is tried; if it is out of use range the answer is no.
  return nearest && nearest->IsInUseRange(character.Owner().Position()) &&
         CanDoAction(character, slot, *nearest);
}

void MAction::DoAction(PlayerCharacter& character, ItemSlot& slot) {
  // Looks the partner up afresh and does not test range, so callers need to ask CanDoAction first.
  if (Selectable* nearest = NearestOfGroup(merge_target, character)) DoAction(character, slot, *nearest);
}

bool MAction::CanDoAction(PlayerCharacter&, ItemSlot&, ItemSlot& slot_other) {
  const ItemData* other = slot_other.GetItem();
  // An empty slot has no item and so never matches.
  return other && other->HasGroup(merge_target);
}

bool MAction::CanDoAction(PlayerCharacter&, ItemSlot&, Selectable& select) {
  return select.HasGroup(merge_target);
}

}  // namespace pipkin::Thornmere
