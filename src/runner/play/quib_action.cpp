/*
 * Waits for one chosen occasion, such as being enabled, a contact or a named script call, and then
 * carries out one task or the bound operations. Every occasion leads to ProcessAction, which
 * applies the delay, and from there to Perform, which settles the target and does the work.
 * Contacts also pass through Meet, which filters the partner and remembers it in Target.
 */
#include "runner/play/quib_action.h"

#include "platform/scene/scenes.h"
#include "runner/meta/game_data.h"
#include "runner/play/quib_helper.h"

namespace pipkin::runner {

void QuibAction::OnCreate() {
  // An action that both answers script calls and raises one has its authored name replaced here,
  // so it neither listens for that name nor raises it.
  if (SelectionState == ActionState::ScriptCall && selectedTask == TaskType::QuibActionScriptCall) {
    ScriptName = "Dual Script Call Wont Work";
  }
}

void QuibAction::OnEnable() {
  if (SelectionState == ActionState::Enabled) ProcessAction();
  if (SelectionState != ActionState::ScriptCall) return;
  QuibEvents::QuibActionCall->Join(this, [this](const std::string& sender) {
    // The test runs from ScriptName to sender: a ScriptName of "jump,land" answers both "jump" and
    // "land", while "jump" does not answer "jumpHigh".
    if (!ScriptName.empty() && Contains(ScriptName, sender)) ProcessAction();
  });
}

void QuibAction::OnDisable() {
  if (SelectionState == ActionState::Disabled) ProcessAction();
  QuibEvents::QuibActionCall->Leave(this);
}

void QuibAction::OnContactBegin(const Contact& contact) { Meet(contact.other, ActionState::CollisionEnter); }
void QuibAction::OnContactEnd(const Contact& contact) { Meet(contact.other, ActionState::CollisionExit); }

void QuibAction::Meet(const Collider& other, ActionState occasion) {
  SceneObject& partner = other.Owner();
  if (SelectedObject == OtherObject::SpecifiedName && !Contains(partner.name, otherObjectName)) return;
  if (SelectedObject == OtherObject::SpecifiedTag && !Contains(partner.tag, otherObjectName)) return;
  // Kept before the occasion is compared, so a partner that passes the filters becomes the target
  // even when this action waits for something else. A later contact during a delay also replaces
  // it.
  Target = &partner;
  if (SelectionState == occasion) ProcessAction();
}

void QuibAction::ProcessAction() {
  // Stops a task that sets off this same action again from recursing without end. The flag is up
  // only while Perform runs, not during the delay, so occasions that come during a wait each start
  // a wait of their own.
  if (performing) return;
  if (DelayInAction == 0.0f) return Perform();
  StartRoutine(QuibHelper::waitThenCallback(DelayInAction, [this] { Perform(); }));
}

void QuibAction::Perform() {
  performing = true;
  if (SelectionActionType == ActionType::SceneEvents) {
    SceneAction.Run();
  } else {
    // Done at the moment of performing, after any delay, so a search by tag or name sees the scene
    // as it is then.
    FindTarget();
    if (selectedTask == TaskType::QuibActionScriptCall) {
      QuibEvents::QuibActionCall->Raise(ScriptName);
    } else if (selectedTask == TaskType::DestroyThisObject) {
      Owner().Destroy();
    } else if (Target) {
      DoTask(*Target);
    }
  }
  performing = false;
}

void QuibAction::FindTarget() {
  if (findMethod == TargetFindMedhtod::thisObject) Target = &Owner();
  if (findMethod == TargetFindMedhtod::byTag) Target = Scenes::FindTagged(value);
  if (findMethod == TargetFindMedhtod::byName) Target = Scenes::FindNamed(value);
}

void QuibAction::DoTask(SceneObject& target) {
  switch (selectedTask) {
    case TaskType::Activate:
      return target.SetActive(true);
    case TaskType::Deactivate:
      return target.SetActive(false);
    case TaskType::SendMessage:
      return Message{functionName, {}}.SendTo(target);
    case TaskType::BroadCastMessage:
      return Message{functionName, {}}.SendDown(target);
    case TaskType::DestroyTarget:
      return target.Destroy();
    case TaskType::SetPosition:
      return Place(target);
    case TaskType::SetRotation:
      return Orient(target);
    case TaskType::SetScale:
      return target.SetLocalScale(Scale);
    case TaskType::SetTransfrom:
      Place(target);
      Orient(target);
      return target.SetLocalScale(Scale);
    case TaskType::Translate:
      // Adds to the present place where SetPosition replaces it: with isLocal false and a position
      // of (0, 0, 2), three runs move the object 6 along its parent's z.
      return isLocal ? target.Move(position) : target.SetLocalPosition(target.LocalPosition() + position);
    case TaskType::Rotate:
      return isLocal ? target.SetRotation(FromEuler(rotation) * target.Rotation())
                     : target.Turn(FromEuler(rotation));
    default:
      // Sounds, coins and score are done by bound operations.
      return;
  }
}

void QuibAction::Place(SceneObject& target) const {
  isLocal ? target.SetPosition(position) : target.SetLocalPosition(position);
}

void QuibAction::Orient(SceneObject& target) const {
  isLocal ? target.SetRotation(FromEuler(rotation)) : target.SetLocalRotation(FromEuler(rotation));
}

}  // namespace pipkin::runner
