#pragma once

#include "platform/scene/scene_object.h"

namespace pipkin {

class CharacterMoveController;
class PlayerAniController;
class PlayerSoundControl;
class RepeatStateMachine;
class SoundSource;

// A developer's tool for trying out a new model: while `IsSet` is on, it gives the model the talking animal's
// components, with the old one's sounds, and turns the cameras to it.
class SetPlayer : public Component {
 public:
  Ref<SceneObject> OldPlayer;
  Ref<SceneObject> NewPlayer;
  bool IsSet = false;
  // Objects with a VirtualCamera.
  Ref<SceneObject> CameraOne;
  Ref<SceneObject> CameraTwo;
  SERIALISED(OldPlayer, NewPlayer, IsSet, CameraOne, CameraTwo);

 private:
  void OnFrame() override;

  void SetPlayerAni();
  void SetRepeat();
  void SetPlayerSound();
  void SetControl();

  // The new model's.
  Ref<SoundSource> AudioSet;
  Ref<PlayerAniController> AniControl;
  Ref<RepeatStateMachine> RepeatSet;
  Ref<PlayerSoundControl> SoundControl;
  Ref<CharacterMoveController> MoveControl;
};

}  // namespace pipkin
