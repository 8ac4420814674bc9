/*
 * Moves item icons through the world: one flies to the slot that took an item, two follow the
 * pointer, and one stands over an object that the selected item could be used on. The pointer
 * markers share PointerMarker::OnFrame, which draws from a slot and an object that SlowUpdate
 * looks up at intervals, while the derived classes supply the place, the slot and the reach. No
 * marker runs an action; they ask whether it could run.
 */
#include "world/ui/item_markers.h"

#include "platform/scene/clock.h"
#include "world/core/action.h"
#include "world/core/game_data.h"
#include "world/core/item_data.h"
#include "world/objects/selectable.h"
#include "world/player/player_character.h"
#include "world/player/player_controls.h"
#include "world/player/player_controls_mouse.h"
#include "world/ui/facing.h"
#include "world/ui/item_slot_panel.h"
#include "world/ui/parts.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kLongestFlight = 2.0f;  // Seconds.
constexpr float kLandingDistance = 0.1f;
constexpr float kAnyDistance = 999.0f;

// A result other than null also proves that slot and object are set, and the callers dereference
// both on the strength of it. A stack that has left its cell offers no action.
MAction* MergeActionOf(const ItemSlot* slot, const Selectable* object) {
  return slot && object && slot->IsCurrent() ? slot->GetItem()->FindMergeAction(object) : nullptr;
}

}  // namespace

void ItemTakeFX::DoTakeFX(const Vec3& pos, ItemData* item, InventoryType inventory, int slot) {
  const AssetData* assets = AssetData::Get();
  if (!assets || !assets->item_take_fx || !item) return;
  if (auto* flight = assets->item_take_fx->Copy(pos, kNoRotation)->Find<ItemTakeFX>()) {
    flight->SetItem(*item, inventory, slot);
  }
}

void ItemTakeFX::SetItem(const ItemData& item, InventoryType inventory, int slot) {
  inventory_target = inventory;
  slot_target = slot;
  Parts::Picture(icon, item.icon);
}

void ItemTakeFX::OnCreate() {
  start_pos = Owner().Position();
  start_scale = Owner().LocalScale();
}

void ItemTakeFX::OnStart() {
  // The slot is still -1 unless SetItem has run by now, so a flight without a goal ends at once.
  if (slot_target < 0) Owner().Destroy();
}

void ItemTakeFX::OnFrame() {
  if (const ItemSlotPanel* panel = ItemSlotPanel::Get(inventory_target)) {
    FlyToward(panel->GetSlotWorldPosition(slot_target));
    const InventoryData* inventory = panel->GetInventory();
    // The item may be moved or used up before the icon arrives.
    if (!inventory || !inventory->GetItemData(slot_target)) Owner().Destroy();
  }
  timer += Clock::FrameTime();
  // At the default speed of 10 this cuts off a flight of more than about 20 units.
  if (timer > kLongestFlight) Owner().Destroy();
}

void ItemTakeFX::FlyToward(const Vec3& target) {
  const Vec3 position = Owner().Position();
  // Measured before the step, so the size and the landing lag the new position by one frame.
  const float left = Distance(position, target);
  Owner().SetPosition(StepToward(position, target, fx_speed * Clock::FrameTime()));
  // The size follows the share of the way left: 2 of 8 units gives a quarter of the start scale. A
  // target at the start point would divide by zero.
  if (const float whole = Distance(start_pos, target); whole > kTinyLength) {
    Owner().SetLocalScale(start_scale * (left / whole));
  }
  FaceCamera(Owner());
  if (left < kLandingDistance) Owner().Destroy();
}

void PointerMarker::OnCreate() {
  Parts::Switch(icon_group, false);
  Parts::Switch(title, false);
}

void PointerMarker::OnFrame() {
  // PointerPlace dereferences the mouse in the derived classes without a check of its own.
  if (!PlayerControlsMouse::Get()) return;
  Owner().SetPosition(PointerPlace());
  FaceCamera(Owner());

  PlayerCharacter* player = PlayerCharacter::GetFirst();
  MAction* merge = MergeActionOf(current_slot, current_select);
  Parts::Write(title, merge ? merge->title : "");
  Parts::Switch(title, merge && player && Reaches(*player, *current_select) &&
                           merge->CanDoAction(*player, *current_slot, *current_select));

  const PlayerControls* controls = PlayerControls::GetFirst();
  const ItemData* item = current_slot ? current_slot->GetItem() : nullptr;
  Parts::Switch(icon_group, current_slot && controls && !controls->IsGamePad());
  Parts::Picture(icon, item ? item->icon.Get() : nullptr);

  timer += Clock::FrameTime();
  if (timer > refresh_rate) {
    timer = 0.0f;
    SlowUpdate();
  }
}

void PointerMarker::SlowUpdate() {
  current_slot = FindSlot();
  // The search starts from the marker, which OnFrame has just put at the pointer.
  current_select = current_slot ? Selectable::GetNearestHover(Owner().Position(), kAnyDistance) : nullptr;
}

void ItemDragFX::OnCreate() {
  PointerMarker::OnCreate();
  _instance = this;
}

Vec3 ItemDragFX::PointerPlace() const { return PlayerControlsMouse::Get()->GetMouseWorldPosition(); }

ItemSlot* ItemDragFX::FindSlot() const { return ItemSlotPanel::GetDragSlotInAllPanels(); }

// A drop does not send the player anywhere, as a tap with a selected item does.
bool ItemDragFX::Reaches(const PlayerCharacter& player, Selectable& object) const {
  return object.IsInUseRange(player.Owner().Position());
}

void ItemSelectedFX::OnCreate() {
  PointerMarker::OnCreate();
  _instance = this;
}

Vec3 ItemSelectedFX::PointerPlace() const { return PlayerControlsMouse::Get()->GetPointingPos(); }

ItemSlot* ItemSelectedFX::FindSlot() const { return ItemSlotPanel::GetSelectedSlotInAllPanels(); }

void ItemMergeFX::OnFrame() {
  if (!target) return Owner().Destroy();
  Parts::Switch(icon_group, target->IsActive() && DrawHint());
}

bool ItemMergeFX::DrawHint() {
  ItemSlot* slot = ItemSlotPanel::GetSelectedSlotInAllPanels();
  MAction* merge = MergeActionOf(slot, target);
  const auto can_merge = [&](PlayerCharacter* player) { return merge->CanDoAction(*player, *slot, *target); };
  // The test of merge must stay first, since can_merge dereferences merge, slot and target. One
  // player who could act is enough.
  if (!merge || std::ranges::none_of(PlayerCharacter::GetAll(), can_merge)) return false;
  Owner().SetPosition(target->GetPosition());
  FaceCamera(Owner());
  Parts::Picture(icon, slot->GetItem()->icon);
  Parts::Write(title, merge->title);
  return true;
}

}  // namespace pipkin::Thornmere
