/*
 * Takes the app from launch to its next scene. StartScreen records the safe area, asks for the
 * microphone and loads the loading scene; UILoading then loads the target in the background and
 * holds it back. Activate lets it in once the bar is full and any interstitial has closed.
 */
#include "app/shell/loading.h"

#include "app/ads/mobile_ads_manager.h"
#include "app/shell/player_prefs_key.h"
#include "platform/audio/microphone.h"
#include "platform/scene/clock.h"
#include "platform/ui/graphics.h"

namespace pipkin {
namespace {

constexpr float kStartScreenSeconds = 0.5f;

}  // namespace

void StartScreen::OnCreate() { *PlayerPrefsKey::SafeArea = Screen::SafeArea(); }

void StartScreen::OnStart() {
  Clock::SetFrameRate(Clock::kUsualFrameRate);
  if (!Microphone::Permitted()) Microphone::AskPermission();
  CallLater("LoadScene", kStartScreenSeconds, [] { Scenes::Load("LoadingScene"); });
}

void UILoading::OnStart() {
  Screen::Hold(CurrentOrientation);
  if (_sceneToLoad == "MainScene") _sceneToLoad = *PlayerPrefsKey::BeforeScene;
  if (!_sceneToLoad.empty()) StartRoutine(LoadAsynchronously());
}

void UILoading::OnFrame() {
  if (!LoadingImage) return;
  LoadingImage->fill = Approach(LoadingImage->fill, _fillTarget, ProgressBarSpeed * Clock::FrameTime());
}

void UILoading::LoadingSetup() {
  if (LoadingImage) LoadingImage->fill = 0.0f;
}

Routine UILoading::LoadAsynchronously() {
  LoadingSetup();
  _asyncOperation = Scenes::LoadInBackground(_sceneToLoad);
  if (!_asyncOperation) co_return;
  // Held until Activate, or the new scene could replace this one before the bar fills or the
  // advert closes.
  _asyncOperation->held = true;
  while (_asyncOperation && _asyncOperation->progress < SceneLoad::kReady) {
    _fillTarget = _asyncOperation->progress;
    co_await NextFrame();
  }
  // OnFrame moves the bar, so this waits for it to land exactly on 1. At 2 lengths a second, an
  // empty bar needs half a second.
  _fillTarget = 1.0f;
  while (LoadingImage && LoadingImage->fill != _fillTarget) co_await NextFrame();

  MobileAdsManager* adverts = MobileAdsManager::Instance;
  if (CanShowAds && !IsShowAds && adverts && adverts->IsInterstitialReady()) {
    IsShowAds = true;
    // Joined before showing, so that no closing is missed.
    adverts->InterstitialClosed.Join(this, &UILoading::OnInterstitialClosed);
    adverts->ShowInterstitial();
  } else {
    Activate();
  }
}

void UILoading::OnInterstitialClosed() {
  if (MobileAdsManager::Instance) MobileAdsManager::Instance->InterstitialClosed.Leave(this);
  Activate();
}

void UILoading::Activate() {
  if (_asyncOperation) _asyncOperation->held = false;
}

}  // namespace pipkin
