#pragma once

#include "world/ui/player_ui.h"
#include "world/ui/ui_slot_panel.h"

namespace pipkin {
class Animator;
}

namespace pipkin::Thornmere {

class ItemData;
class SAction;
class Selectable;

class ActionSelectorButton : public UISlot {
 public:
  Ref<UiText> title;
  Ref<UiImage> icon;
  Ref<UiImage> highlight;  // Under the gamepad's cursor.
  SERIALISED_AFTER(UISlot, title, icon, highlight);

  // Switches the button on.
  void SetButton(SAction* offered);
  SAction* GetAction() const { return action; }

  void OnCreate() override;
  void OnFrame() override;

 private:
  Ref<SAction> action;
};

// A menu of the actions that are not automatic and can be done now, as many as it has buttons. Its animator
// gets the trigger "Hide".
class ActionMenu : public UISlotPanel {
 public:
  virtual void RefreshSelector() = 0;
  // Closes the menu, and does the action if it still can be done.
  virtual void OnClickAction(SAction* action) = 0;
  void Hide(bool instant = false) override;

  void OnCreate() override;
  void OnStart() override;

 protected:
  void Offer(const std::vector<Ref<SAction>>& actions, const std::function<bool(SAction&)>& can_be_done);
  void OpenAt(const Vec3& position);
  // A gamepad is in use and the open menu does not have its focus yet.
  bool WantsFocus() const;
  virtual void OnAccept(UISlot& button);
  virtual void OnCancel(UISlot&) { Hide(); }
  // A press outside the interface.
  virtual void OnTouchWorld(const Vec3&) { Hide(); }

  Ref<Animator> animator;

 private:
  void OnClick(UISlot& button);
  void OnMouseClick(const Vec3&) { Hide(); }
};

// The menu of an object of the world, which floats where the player touched it.
class ActionSelector : public ActionMenu {
 public:
  // A hidden one goes to whichever player asks first.
  static ActionSelector* Get(int player_id = 0);
  static std::vector<ActionSelector*> GetAll() { return selector_list.All(); }

  using ActionMenu::Show;
  // Nothing when either is null, or when it shows just that already.
  void Show(PlayerCharacter* player, Selectable* object, const Vec3& pos);
  void Hide(bool instant = false) override;
  void RefreshSelector() override;
  void OnClickAction(SAction* action) override;

  Selectable* GetSelectable() const { return select; }
  PlayerCharacter* GetPlayer() const { return character; }

  void OnCreate() override;
  void OnFrame() override;

 private:
  static inline Roster<ActionSelector> selector_list;

  Ref<PlayerCharacter> character;
  Ref<Selectable> select;
  Vec3 interact_pos;
};

// The menu of a carried item, over its slot. Its animator's switch "Solo" is on for a single button.
class ActionSelectorUI : public ActionMenu, public DisplayPart {
 public:
  static ActionSelectorUI* Get(int player_id = 0) { return PanelOfPlayer(selector_list, player_id); }
  static std::vector<ActionSelectorUI*> GetAll() { return selector_list.All(); }

  using ActionMenu::Show;
  // Nothing when it shows that slot already.
  void Show(ItemSlot& over);
  // A pointer would be taken for `instant`, and the menu would open on its last slot.
  void Show(const UISlot*) = delete;
  void RefreshSelector() override;
  void OnClickAction(SAction* action) override;

  void OnCreate() override;
  void OnFrame() override;

 private:
  void OnAccept(UISlot& button) override;
  void OnCancel(UISlot& button) override;
  void OnTouchWorld(const Vec3& pos) override;
  // A stack can spoil or be shut away while its menu is open.
  bool HasItsItem() const;

  static inline Roster<ActionSelectorUI> selector_list;

  Ref<ItemSlot> slot;
  Ref<ItemData> opened_for;
  Ref<UISlotPanel> prev_panel;  // Gets the focus back.
};

// Both kinds, as far as the player has them.
void HideActionMenus(int player_id);

}  // namespace pipkin::Thornmere
