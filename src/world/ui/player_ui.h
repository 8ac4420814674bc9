#pragma once

#include "platform/scene/roster.h"
#include "world/ui/ui_panel.h"

namespace pipkin {
class UiImage;
}

namespace pipkin::Thornmere {

class InventoryData;
class ItemSlot;
class ItemSlotPanel;
class PlayerCharacter;
class Selectable;

// One player's heads-up display: the root of that player's panels, and the one place that clears what they
// have selected. Every part that it names is optional.
class PlayerUI : public UIPanel {
 public:
  static PlayerUI* Get(int player_id = 0);
  // That of the first player.
  static PlayerUI* GetFirst();
  static std::vector<PlayerUI*> GetAll() { return ui_list.All(); }
  static void ShowUI();
  static void HideUI();
  static bool IsUIVisible();

  int player_id = 0;
  Ref<UiText> gold_value;
  Ref<UIPanel> damage_fx;
  Ref<UIPanel> cold_fx;
  Ref<UiText> build_mode_text;
  Ref<UiImage> tps_cursor;  // Marks the centre while the camera is locked.
  SERIALISED_AFTER(UIPanel, player_id, gold_value, damage_fx, cold_fx, build_mode_text, tps_cursor);

  Event<> onCancelSelection;

  PlayerCharacter* GetPlayer() const;
  bool IsBuildMode() const;

  // Item slots, craft panels and action menus.
  void CancelSelection();
  void OnClickCraft();

  // Of this player's panels; null for none.
  ItemSlot* GetSelectedSlot() const;
  ItemSlot* GetDragSlot() const;
  // Of any player's panels; -1 and null for none.
  int GetSelectedSlotIndex() const;
  InventoryData* GetSelectedSlotInventory() const;

  void DoDamageFX();
  // For harm that goes on: a flash at most every few seconds.
  void DoDamageFXInterval();

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void ShowHarm(PlayerCharacter& player);
  void ShowWornBag(PlayerCharacter& player) const;
  void ToggleCraftPanel() const;
  ItemSlot* FirstOwnSlot(ItemSlot* (ItemSlotPanel::*pick)() const) const;

  static inline Roster<PlayerUI> ui_list;

  std::vector<Ref<ItemSlotPanel>> item_slot_panels;
  float damage_fx_timer = 0.0f;  // Below 0 while it is too soon for another flash.
};

// For a panel that serves the player of the display above it or, outside any display, the first player.
class DisplayPart {
 public:
  PlayerUI* GetParentUI() const { return parent_ui; }
  PlayerCharacter* GetPlayer() const;
  // 0 without a player.
  int GetPlayerID() const;

 protected:
  void FindDisplay(const SceneObject& object);
  // Null outside a display.
  PlayerCharacter* DisplayPlayer() const { return parent_ui ? parent_ui->GetPlayer() : nullptr; }

 private:
  Ref<PlayerUI> parent_ui;
};

// Whether what was opened at `place` for `object` should close: a little beyond the object's reach.
bool HasWalkedAway(const PlayerCharacter& player, const Vec3& place, const Selectable& object);

// The first of `panels` that serves this player, or null.
template <class Panel>
Panel* PanelOfPlayer(const Roster<Panel>& panels, int player_id) {
  return panels.First([&](Panel& panel) { return panel.GetPlayer() && panel.GetPlayerID() == player_id; });
}

}  // namespace pipkin::Thornmere
