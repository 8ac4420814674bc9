#pragma once

#include "world/ui/item_slot.h"
#include "world/ui/ui_slot_panel.h"

namespace pipkin::Thornmere {

class MAction;
class PlayerCharacter;

// Shows one inventory of the saved game, and makes every move of its stacks: a tap picks one up and a second
// tap or a drag brings it to another cell, of this panel or of any other. The rules of a move are those of
// the panel that was tapped last, or that the drag came from.
class ItemSlotPanel : public UISlotPanel {
 public:
  static constexpr int kNoSlot = InventoryData::kNoSlot;

  // All of these look through the panels of every player, in the order they were created.
  static std::vector<ItemSlotPanel*> GetAll() { return slot_panels.All(); }
  static ItemSlotPanel* Get(InventoryType type);
  static ItemSlotPanel* Get(const std::string& uid);
  static ItemSlot* GetSelectedSlotInAllPanels();
  static ItemSlot* GetDragSlotInAllPanels();
  static void CancelSelectionAll();

  static bool ShouldShowDurability(const ItemData& idata, float durability);
  static int GetFilterLevel(const ItemData& idata, float durability);

  // Stacks from another inventory come one unit at a time, and equal stacks stay apart.
  bool limit_one_item = false;
  InventoryType inventory_type = InventoryType::None;
  std::string inventory_uid;
  int inventory_size = InventoryData::kUsualSize;  // Empty cells beyond it are hidden.
  SERIALISED_AFTER(UISlotPanel, limit_one_item, inventory_type, inventory_uid, inventory_size);

  Event<ItemSlot&> onSelectSlot;
  // With the slot that was picked up and the one it was brought to, whatever came of it.
  Event<ItemSlot&, ItemSlot&> onMergeSlot;

  // Binds its display's player, or else the first one, as soon as there is one.
  virtual void InitPanel();
  void RefreshPanel() override;

  // Also makes `size` the size of the inventory. An empty `uid` binds none.
  void SetInventory(InventoryType type, const std::string& uid, int size);
  bool IsInventorySet() const { return inventory_type != InventoryType::None; }
  InventoryData* GetInventory() const;
  const std::string& GetInventoryUID() const { return inventory_uid; }

  void SetPlayer(PlayerCharacter* player);
  bool IsPlayerSet() const { return current_player; }
  PlayerCharacter* GetPlayer() const { return current_player; }
  // 0 without a player.
  int GetPlayerID() const;

  bool HasSlotSelected() const { return selected_slot >= 0; }
  int GetSelectedSlotIndex() const { return selected_slot; }
  ItemSlot* GetSelectedSlot() const { return GetSlotByIndex(selected_slot); }
  ItemSlot* GetSlotByIndex(int slot_index) const;
  // The origin for a slot that it lacks.
  Vec3 GetSlotWorldPosition(int slot) const;

  void CancelSelection();
  // And all else that its player has selected in the interface.
  void CancelPlayerSelection();

  // Chooses among the four moves below.
  void MergeSlots(ItemSlot& picked, ItemSlot& clicked);
  void CombineItems(ItemSlot& from, ItemSlot& to);
  void DoMergeAction(MAction& action, ItemSlot& acting, ItemSlot& other);
  void SwapItems(ItemSlot& from, ItemSlot& to);
  void SetOneItem(ItemSlot& from, ItemSlot& to);
  void UseItem(ItemSlot& slot, int quantity);

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 protected:
  // False, with nothing drawn, when there is no such stack or its item is unknown.
  bool DrawStack(ItemSlot& slot, const Stack& stack) const;

 private:
  void OnClick(UISlot& slot);
  void OnClickRight(UISlot& slot);
  void OnDragStart(UISlot&) { CancelSelection(); }
  void OnDragEnd(UISlot& slot);
  void OnDragTo(UISlot& slot, UISlot& target);
  void OnCancel(UISlot&);
  bool TryMergeAction(ItemSlot& acting, ItemSlot& other);
  bool TryEquipmentMove(ItemSlot& from, ItemSlot& to);
  void HideActionMenu() const;

  static inline Roster<ItemSlotPanel> slot_panels;

  Ref<PlayerCharacter> current_player;
  int selected_slot = kNoSlot;        // Picked up.
  int selected_right_slot = kNoSlot;  // Its action menu is open.
};

}  // namespace pipkin::Thornmere
