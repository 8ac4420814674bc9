/*
 * Makes the runner's menu-side component classes known to the scene system, each under a text
 * name, along with the methods that can be reached by name. RegisterMetaClasses is the entry point
 * and runs the four group functions in turn; within a group, a class is registered before its
 * operations. The strings are separate from the C++ identifiers, so renaming a class or method in
 * code leaves its registered name alone, while editing a string changes what the class or method
 * is known by.
 */
#include "runner/classes.h"

#include "platform/animation/animator.h"
#include "platform/audio/sound_source.h"
#include "platform/render/texture.h"
#include "platform/scene/registration.h"
#include "runner/meta/menu_screens.h"
#include "runner/meta/menu_trimmings.h"
#include "runner/meta/missions.h"
#include "runner/meta/player_attributes.h"
#include "runner/meta/select_scene.h"
#include "runner/meta/sound_controller.h"
#include "runner/meta/store_menu.h"
#include "runner/meta/total_coins.h"

namespace pipkin::runner {
namespace {

// Suits classes whose buttons arrive through OnButtonClick. Screen needs an accessible method of
// exactly that name or the template does not compile, which is why ControlSelection, whose method
// is spelled OnButtonClic, is registered by hand.
template <class Screen>
void RegisterScreen(std::string_view name) {
  Register<Screen>(name);
  RegisterOperation("OnButtonClick", &Screen::OnButtonClick);
}

void RegisterEconomy() {
  Register<TotalCoins>("TotalCoins");
  RegisterOperation("UpdateCoins", &TotalCoins::UpdateCoins);
  RegisterOperation("AddCoins", &TotalCoins::AddCoins);
  RegisterOperation("SubtractCoins", &TotalCoins::SubtractCoins);
  RegisterScreen<Missions>("Missions");
  RegisterScreen<StoreMenu>("StoreMenu");
  // PlayerAttributes exposes two operations for four powers, because both take the name of the
  // power as text and look it up. BuyMagnet and its siblings are not registered here.
  Register<PlayerAttributes>("PlayerAttributes");
  RegisterOperation("BuyButtonClicked", &PlayerAttributes::BuyButtonClicked);
  RegisterOperation("FreeVideoClicked", &PlayerAttributes::FreeVideoClicked);
}

void RegisterChapterScreen() {
  Register<SelectScene>("SelectScene");
  RegisterOperation("NextScene", &SelectScene::NextScene);
  RegisterOperation("PreviousScene", &SelectScene::PreviousScene);
  RegisterOperation("GetChapterNumberTouch", &SelectScene::GetChapterNumberTouch);
  RegisterOperation("UnlockChapter", &SelectScene::UnlockChapter);
  RegisterOperation("UpdateMapState", &SelectScene::UpdateMapState);
  RegisterOperation("BackMainScene", &SelectScene::BackMainScene);
  RegisterOperation("ShowAds", &SelectScene::ShowAds);
  RegisterOperation("HideAdsPanel", &SelectScene::HideAdsPanel);
  RegisterOperation("CloseRewardCoinsPanel", &SelectScene::CloseRewardCoinsPanel);
  RegisterOperation("CloseUnSufficentCoin", &SelectScene::CloseUnSufficentCoin);
  RegisterOperation("ShowSelectPlayer", &SelectScene::ShowSelectPlayer);
  RegisterOperation("HideSelectPlayer", &SelectScene::HideSelectPlayer);
}

void RegisterSound() {
  Register<SoundController>("SoundController");
  RegisterOperation("playSoundFromName", &SoundController::playSoundFromName);
  RegisterOperation("playCoinSound", &SoundController::playCoinSound);
  RegisterOperation("ToggleBGM", &SoundController::ToggleBGM);
  RegisterOperation("PlayBG", &SoundController::PlayBG);
  RegisterOperation("CloseBG", &SoundController::CloseBG);
  RegisterOperation("StopBG", &SoundController::StopBG);
  RegisterOperation("StopSounds", &SoundController::StopSounds);
  Register<SettingManager>("SettingManager");
  RegisterOperation("SoundButton", &SettingManager::SoundButton);
  RegisterOperation("MusicButton", &SettingManager::MusicButton);
  RegisterOperation("ShowSettingPanel", &SettingManager::ShowSettingPanel);
  RegisterOperation("CloseSettingPanel", &SettingManager::CloseSettingPanel);
}

// LevelSelection and LoadingText differ in their first letter from the classes levelSelection and
// loadingText, so a search for one spelling misses the other. Classes registered without an
// operation, such as LoadingMenu, work from hooks like OnStart instead of from buttons.
void RegisterMenus() {
  Register<MainMenuScreens>("MainMenuScreens");
  // Takes a MenuScreens value, unlike the button operations in this group that take text.
  RegisterOperation("SetScreen", &MainMenuScreens::SetScreen);
  Register<ControlSelection>("ControlSelection");
  RegisterOperation("OnButtonClic", &ControlSelection::OnButtonClic);
  RegisterScreen<CreditsMenu>("CreditsMenu");
  RegisterScreen<ExitParent>("ExitParent");
  RegisterScreen<levelSelection>("LevelSelection");
  RegisterScreen<UnsufficentCoinsForPlayerselection>("UnsufficentCoinsForPlayerselection");
  RegisterScreen<UnsufficentCoinsMenu>("UnsufficentCoinsMenu");
  Register<MorePanelController>("MorePanelController");
  RegisterOperation("OpenMorePanel", &MorePanelController::OpenMorePanel);
  RegisterOperation("closeMorePanel", &MorePanelController::closeMorePanel);
  RegisterOperation("clickPanelContent", &MorePanelController::clickPanelContent);
  Register<loadingText>("LoadingText");
  Register<LoadingMenu>("LoadingMenu");
  Register<LoadingRotation>("LoadingRotation");
  Register<SpalshScreen>("SpalshScreen");
  Register<BeatDistance>("BeatDistance");
  Register<QuibUIFadeOutNIn>("QuibUIFadeOutNIn");
  Register<SameButtonTextures>("SameButtonTextures");
}

}  // namespace

void RegisterMetaClasses() {
  RegisterEconomy();
  RegisterChapterScreen();
  RegisterSound();
  RegisterMenus();
}

}  // namespace pipkin::runner
