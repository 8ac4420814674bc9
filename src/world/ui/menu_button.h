#pragma once

#include "world/ui/ui_slot.h"

namespace pipkin::Thornmere {

// A button in an upright menu that any gamepad can step through. Buttons with the same `group` form one menu,
// ordered by their height on the screen, and the first to be created runs it.
class MenuButton : public UISlot {
 public:
  static std::vector<MenuButton*> GetGroup(const std::string& group);
  static MenuButton* GetGroupStart(const std::string& group);

  std::string group;
  Ref<SceneObject> menu_arrow;  // A template, shown to the left of the chosen button.
  bool starting = false;        // The menu opens on this one.
  SERIALISED_AFTER(UISlot, group, menu_arrow, starting);

  void Click();
  void SetArrow(bool visible);

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void CreateArrow();
  void RunMenu();

  static inline Roster<MenuButton> button_list;

  Ref<SceneObject> arrow;
  float height = 0.0f;
  bool is_leader = false;
  // Only the leader has these.
  std::vector<Ref<MenuButton>> group_list;
  int selection = 0;
  int start_index = 0;
};

}  // namespace pipkin::Thornmere
