/*
 * Binds slot panels to the inventories of a player or of an object in the world. The carried
 * panels start hidden and bind themselves in InitPanel; the bag and the containers are bound by a
 * call that brings the uid and the size, and let go of both when they are hidden. The panels with
 * a Get join a roster in OnCreate, after the base class has set itself up, and Get searches that
 * roster by player.
 */
#include "world/ui/container_panels.h"

#include "world/core/player_data.h"
#include "world/objects/selectable.h"
#include "world/player/player_character.h"
#include "world/ui/player_ui.h"

namespace pipkin::Thornmere {

void CarriedPanel::OnCreate() {
  ItemSlotPanel::OnCreate();
  unfocus_when_out = true;
  Hide(true);
}

void CarriedPanel::InitPanel() {
  ItemSlotPanel::InitPanel();
  const PlayerData* game = PlayerData::Get();
  // A call on a panel that is already bound ends here, so it neither binds twice nor shows a panel
  // that was hidden since.
  if (IsInventorySet() || !IsPlayerSet() || !game || !game->HasInventory(GetPlayerID())) return;
  BindTo(*GetPlayer());
  Show(true);
}

InventoryPanel* InventoryPanel::Get(int player_id) { return PanelOfPlayer(panel_list, player_id); }

void InventoryPanel::OnCreate() {
  CarriedPanel::OnCreate();
  panel_list.Join(this);
  for (UISlot* slot : Slots()) slot->onPressKey.Join(this, &InventoryPanel::OnPressShortcut);
}

void InventoryPanel::BindTo(PlayerCharacter& player) {
  const InventoryData& inventory = *player.GetInventoryData();
  SetInventory(InventoryType::Inventory, inventory.uid, inventory.size);
}

// A key picks its slot afresh, where a tap would bring the bar's selected stack there.
void InventoryPanel::OnPressShortcut(UISlot& slot) {
  CancelSelection();
  PressSlot(slot.index);
}

EquipPanel* EquipPanel::Get(int player_id) { return PanelOfPlayer(panel_list, player_id); }

void EquipPanel::OnCreate() {
  CarriedPanel::OnCreate();
  panel_list.Join(this);
}

void EquipPanel::BindTo(PlayerCharacter& player) {
  const InventoryData& equipment = *player.EquipData();
  SetInventory(InventoryType::Equipment, equipment.uid, equipment.size);
}

void EquipPanel::RefreshPanel() {
  const InventoryData* equipment = GetInventory();
  if (!equipment) return;
  for (EquipSlotUI* slot : Slots<EquipSlotUI>()) {
    // Equipment is looked up by the cell's equip_slot and not by its index, so the cells may lie
    // in any order. A cell for which nothing was drawn has to be cleared, or it would go on
    // showing an item that was taken off.
    if (!DrawStack(*slot, equipment->GetEquippedItem(slot->equip_slot))) slot->SetSlot(nullptr, 0);
  }
}

BagPanel* BagPanel::Get(int player_id) { return PanelOfPlayer(panel_list, player_id); }

void BagPanel::OnCreate() {
  ItemSlotPanel::OnCreate();
  panel_list.Join(this);
  unfocus_when_out = true;
}

void BagPanel::ShowBag(PlayerCharacter* player, const std::string& uid, int max) {
  if (uid.empty()) return;
  SetInventory(InventoryType::Bag, uid, max);
  SetPlayer(player);
  SetVisible(true);
}

void BagPanel::HideBag() {
  SetInventory(InventoryType::Bag, "", 0);
  SetVisible(false);
}

void ContainerPanel::Open(PlayerCharacter* player, const std::string& uid, int size) {
  // A chest's panel and a pot's lie in the same place on the screen.
  for (ItemSlotPanel* other : GetAll()) {
    // Only container panels of the same player give way. Another player's chest stays open, and so
    // do this player's own bag and equipment, which are not ContainerPanels.
    const bool is_rival =
        other != this && other->GetPlayer() == player && dynamic_cast<ContainerPanel*>(other);
    if (is_rival) other->SetVisible(false);
  }
  SetInventory(InventoryType::Storage, uid, size);
  SetPlayer(player);
  // Drawn before it is shown, and after the inventory and the player are set, so that the panel
  // appears with the new contents.
  RefreshPanel();
  Show();
}

void ContainerPanel::Hide(bool instant) {
  ItemSlotPanel::Hide(instant);
  // The binding ends with the panel, so GetStorageUID no longer names a container once it is
  // closed.
  SetInventory(InventoryType::Storage, "", 0);
  CancelSelection();
}

void ContainerPanel::CloseWhenFarFrom(const Selectable* container) {
  if (IsVisible() && container && IsPlayerSet() &&
      HasWalkedAway(*GetPlayer(), container->GetPosition(), *container)) {
    Hide();
  }
}

StoragePanel* StoragePanel::Get(int player_id) { return PanelOfPlayer(panel_list, player_id); }

bool StoragePanel::IsAnyVisible() {
  return panel_list.First([](const StoragePanel& panel) { return panel.IsVisible(); });
}

void StoragePanel::OnCreate() {
  ContainerPanel::OnCreate();
  panel_list.Join(this);
  unfocus_when_out = true;
  onPressCancel.Join(this, [this](UISlot&) { Hide(); });
}

void StoragePanel::ShowStorage(PlayerCharacter* player, const std::string& uid, int max) {
  if (!uid.empty()) Open(player, uid, max);
}

void StoragePanel::RefreshPanel() {
  ContainerPanel::RefreshPanel();
  // Has to follow the drawing: closing clears the inventory that the base class draws.
  CloseWhenFarFrom(Selectable::GetByUID(inventory_uid));
}

}  // namespace pipkin::Thornmere
