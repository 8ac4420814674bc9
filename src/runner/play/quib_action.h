#pragma once

#include <string>

#include "platform/scene/event.h"
#include "platform/scene/operations.h"
#include "platform/scene/per_run.h"
#include "platform/scene/scene_object.h"

namespace pipkin::runner {

// Notices between scripts and the actions of a scene.
struct QuibEvents {
  static inline PerRun<Event<>> showAds;
  static inline PerRun<Event<>> silentScoreUpload;
  // Carries the name of the occasion, such as "projectileTween".
  static inline PerRun<Event<const std::string&>> QuibActionCall;
  static inline PerRun<Event<>> showRewardedCoinPanel;
};

// Does one authored thing when something happens to its object.
//
//   QuibAction: {SelectionState: TriggerEnter, SelectedObject: SpecifiedTag, otherObjectName: Player,
//                selectedTask: DestroyThisObject, DelayInAction: 1}
class QuibAction : public Component {
 public:
  // clang-format off
  enum class ActionState { Enabled, Disabled, TriggerEnter, TriggerExit, CollisionEnter, CollisionExit, ScriptCall };
  // The task, or the bound operations.
  enum class ActionType { GameEvents, SceneEvents };
  enum class OtherObject { AnyOne, SpecifiedName, SpecifiedTag };
  enum class TaskType {
    Activate, Deactivate, SendMessage, BroadCastMessage, QuibActionScriptCall, DestroyThisObject, DestroyTarget,
    PlaySingleShotSound, PlayLoopSound, StopLoopSound, AddCoins, AddScore,
    SetPosition, SetRotation, SetScale, SetTransfrom, Translate, Rotate,
  };
  // clang-format on
  // The two by contact keep `Target`: the last partner, or else what was authored.
  enum class TargetFindMedhtod { thisObject, byCollision, byTriggered, byTag, byName };

  ActionState SelectionState = ActionState::Enabled;
  // The contact partners that count.
  OtherObject SelectedObject = OtherObject::AnyOne;
  std::string otherObjectName;
  // It answers every occasion whose name this contains.
  std::string ScriptName = "Empty";
  float DelayInAction = 0.0f;

  ActionType SelectionActionType = ActionType::GameEvents;
  Calls SceneAction;
  TaskType selectedTask = TaskType::Activate;
  TargetFindMedhtod findMethod = TargetFindMedhtod::thisObject;
  Ref<SceneObject> Target;
  std::string value;  // The tag or name to find.
  std::string functionName;
  // Despite its name, true means world space.
  bool isLocal = false;
  Vec3 position, rotation, Scale;
  SERIALISED(SelectionState, SelectedObject, otherObjectName, ScriptName, DelayInAction, SelectionActionType,
             SceneAction, selectedTask, findMethod, Target, value, functionName, isLocal, position, rotation,
             Scale);

  void ProcessAction();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override { Meet(other, ActionState::TriggerEnter); }
  void OnTriggerExit(Collider& other) override { Meet(other, ActionState::TriggerExit); }
  void OnContactBegin(const Contact& contact) override;
  void OnContactEnd(const Contact& contact) override;

  void Meet(const Collider& other, ActionState occasion);
  void Perform();
  void FindTarget();
  void DoTask(SceneObject& target);
  void Place(SceneObject& target) const;
  void Orient(SceneObject& target) const;

  // Actions can set each other off in a ring.
  bool performing = false;
};

}  // namespace pipkin::runner
