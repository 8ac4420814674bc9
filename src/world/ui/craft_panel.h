#pragma once

#include "world/ui/player_ui.h"
#include "world/ui/ui_slot_panel.h"

namespace pipkin {
class Animator;
}

// Crafting is a cascade of three panels: categories, the recipes of one category, and one recipe. Closing one
// closes those after it. The animators of the first two get the switch "Visible".
namespace pipkin::Thornmere {

class CraftStation;
class GroupData;

class CategorySlot : public UISlot {
 public:
  Ref<GroupData> group;
  Ref<UiImage> icon;
  Ref<UiText> title;
  Ref<UiImage> highlight;
  SERIALISED_AFTER(UISlot, group, icon, title, highlight);

  // Switches the slot on.
  void SetSlot(GroupData* category);

  void OnStart() override;
  void OnFrame() override;

 private:
  void DrawGroup();
};

// The categories on offer where the player stands: a station's, or else the player's own.
class CraftPanel : public UISlotPanel, public DisplayPart {
 public:
  static CraftPanel* Get(int player_id = 0) { return PanelOfPlayer(panel_list, player_id); }
  static std::vector<CraftPanel*> GetAll() { return panel_list.All(); }

  Ref<Animator> animator;
  SERIALISED_AFTER(UISlotPanel, animator);

  void Show(bool instant = false) override;
  void Hide(bool instant = false) override;
  void RefreshPanel() override;
  // Also closes the recipe list.
  void RefreshCategories();

  void CancelSelection();
  void CancelSubSelection();
  // -1 for none.
  int GetSelected() const { return selected_slot; }

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void OnClick(UISlot& slot);
  void OnAccept(UISlot&);
  void OnCancel(UISlot&);
  void AfterToggle();
  void HideRecipes() const;
  void CaptureFocus();
  void OpenCategoryUnderCursor();

  static inline Roster<CraftPanel> panel_list;

  Ref<CraftStation> current_staton;
  int selected_slot = -1;
  Ref<UISlot> prev_slot;  // Under the gamepad's cursor at the last refresh.
};

// The recipes of one category. Its slots are ItemSlots.
class CraftSubPanel : public UISlotPanel, public DisplayPart {
 public:
  static CraftSubPanel* Get(int player_id = 0) { return PanelOfPlayer(panel_list, player_id); }
  static std::vector<CraftSubPanel*> GetAll() { return panel_list.All(); }

  Ref<UiText> title;
  Ref<Animator> animator;
  SERIALISED_AFTER(UISlotPanel, title, animator);

  void ShowCategory(GroupData* group);
  GroupData* GetCurrentCategory() const { return current_category; }
  void Show(bool instant = false) override;
  void Hide(bool instant = false) override;
  void ShowAnim(bool shown);
  // Lists the recipes anew; the periodic refresh only follows the gamepad.
  void RefreshCraftPanel();
  void RefreshPanel() override;

  void CancelSelection();

  void OnCreate() override;
  void OnStart() override;

 private:
  void OnClick(UISlot& slot);
  void OnAccept(UISlot&);
  void OnCancel(UISlot&);
  bool IsBuilding() const;

  static inline Roster<CraftSubPanel> panel_list;

  Ref<UISlot> prev_slot;
  Ref<GroupData> current_category;
};

}  // namespace pipkin::Thornmere
