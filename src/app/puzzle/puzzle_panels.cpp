/*
 * Holds the puzzle's menu and the panels shown over its board. In the menu, each volume change
 * goes through SetVolume, which keeps the picture, the source and the stored preference in step. A
 * chosen picture travels to the game scene through the preferences. In the game, the panel methods
 * show and hide objects and stop or restart the clock, but leave the state of the board alone.
 */
#include "app/puzzle/puzzle_panels.h"

#include "app/ads/mobile_ads_manager.h"
#include "app/puzzle/puzzle_audio.h"
#include "app/puzzle/qz_puzzle_controller.h"
#include "platform/audio/sound_source.h"
#include "platform/scene/clock.h"
#include "platform/scene/scenes.h"
#include "platform/scene/showing.h"
#include "platform/services/preferences.h"
#include "platform/services/product.h"
#include "platform/services/sharing.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"

namespace pipkin {
namespace {

constexpr float kFirstMusicVolume = 0.5f;
// At or below this the button shows its silent picture, though the exact volume is still applied
// and stored.
constexpr float kInaudible = 0.01f;

void SetVolume(const UIDragMenu::VolumeControl& control, const char* key, float volume) {
  if (control.button) control.button->picture = volume <= kInaudible ? control.silent : control.audible;
  if (control.source) control.source->volume = volume;
  Preferences::SetFloat(key, volume);
}

void RestoreVolume(const UIDragMenu::VolumeControl& control, const char* key, float first_volume) {
  const float volume = Preferences::Float(key, first_volume);
  if (control.slider) control.slider->SetValue(volume);
  // Called directly, so that the source and the picture are set even where there is no slider.
  SetVolume(control, key, volume);
}

}  // namespace

void UIDragMenu::OnStart() {
  if (MobileAdsManager::Instance) MobileAdsManager::Instance->ShowBannerAds(ScreenAnchor::LowerCenter);
  RestoreVolume(Music, Norp::kMusicVolumeKey, kFirstMusicVolume);
  RestoreVolume(Sound, Norp::kSoundVolumeKey, 1.0f);
}

void UIDragMenu::SetMusicValue(float value) { SetVolume(Music, Norp::kMusicVolumeKey, value); }
void UIDragMenu::SetSoundValue(float value) { SetVolume(Sound, Norp::kSoundVolumeKey, value); }

void UIDragMenu::EnterGame(const std::string& TextureName) {
  // Must be stored before the scene loads, because the board reads it as it is created.
  Preferences::SetText(QzPuzzleController::kPictureKey, TextureName);
  LeaveFor("PuzzleGame");
}

void UIDragMenu::LeaveFor(std::string_view scene) {
  if (Sound.source) Sound.source->PlayOnce(ClickClip);
  if (MobileAdsManager::Instance) MobileAdsManager::Instance->HideBannerAds();
  Scenes::Load(scene);
}

void UIPuzzleGame::PauseGame() {
  // The clock stays stopped until ResumeGame, ResetGame, ShowPeek or ExitGame sets it to 1 again.
  Clock::SetScale(0.0f);
  Show(PausePanel);
}

void UIPuzzleGame::ResumeGame() {
  Clock::SetScale(1.0f);
  Hide(PausePanel);
}

void UIPuzzleGame::ResetGame() {
  ResumeGame();
  Hide(FailedPanel);
}

void UIPuzzleGame::ShowPeek() {
  ResumeGame();
  Show(PeekPanel);
}

void UIPuzzleGame::HidePeek() { Hide(PeekPanel); }
void UIPuzzleGame::GameFailed() { Show(FailedPanel); }

void UIPuzzleGame::GameFinished() {
  Show(SuccessPanel);
  if (Music) Music->Stop();
  Show(Fireworks);
}

void UIPuzzleGame::ExitGame() {
  // Leaving from the pause panel would otherwise take a stopped clock into the menu.
  Clock::SetScale(1.0f);
  MobileAdsManager* adverts = MobileAdsManager::Instance;
  // With adverts present, the scene's name is handed to their manager and nothing is loaded here.
  adverts ? adverts->ShowInterstitialAds("PuzzleMenu") : Scenes::Load("PuzzleMenu");
}

void UIPuzzleGame::DownLoad() { Sharing::OpenLink(Product::Current().StoreLink()); }

}  // namespace pipkin
