/*
 * Fits one model with the components that make an animal talk and walk, then copies settings from
 * another model's components. OnFrame finds or adds the components first, because the steps after
 * it link them to one another. Nothing clears IsSet here, so the whole pass repeats each frame
 * while it is on; components already present are reused.
 */
#include "app/home/set_player.h"

#include "app/home/walking.h"
#include "app/talking/player_ani_controller.h"
#include "app/talking/repeat_state_machine.h"
#include "platform/render/virtual_camera.h"
#include "platform/sky/sky.h"

namespace pipkin {

void SetPlayer::OnFrame() {
  if (!OldPlayer || !NewPlayer || !IsSet) return;
  AudioSet = NewPlayer->FindOrAdd<SoundSource>();
  AniControl = NewPlayer->FindOrAdd<PlayerAniController>();
  RepeatSet = NewPlayer->FindOrAdd<RepeatStateMachine>();
  SoundControl = NewPlayer->FindOrAdd<PlayerSoundControl>();
  MoveControl = NewPlayer->FindOrAdd<CharacterMoveController>();
  SetPlayerAni();
  SetRepeat();
  SetPlayerSound();
  SetControl();
}

void SetPlayer::SetPlayerAni() {
  // The counters and the link to RepeatSet do not depend on the old model, so they are set even
  // when it has no controller to copy from.
  AniControl->ClickHeadNumber = 0;
  AniControl->BeforeTime = 0.0f;
  AniControl->repeatSet = RepeatSet;
  const auto* old = OldPlayer->Find<PlayerAniController>();
  if (!old) return;
  AniControl->TouchActions = old->TouchActions;
  AniControl->AudioSet = old->AudioSet;
  AniControl->EffectOffset = old->EffectOffset;
  AniControl->ClickHeadEffect = old->ClickHeadEffect;
}

void SetPlayer::SetRepeat() { RepeatSet->AudioSouceListen = AudioSet; }

void SetPlayer::SetPlayerSound() {
  SoundControl->PlayerControl = AniControl;
  const auto* old = OldPlayer->Find<PlayerSoundControl>();
  if (!old) return;
  SoundControl->ClickHeadAudio = old->ClickHeadAudio;
  SoundControl->HeadAudio = old->HeadAudio;
  SoundControl->HeadStarAudio = old->HeadStarAudio;
}

void SetPlayer::SetControl() {
  // Either camera may be unset or lack a VirtualCamera; it is then skipped and the other is still
  // turned.
  for (SceneObject* holder : {CameraOne, CameraTwo}) {
    if (auto* camera = holder ? holder->Find<VirtualCamera>() : nullptr)
      camera->follow = camera->look_at = NewPlayer;
  }
  if (Sky* sky = Sky::Current()) sky->anchor = NewPlayer;
}

}  // namespace pipkin
