#pragma once

#include "platform/scene/per_run.h"
#include "platform/ui/graphics.h"
#include "runner/meta/advert_viewer.h"

namespace pipkin {
class Animator;
}

namespace pipkin::runner {

class PlayerController;
class ProgressBar;

// A level's interface: the running counters and banners, the pause menu, and the offer to continue after a
// crash. It also keeps the score distance, which counts frames and not metres.
class Quib_IngameUiControl : public AdvertViewer {
 public:
  static inline Ref<Quib_IngameUiControl> Static;
  // The offer or the game-over menu is up, and the counters stand still.
  static inline PerRun<bool> isGameEnd;

  Ref<SceneObject> HUD, ResumeMenuParent, continueScreen, unSufficentCoins, GameEndMenuParent, loadingParent;
  Ref<UiText> scoreCountText, coinsCountText, distanceCountText, multiplierCountText, ProjectileCountText;
  Ref<UiText> missionCompletedText, powerUpIndicatorText, highestScoreText;
  Ref<SceneObject> magnetIndicator, multiplierIndicator, playerInFlyIndicator, playerInJumpIndicator;
  Ref<SceneObject> missionCompletedIndicator;
  // The banners for missions, power-ups and the best distance.
  Ref<Animator> moveIndicatorAnim, powerIndicatorAnim, highestScoreAnim;
  // The offer's clock. It must go on while the offer is hidden, and not rest in "finish".
  Ref<Animator> InGameAnimator;
  SERIALISED(HUD, ResumeMenuParent, continueScreen, unSufficentCoins, GameEndMenuParent, loadingParent,
             scoreCountText, coinsCountText, distanceCountText, multiplierCountText, ProjectileCountText,
             missionCompletedText, powerUpIndicatorText, highestScoreText, magnetIndicator,
             multiplierIndicator, playerInFlyIndicator, playerInJumpIndicator, missionCompletedIndicator,
             moveIndicatorAnim, powerIndicatorAnim, highestScoreAnim, InGameAnimator);

  Ref<ProgressBar> progressBarScript;
  int inGameCoinCount = 0;
  float inGameDistance = 0.0f;
  float multiplierValue = 1.0f;  // The distance of a frame.
  // This run has had a continue.
  bool isShowAds = false;

  // "Pause", "Resume", "Home", "Restart", "Okay", "Share", "SocialLike", "CoinContinue" or "YesBtn".
  void OnButtonClick(std::string name);
  void ContinueScreen();
  // Without an offer.
  void ShowGameEndMenu();
  // The offer was declined or ran out.
  void GameEnd();
  void OnRespwan();
  void UnsufficeCoins();
  void UpdateProjectileCountText(int count) { ProjectileCountText->text = std::to_string(count); }
  void ShowPowerIndicatorAnim();

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnVideoOver(bool earned) override;

  void AnnounceMission();
  void Count();
  void ShowHighestIndicatorAnim();
  void SetPaused(bool paused);
  void GoHome();
  void Restart();
  void ContinueForCoins();
  void ContinueForAdvert();
  void AdsCall();

  Ref<PlayerController> playerScript;
  bool isShowGameEndMenu = false;
  // As it was when the game was paused, and will be again.
  bool wasHudShown = true;
  // The milestones passed.
  int addSpped = 0;
};

}  // namespace pipkin::runner
