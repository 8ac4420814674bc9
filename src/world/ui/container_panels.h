#pragma once

#include "world/ui/item_slot_panel.h"

// The panels of the places where items are kept. Get gives the one that is bound to that player, or null.
namespace pipkin::Thornmere {

class Selectable;

// Shows one of the player's own inventories, from the moment that the saved game has it.
class CarriedPanel : public ItemSlotPanel {
 public:
  void InitPanel() override;

  void OnCreate() override;

 private:
  virtual void BindTo(PlayerCharacter& player) = 0;
};

// The bar of carried items. The digit keys tap its first ten cells.
class InventoryPanel : public CarriedPanel {
 public:
  static InventoryPanel* Get(int player_id = 0);
  static std::vector<InventoryPanel*> GetAll() { return panel_list.All(); }

  void OnCreate() override;

 private:
  void BindTo(PlayerCharacter& player) override;
  void OnPressShortcut(UISlot& slot);

  static inline Roster<InventoryPanel> panel_list;
};

// What the player wears and holds. Its slots are EquipSlotUI.
class EquipPanel : public CarriedPanel {
 public:
  static EquipPanel* Get(int player_id = 0);
  static std::vector<EquipPanel*> GetAll() { return panel_list.All(); }

  void RefreshPanel() override;

  void OnCreate() override;

 private:
  void BindTo(PlayerCharacter& player) override;

  static inline Roster<EquipPanel> panel_list;
};

// The contents of the worn bag. The player's display shows and hides it.
class BagPanel : public ItemSlotPanel {
 public:
  static BagPanel* Get(int player_id = 0);
  static std::vector<BagPanel*> GetAll() { return panel_list.All(); }

  // Nothing for an empty `uid`.
  void ShowBag(PlayerCharacter* player, const std::string& uid, int max);
  void HideBag();
  const std::string& GetStorageUID() const { return inventory_uid; }

  void OnCreate() override;

 private:
  static inline Roster<BagPanel> panel_list;
};

// Shows the inventory of an object of the world, until the player closes it, opens another or walks away.
class ContainerPanel : public ItemSlotPanel {
 public:
  void Hide(bool instant = false) override;
  const std::string& GetStorageUID() const { return inventory_uid; }

 protected:
  void Open(PlayerCharacter* player, const std::string& uid, int size);
  // Stays open when `container` is null.
  void CloseWhenFarFrom(const Selectable* container);
};

class StoragePanel : public ContainerPanel {
 public:
  static StoragePanel* Get(int player_id = 0);
  static std::vector<StoragePanel*> GetAll() { return panel_list.All(); }
  static bool IsAnyVisible();

  // Nothing for an empty `uid`.
  void ShowStorage(PlayerCharacter* player, const std::string& uid, int max);
  void RefreshPanel() override;

  void OnCreate() override;

 private:
  static inline Roster<StoragePanel> panel_list;
};

}  // namespace pipkin::Thornmere
