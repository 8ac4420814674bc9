#pragma once

#include "world/ui/player_ui.h"

namespace pipkin {
class UiButton;
}

namespace pipkin::Thornmere {

class CraftData;

// One recipe: what it makes, what it costs with all that is missing marked red, and the button that crafts
// it.
class CraftInfoPanel : public UIPanel, public DisplayPart {
 public:
  static CraftInfoPanel* Get(int player_id = 0) { return PanelOfPlayer(panel_list, player_id); }
  static std::vector<CraftInfoPanel*> GetAll() { return panel_list.All(); }

  Ref<ItemSlot> slot;
  Ref<UiText> title;
  Ref<UiText> desc;
  Ref<UiButton> craft_btn;
  std::vector<Ref<ItemSlot>> craft_slots;  // Costs beyond the last of these go unshown.
  SERIALISED_AFTER(UIPanel, slot, title, desc, craft_btn, craft_slots);

  void ShowData(CraftData* item);
  CraftData* GetData() const { return data; }
  void Hide(bool instant = false) override;
  void RefreshPanel();
  void OnClickCraft();

  void OnCreate() override;
  void OnFrame() override;

 private:
  void DrawCosts(PlayerCharacter& player);

  static inline Roster<CraftInfoPanel> panel_list;

  Ref<CraftData> data;
  float update_timer = 0.0f;
};

}  // namespace pipkin::Thornmere
