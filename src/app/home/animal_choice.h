#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene_object.h"

// Which animal the player plays with. There are two choices, stored apart: "PlayerIndex" for the models that
// are made when a scene opens, and "CurrentPlayer" for those that stand ready in one. A stored index that is
// outside its list counts as 0.
namespace pipkin {

class Sky;
class SoundSource;
class UIMainScene;
class VirtualCamera;

// The panel of the runner's chapter screen where "PlayerIndex" is chosen.
class UISelect : public Component {
 public:
  // What is shown for each animal.
  std::vector<Ref<SceneObject>> Players;
  // Hidden while the chosen one is on show.
  Ref<SceneObject> Button_Select;
  Ref<SoundSource> ClickButton;
  SERIALISED(Players, Button_Select, ClickButton);

  int selectIndex = 0;
  int currentIndex = 0;

  void ClickPrevious() { Browse(-1); }
  void ClickNext() { Browse(1); }
  void ClickSelect();
  void BackToMain();
  void ShowState(int index);

 private:
  void OnStart() override;

  void Browse(int step);
  void Click();
};

// Makes the "PlayerIndex" animal in the form that the scene needs. The lists hold templates, one for each
// animal, and a scene fills only its own.
class PlayerChange : public Component {
 public:
  // The others in the scene find the animal there when they are created.
  static constexpr HookOrder kHookOrder{.create = -100};

  // At home it stands at this object, with the camera on it.
  std::vector<Ref<SceneObject>> Players_Main;
  Ref<VirtualCamera> virtualCamera;
  Ref<VirtualCamera> virtualCamera2;  // Not used.
  Ref<Sky> SkyManager;                // Not used.
  std::vector<Vec3> FollowOffsets;
  std::vector<Vec3> TrackedOffsets;
  // The chapter screen shows it twice.
  std::vector<Ref<SceneObject>> Players_RunIdle;
  std::vector<Ref<SceneObject>> Players_RunUI;
  Ref<SceneObject> IdlePos;
  Ref<SceneObject> UIPos;
  // In a run it goes below this object's parent.
  std::vector<Ref<SceneObject>> Players_Run;
  SERIALISED(Players_Main, virtualCamera, virtualCamera2, SkyManager, FollowOffsets, TrackedOffsets,
             Players_RunIdle, Players_RunUI, IdlePos, UIPos, Players_Run);

  int selectIndex = 0;

 private:
  void OnCreate() override;

  void MakeForHome();
  void MakeForChapters();
  void MakeForRun();
  const SceneObject* Chosen(const std::vector<Ref<SceneObject>>& templates) const;
};

// Switches between the animals that stand ready in a home scene.
class SelectPlayer : public Component {
 public:
  std::vector<Ref<SceneObject>> Players;
  Ref<SceneObject> SelectPanel;
  Ref<VirtualCamera> Camera1;  // For talking.
  Ref<VirtualCamera> Camera2;  // For walking.
  Ref<UIMainScene> UISet;
  // Five species, from the smallest. The first that a model's name contains says how the cameras frame it.
  std::vector<std::string> ModelWords;
  SERIALISED(Players, SelectPanel, Camera1, Camera2, UISet, ModelWords);

  void ShowSelect();
  void HideSelect();
  void ChangePlayer(int Id);
  void InitPlayer(int id);
  void ReferencePlayer(SceneObject& PlayerObj);

 private:
  void OnStart() override;
};

}  // namespace pipkin
