#pragma once

#include <string>

#include "platform/device/screen.h"
#include "platform/scene/scenes.h"

namespace pipkin {

class UiImage;

// The first scene: sets up the device and moves on.
class StartScreen : public Component {
  void OnCreate() override;
  void OnStart() override;
};

// A loading scene: fills its bar, may show one interstitial, and then lets the next scene in.
class UILoading : public Component {
 public:
  Ref<UiImage> LoadingImage;
  float ProgressBarSpeed = 2.0f;  // Bar lengths a second.
  Orientation CurrentOrientation = Orientation::Portrait;
  // "MainScene" stands for whichever home scene was left last.
  std::string _sceneToLoad = "MainScene";
  bool CanShowAds = true;
  SERIALISED(LoadingImage, ProgressBarSpeed, CurrentOrientation, _sceneToLoad, CanShowAds);

  static float Approach(float from, float to, float amount) { return StepToward(from, to, amount); }

  void OnInterstitialClosed();

 protected:
  void OnStart() override;
  void OnFrame() override;
  virtual Routine LoadAsynchronously();
  virtual void LoadingSetup();

 private:
  void Activate();

  Ref<SceneLoad> _asyncOperation;
  float _fillTarget = 0.0f;
  bool IsShowAds = false;
};

}  // namespace pipkin
