/*
 * Plays sounds and music as the two switches in GameData allow, and runs the settings panel that
 * flips them. PlaySound hands a name to the scene's controller, which looks up the clip. Both
 * components load the switches on creation, so neither relies on the other for that.
 */
#include "runner/meta/sound_controller.h"

#include "platform/audio/sound_source.h"
#include "platform/render/texture.h"
#include "platform/services/preferences.h"
#include "platform/ui/graphics.h"
#include "runner/meta/game_data.h"

namespace pipkin::runner {
namespace {

constexpr float kJetPackVolume = 0.5f;

void Flip(bool& state, std::string_view key) {
  state = !state;
  Preferences::SetInt(key, state ? 1 : 0);
}

}  // namespace

void SoundController::OnCreate() {
  GameData::LoadSwitches();
  if (!*GameData::Music_state) CloseBG();
  if (coinsCount) coinsCount->mute = !*GameData::Sound_state;
}

void SoundController::playSoundFromName(std::string clipName) {
  // An unknown name gives the size of ClipsName, which the range check rejects. The check also
  // covers names that have no clip beside them.
  const size_t index = std::ranges::find(ClipsName, clipName) - ClipsName.begin();
  if (!*GameData::Sound_state || index >= std::min(ClipsName.size(), Clips.size())) return;
  audioSources[audioSources[0]->Playing() ? 1 : 0]->PlayOnce(Clips[index]);
}

void SoundController::playCoinSound() {
  if (*GameData::Sound_state) coinSoundSource->PlayOnce(coinSound);
}

void SoundController::SetJetPackBurning(bool burning) {
  // Only the volume changes; the loop is neither started nor stopped here.
  jetPackSound->volume = burning && *GameData::Sound_state ? kJetPackVolume : 0.0f;
}

// Reads the switch without flipping it, so MusicButton has to flip it first.
void SoundController::ToggleBGM() { *GameData::Music_state ? PlayBG() : CloseBG(); }
void SoundController::PlayBG() { bgSound->SetEnabled(true); }
void SoundController::CloseBG() { bgSound->SetEnabled(false); }
void SoundController::StopBG() { bgSound->volume = 0.0f; }

void SoundController::StopSounds() {
  if (auto* own = Sibling<SoundSource>()) own->Stop();
}

void PlaySound(std::string name) {
  if (SoundController::Static) SoundController::Static->playSoundFromName(std::move(name));
}

void SettingManager::OnCreate() { GameData::LoadSwitches(); }

void SettingManager::SoundButton() {
  // Flipped before the click, so turning sound on is heard and turning it off is silent.
  Flip(*GameData::Sound_state, Stored::kSoundOn);
  ShowSwitches();
  PlayClick();
}

void SettingManager::MusicButton() {
  Flip(*GameData::Music_state, Stored::kMusicOn);
  ShowSwitches();
  SoundController::Static->ToggleBGM();
  PlayClick();
}

void SettingManager::ShowSettingPanel() {
  PlayClick();
  ShowSwitches();
  Show(SettingPanel);
}

void SettingManager::CloseSettingPanel() {
  Hide(SettingPanel);
  PlayClick();
}

void SettingManager::ShowSwitches() {
  SoundBtn->picture = SoundSprite[*GameData::Sound_state ? 0 : 1];
  MusicBtn->picture = MusicSprite[*GameData::Music_state ? 0 : 1];
}

}  // namespace pipkin::runner
