#pragma once

#include <string>

#include "platform/scene/scene_object.h"

namespace pipkin {

class SoundClip;
class SoundSource;
class Texture;
class UiImage;
class UiSlider;

// The puzzle's menu: two volumes and the choice of picture.
class UIDragMenu : public Component {
 public:
  struct VolumeControl {
    Ref<UiSlider> slider;
    Ref<SoundSource> source;
    // Shows one of the two pictures.
    Ref<UiImage> button;
    Ref<Texture> audible;
    Ref<Texture> silent;
    SERIALISED(slider, source, button, audible, silent);
  };

  VolumeControl Music;
  VolumeControl Sound;
  Ref<SoundClip> ClickClip;
  SERIALISED(Music, Sound, ClickClip);

  void EnterGame(const std::string& TextureName);
  void ExitGame() { LeaveFor("LoadingSceneBack"); }
  void OnMusicValueChanged(float value) { SetMusicValue(value); }
  void OnSoundValueChanged(float value) { SetSoundValue(value); }
  void SetMusicValue(float value);
  void SetSoundValue(float value);

 private:
  void OnStart() override;
  void LeaveFor(std::string_view scene);
};

// The panels over the board.
class UIPuzzleGame : public Component {
 public:
  Ref<SceneObject> PausePanel;
  Ref<SceneObject> PeekPanel;
  Ref<SceneObject> FailedPanel;
  Ref<SceneObject> SuccessPanel;
  Ref<SceneObject> Fireworks;
  Ref<SoundSource> Music;
  SERIALISED(PausePanel, PeekPanel, FailedPanel, SuccessPanel, Fireworks, Music);

  void PauseGame();
  void ResumeGame();
  // Only clears the panels: a restart button also calls the board's Reset.
  void ResetGame();
  // The countdown runs while the player peeks.
  void ShowPeek();
  void HidePeek();
  void GameFailed();
  void GameFinished();
  void ExitGame();
  // Opens the game's own page in the store.
  void DownLoad();
};

}  // namespace pipkin
