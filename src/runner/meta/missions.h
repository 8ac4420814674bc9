#pragma once

#include "platform/ui/graphics.h"

namespace pipkin::runner {

// The chain of ten missions, three tasks each. Runs count the tasks down; this shows them and moves the chain
// on, so it belongs on an object that stays active while its panel is closed.
class Missions : public Component {
 public:
  static inline Ref<Missions> Static;

  Ref<UiText> task1, task2, task3;
  Ref<SceneObject> task1_Tickmark, task2_Tickmark, task3_Tickmark;
  Ref<SceneObject> MissionParent, mainMenuParent;
  SERIALISED(task1, task2, task3, task1_Tickmark, task2_Tickmark, task3_Tickmark, MissionParent,
             mainMenuParent);

  void OnButtonClick(std::string ButtonName);

  // For a run: the banner of the first task that has been finished since it was last open. Each comes once.
  static std::optional<std::string_view> TakeAnnouncement();

 private:
  void OnStart() override;
  void OnFrame() override;

  // True when all three are done.
  bool ShowTasks(int level);
  void Complete(int level);
};

}  // namespace pipkin::runner
