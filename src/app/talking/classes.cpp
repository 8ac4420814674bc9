/*
 * Registers the talking animal's components, and the methods that can be called by a text name.
 * The names are plain strings, so renaming a method in code does not rename its operation.
 */
#include "app/classes.h"

#include "app/talking/player_ani_controller.h"
#include "app/talking/repeat_state_machine.h"
#include "app/talking/ui_mixer.h"
#include "platform/scene/registration.h"
#include "platform/ui/controls.h"

namespace pipkin {

void RegisterTalkingClasses() {
  Register<RepeatStateMachine>("RepeatStateMachine");

  Register<PlayerAniController>("PlayerAniController");
  RegisterOperation("ResetPlayerStartPos", &PlayerAniController::ResetPlayerStartPos);

  // HeadStarSound has no operation here, because ClickHeadDelay calls it directly when the animal
  // falls over.
  Register<PlayerSoundControl>("PlayerSoundControl");
  RegisterOperation("ClickHeadSound", &PlayerSoundControl::ClickHeadSound);
  RegisterOperation("HeadSound", &PlayerSoundControl::HeadSound);

  Register<UIMixer>("UIMixer");
  RegisterOperation("ShowPanel", &UIMixer::ShowPanel);
  RegisterOperation("HidePanel", &UIMixer::HidePanel);
  RegisterOperation("ChangedToggle", &UIMixer::ChangedToggle);
  RegisterOperation("OnVolumeChanged", &UIMixer::OnVolumeChanged);
}

}  // namespace pipkin
