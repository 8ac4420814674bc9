#pragma once

#include "world/ui/ui_slot_panel.h"

namespace pipkin {
class SoundClip;
class Texture;
class UiImage;
}  // namespace pipkin

namespace pipkin::Thornmere {

// A menu with the three ways out of the game in play. Each fades to black first, and none saves.
class GameMenuPanel : public UISlotPanel {
 public:
  // Starts a new game when none was ever saved.
  void OnClickLoad();
  void OnClickNew();
  void OnClickExit();
};

// TheUI shows it for as long as the player has the game paused.
class PausePanel : public GameMenuPanel {
 public:
  static PausePanel* Get() { return _instance; }

  Ref<UiImage> speaker_btn;
  Ref<Texture> speaker_on;
  Ref<Texture> speaker_off;
  Ref<SoundClip> saved_sound;
  Ref<SoundClip> not_saved_sound;
  // Reminds the player to save, and then tells how it went.
  Ref<UiText> save_note;
  SERIALISED_AFTER(UISlotPanel, speaker_btn, speaker_on, speaker_off, saved_sound, not_saved_sound,
                   save_note);

  // The only place where the open world writes its saved game.
  void OnClickSave();
  void OnClickMusicToggle();

  void OnCreate() override;
  void OnFrame() override;

 private:
  static inline Ref<PausePanel> _instance;
};

class GameOverPanel : public GameMenuPanel {
 public:
  static GameOverPanel* Get() { return _instance; }

  void OnCreate() override;

 private:
  static inline Ref<GameOverPanel> _instance;
};

}  // namespace pipkin::Thornmere
