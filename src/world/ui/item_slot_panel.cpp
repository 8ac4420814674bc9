/*
 * Binds a set of cells to one inventory and turns clicks, key presses and drags into selections,
 * merges and actions. OnStart joins the input events to a few handlers. A tap picks up a stack by
 * setting selected_slot; the next tap, on this panel or another, finds it through
 * GetSelectedSlotInAllPanels and passes both cells to MergeSlots. RefreshPanel redraws the cells
 * from the saved game and drops a selection whose cell has become empty. The panels share the
 * static list slot_panels, which OnCreate joins, so the lookups cannot find a panel before that.
 */
#include "world/ui/item_slot_panel.h"

#include "world/core/action.h"
#include "world/core/item_data.h"
#include "world/objects/selectable.h"
#include "world/player/player_character.h"
#include "world/player/player_controls_mouse.h"
#include "world/ui/action_selector.h"

namespace pipkin::Thornmere {
namespace {

// Percentages of durability left.
constexpr int kAsNew = 100;
constexpr int kNoLongerFresh = 50;
constexpr int kStale = 40;
constexpr int kNearlySpoiled = 20;

// Not so a recipe, a cost, a button or the result of a pot, which are slots too.
ItemSlot* AsInventoryCell(UISlot& slot) {
  const auto* panel = dynamic_cast<ItemSlotPanel*>(slot.GetParent());
  // The cell must also be the one its panel keeps under that index, as the moves reach the stack
  // by index.
  const bool is_cell = panel && panel->GetInventory() && panel->GetSlot(slot.index) == &slot;
  return is_cell ? dynamic_cast<ItemSlot*>(&slot) : nullptr;
}

// A fading panel still shows stacks that it no longer has, and nothing may be done with those.
AAction* AutoActionOf(PlayerCharacter* player, ItemSlot& slot) {
  return player && slot.IsCurrent() ? slot.GetItem()->FindAutoAction(*player, slot) : nullptr;
}

}  // namespace

ItemSlotPanel* ItemSlotPanel::Get(InventoryType type) {
  return slot_panels.First([&](const ItemSlotPanel& panel) { return panel.inventory_type == type; });
}

ItemSlotPanel* ItemSlotPanel::Get(const std::string& uid) {
  return slot_panels.First([&](const ItemSlotPanel& panel) { return panel.inventory_uid == uid; });
}

ItemSlot* ItemSlotPanel::GetSelectedSlotInAllPanels() {
  const ItemSlotPanel* panel = slot_panels.First([](const ItemSlotPanel& p) { return p.GetSelectedSlot(); });
  return panel ? panel->GetSelectedSlot() : nullptr;
}

ItemSlot* ItemSlotPanel::GetDragSlotInAllPanels() {
  const ItemSlotPanel* panel = slot_panels.First([](const ItemSlotPanel& p) { return p.GetDragSlot(); });
  return panel ? panel->GetDragSlot() : nullptr;
}

void ItemSlotPanel::CancelSelectionAll() {
  for (ItemSlotPanel* panel : GetAll()) panel->CancelSelection();
}

bool ItemSlotPanel::ShouldShowDurability(const ItemData& idata, float durability) {
  const int percent = idata.GetDurabilityPercent(durability);
  const bool spoils = idata.durability_type == DurabilityType::Spoilage;
  // Spoilage shows from 50 percent down, so 51 shows nothing; other kinds show from 99 down.
  return idata.HasDurability() && (spoils ? percent <= kNoLongerFresh : percent < kAsNew);
}

int ItemSlotPanel::GetFilterLevel(const ItemData& idata, float durability) {
  if (!idata.HasDurability() || idata.durability_type != DurabilityType::Spoilage) return ItemSlot::kNoFilter;
  const int percent = idata.GetDurabilityPercent(durability);
  // Red is tested first, as 20 percent would pass the yellow test too: 20 gives red, 21 to 40
  // yellow, 41 none.
  if (percent <= kNearlySpoiled) return ItemSlot::kRedFilter;
  return percent <= kStale ? ItemSlot::kYellowFilter : ItemSlot::kNoFilter;
}

void ItemSlotPanel::OnCreate() {
  UISlotPanel::OnCreate();
  slot_panels.Join(this);
  HideSlots();
}

void ItemSlotPanel::OnStart() {
  if (PlayerControlsMouse* mouse = PlayerControlsMouse::Get()) {
    mouse->onRightClick.Join(this, [this](const Vec3&) { CancelSelection(); });
  }
  for (auto* event : {&onClickSlot, &onPressAccept}) event->Join(this, &ItemSlotPanel::OnClick);
  for (auto* event : {&onRightClickSlot, &onDoubleClickSlot, &onLongClickSlot, &onPressUse}) {
    event->Join(this, &ItemSlotPanel::OnClickRight);
  }
  onDragStart.Join(this, &ItemSlotPanel::OnDragStart);
  onDragEnd.Join(this, &ItemSlotPanel::OnDragEnd);
  onDragTo.Join(this, &ItemSlotPanel::OnDragTo);
  onPressCancel.Join(this, &ItemSlotPanel::OnCancel);
  InitPanel();
}

void ItemSlotPanel::OnFrame() {
  UISlotPanel::OnFrame();
  // Tried again each frame, because there may be no player yet at OnStart; it returns at once when
  // one is bound.
  InitPanel();
  // The pointer does not follow a press that began on the interface, and the drag's caption needs it to.
  PlayerControlsMouse* mouse = PlayerControlsMouse::Get();
  if (mouse && GetDragSlot()) mouse->LookUnderPointer();
}

void ItemSlotPanel::InitPanel() {
  if (current_player) return;
  const PlayerUI* display = Owner().FindInParents<PlayerUI>(Search::AlsoInactive);
  current_player = display ? display->GetPlayer() : PlayerCharacter::GetFirst();
}

void ItemSlotPanel::RefreshPanel() {
  const InventoryData* inventory = GetInventory();
  if (!inventory) return;
  for (int i = 0; i < std::ssize(slots); ++i) {
    auto* slot = dynamic_cast<ItemSlot*>(slots[i].Get());
    // A cell past inventory_size that still holds a stack is drawn and stays in view, since this
    // continues before the hiding below.
    if (!slot || DrawStack(*slot, inventory->GetItem(i))) continue;
    // A hidden cell is emptied too, or a pot would go on counting what a larger one held there.
    if (i < inventory_size || slot->GetCraftable()) slot->SetSlot(nullptr, 0);
    // Must follow SetSlot, which switches the cell on.
    if (i >= inventory_size) slot->Hide();
  }
  // Checked after the loop, when the cells show the new state, so that a stack that is gone does
  // not stay picked up.
  if (const ItemSlot* picked = GetSelectedSlot(); picked && !picked->GetItem()) CancelSelection();
}

bool ItemSlotPanel::DrawStack(ItemSlot& slot, const Stack& stack) const {
  ItemData* item = stack ? stack->GetItem() : nullptr;
  if (!item) return false;
  slot.SetSlot(item, stack->quantity, slot.index == selected_slot || slot.index == selected_right_slot);
  slot.SetDurability(item->GetDurabilityPercent(stack->durability),
                     ShouldShowDurability(*item, stack->durability));
  slot.SetFilter(GetFilterLevel(*item, stack->durability));
  return true;
}

void ItemSlotPanel::SetInventory(InventoryType type, const std::string& uid, int size) {
  inventory_type = type;
  inventory_uid = uid;
  inventory_size = size;
  // GetInventory looks up by the type and uid set just above, so this must come after them.
  if (InventoryData* inventory = GetInventory()) inventory->size = size;
}

InventoryData* ItemSlotPanel::GetInventory() const {
  return InventoryData::Get(inventory_type, inventory_uid);
}

void ItemSlotPanel::SetPlayer(PlayerCharacter* player) { current_player = player; }

int ItemSlotPanel::GetPlayerID() const { return current_player ? current_player->player_id : 0; }

ItemSlot* ItemSlotPanel::GetSlotByIndex(int slot_index) const {
  return dynamic_cast<ItemSlot*>(GetSlot(slot_index));
}

Vec3 ItemSlotPanel::GetSlotWorldPosition(int slot) const {
  const UISlot* found = GetSlot(slot);
  return found ? found->Owner().Position() : kZero;
}

void ItemSlotPanel::CancelSelection() { selected_slot = selected_right_slot = kNoSlot; }

void ItemSlotPanel::CancelPlayerSelection() {
  CancelSelection();
  if (PlayerUI* display = current_player ? PlayerUI::Get(GetPlayerID()) : nullptr) display->CancelSelection();
}

void ItemSlotPanel::HideActionMenu() const {
  if (ActionSelectorUI* menu = ActionSelectorUI::Get(GetPlayerID())) menu->Hide();
}

void ItemSlotPanel::OnClick(UISlot& slot) {
  auto* clicked = dynamic_cast<ItemSlot*>(&slot);
  if (!clicked) return;
  // Read and cleared in one step: a tap on another cell forgets the open menu and goes on, while a
  // tap on the menu's own cell just closes it and drops the selection.
  const bool had_menu = std::exchange(selected_right_slot, kNoSlot) == slot.index;
  HideActionMenu();
  if (had_menu) {
    CancelSelection();
  } else if (ItemSlot* picked = GetSelectedSlotInAllPanels()) {
    MergeSlots(*picked, *clicked);
    onMergeSlot.Raise(*picked, *clicked);
  } else if (clicked->GetCraftable()) {
    // Comes before the assignment, or it would wipe the new selection. It also clears the marks of
    // open menus in the other panels.
    CancelSelectionAll();
    selected_slot = slot.index;
    if (AAction* action = AutoActionOf(current_player, *clicked)) {
      action->DoSelectAction(*current_player, *clicked);
    }
    onSelectSlot.Raise(*clicked);
  }
}

void ItemSlotPanel::OnClickRight(UISlot& slot) {
  CancelSelection();
  HideActionMenu();
  auto* used = dynamic_cast<ItemSlot*>(&slot);
  if (!used) return;
  if (AAction* action = AutoActionOf(current_player, *used)) action->DoAction(*current_player, *used);
  // The automatic action may have used up the stack, so the inventory is read again before a menu
  // is opened for it.
  if (!used->GetItem() || !used->GetInventoryItem() || used->GetItem()->actions.empty()) return;
  // Marks the cell, so that the next tap on it closes the menu instead of picking up the stack.
  selected_right_slot = slot.index;
  if (ActionSelectorUI* menu = ActionSelectorUI::Get(GetPlayerID())) menu->Show(*used);
}

void ItemSlotPanel::OnDragEnd(UISlot& slot) {
  PlayerControlsMouse* mouse = PlayerControlsMouse::Get();
  auto* dragged = dynamic_cast<ItemSlot*>(&slot);
  // LookUnderPointer has to run before GetPointingPos, as the pointer does not follow a drag that
  // began on the interface. IsCurrent also vouches for the GetItem call below.
  if (!mouse || !mouse->LookUnderPointer() || !dragged || !dragged->IsCurrent() || !current_player) return;
  Selectable* target = mouse->GetNearestRaycastList(mouse->GetPointingPos());
  MAction* action = dragged->GetItem()->FindMergeAction(target);
  // The action is tested before target is dereferenced. A drop out of the player's range does
  // nothing.
  if (action && target->IsInUseRange(current_player->Owner().Position()) &&
      action->CanDoAction(*current_player, *dragged, *target)) {
    action->DoAction(*current_player, *dragged, *target);
  }
}

void ItemSlotPanel::OnDragTo(UISlot& slot, UISlot& target) {
  auto* dragged = dynamic_cast<ItemSlot*>(&slot);
  // A drop on a recipe, a cost or another slot that holds no stack of an inventory ends here, and
  // raises no event.
  ItemSlot* cell = AsInventoryCell(target);
  if (!dragged || !cell) return;
  MergeSlots(*dragged, *cell);
  onMergeSlot.Raise(*dragged, *cell);
}

void ItemSlotPanel::OnCancel(UISlot&) {
  CancelSelectionAll();
  UnfocusAll();
}

}  // namespace pipkin::Thornmere
