#pragma once

#include <array>
#include <string>

#include "platform/scene/scene_object.h"

namespace pipkin {
class SoundClip;
class SoundSource;
class Texture;
class UiImage;
}  // namespace pipkin

namespace pipkin::runner {

// Plays a scene's sounds by name, as far as the player's switches allow.
class SoundController : public Component {
 public:
  static inline Ref<SoundController> Static;

  std::array<Ref<SoundSource>, 2> audioSources;
  std::vector<Ref<SoundClip>> Clips;
  std::vector<std::string> ClipsName;
  // Plays whenever it is enabled.
  Ref<SoundSource> bgSound;
  Ref<SoundSource> coinSoundSource;
  Ref<SoundClip> coinSound;
  // Two loops that only a level has: the tally's rattle and the jet pack.
  Ref<SoundSource> coinsCount;
  Ref<SoundSource> jetPackSound;
  SERIALISED(audioSources, Clips, ClipsName, bgSound, coinSoundSource, coinSound, coinsCount, jetPackSound);

  // An unknown name plays nothing.
  void playSoundFromName(std::string clipName);
  void playCoinSound();
  void SetJetPackBurning(bool burning);
  // Makes the music follow its switch.
  void ToggleBGM();
  void PlayBG();
  void CloseBG();
  void StopBG();
  void StopSounds();

 private:
  void OnCreate() override;
  void OnStart() override { Static = this; }
};

// Through the scene's controller, if it has one.
void PlaySound(std::string name);
inline void PlayClick() { PlaySound("Click"); }

// The panel with the sound and music switches.
class SettingManager : public Component {
 public:
  Ref<SceneObject> SettingPanel;
  Ref<UiImage> SoundBtn, MusicBtn;
  // On, then off.
  std::array<Ref<Texture>, 2> SoundSprite, MusicSprite;
  SERIALISED(SettingPanel, SoundBtn, MusicBtn, SoundSprite, MusicSprite);

  void SoundButton();
  void MusicButton();
  void ShowSettingPanel();
  void CloseSettingPanel();

 private:
  void OnCreate() override;
  void ShowSwitches();
};

}  // namespace pipkin::runner
