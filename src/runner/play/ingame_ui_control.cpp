/*
 * Runs the counters, banners and menus of a level, and decides whether a crash ends the run or is
 * followed by a continue. OnFrame counts only while the clock runs and isGameEnd is false;
 * ContinueScreen sets that flag and OnRespwan clears it. Buttons arrive by name in OnButtonClick,
 * and the Escape key takes the same path. OnStart reads the projectile count through
 * GameController::Static, so that controller must have been enabled before.
 */
#include "runner/play/ingame_ui_control.h"

#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/scenes.h"
#include "platform/services/preferences.h"
#include "platform/services/product.h"
#include "platform/services/sharing.h"
#include "runner/meta/missions.h"
#include "runner/meta/sound_controller.h"
#include "runner/meta/total_coins.h"
#include "runner/play/coin_control.h"
#include "runner/play/game_controller.h"
#include "runner/play/player_controller.h"
#include "runner/play/progress_bar.h"

namespace pipkin::runner {
namespace {

constexpr char finish[] = "Base Layer.finish";

constexpr int kMilestone = 1000;
// The first milestone adds this much speed, the second twice as much, and so on.
constexpr float kMilestoneSpeed = 0.1f;
constexpr float kBestBannerWait = 2.0f;
constexpr float kBannerSeconds = 3.0f;
constexpr float kMissionBannerSeconds = 4.0f;
constexpr int kRestartWithAdvert = 3;

// Banners are fired from delayed calls, by which time they may no longer be active, so this tests
// at the moment of firing.
void FireIfShown(Animator& banner, std::string_view trigger) {
  if (banner.Owner().ActiveInScene()) banner.Fire(trigger);
}

void Share() {
  const Product& product = Product::Current();
  Sharing::Share({.subject = "Share to Friends",
                  .text = RunnerSettings::Current().share_opening + product.store_link_prefix +
                          product.package_id + " . Wish play with you.Come join me! ",
                  .chooser_title = "Share via...",
                  .picture = nullptr});
}

// An interstitial goes first and a video is the fallback; with neither ready the restart goes on
// without an advert.
void ShowRestartAdvert(MobileAdsManager& adverts) {
  if (adverts.IsInterstitialReady()) {
    adverts.ShowInterstitial();
  } else if (adverts.IsVideoReady()) {
    adverts.ShowNonRewardedVideoAd();
  }
}

}  // namespace

void Quib_IngameUiControl::OnEnable() {
  *coinControl::isONMagetPower = false;
  for (SceneObject* coin : Scenes::FindAllTagged("Coin")) {
    if (auto* control = coin->Find<coinControl>()) control->resetSize();
  }
  *isGameEnd = false;
}

void Quib_IngameUiControl::OnStart() {
  Static = this;
  multiplierValue = static_cast<float>(Preferences::Int(Stored::kMultiplierStrength, 1));
  progressBarScript = Scenes::FindNamed("IngameUI")->Find<ProgressBar>();
  playerScript = PlayerController::Find();
  UpdateProjectileCountText(GameController::Static->TotalProjectileCount);
  CallLater("ShowHighestIndicatorAnim", kBestBannerWait, [this] { ShowHighestIndicatorAnim(); });
}

void Quib_IngameUiControl::OnFrame() {
  if (!*isGameEnd && Clock::Scale() != 0.0f) {
    AnnounceMission();
    Count();
  }
  // A clock that is about to start again has run out for an earlier offer.
  const bool ran_out = InGameAnimator->State().Is(finish) && !InGameAnimator->Pending("ClockAnim");
  // The finish state can last, so isShowGameEndMenu keeps this from ending the run again on each
  // frame. isGameEnd must be tested as well, since the clock can still run out after a continue.
  if (ran_out && *isGameEnd && !isShowGameEndMenu) GameEnd();
  if (Input::Released(Key::Escape)) {
    Log::Info("Escaped pressed ");
    OnButtonClick(Clock::Scale() == 0.0f ? "Resume" : "Pause");
  }
}

void Quib_IngameUiControl::Count() {
  coinsCountText->text = fmt::format("{:03}", inGameCoinCount);
  multiplierCountText->text = fmt::format("x {}", multiplierValue);
  // At normal speed a multiplier of 2 adds 2 in each counted frame.
  inGameDistance += multiplierValue * Clock::Scale();
  distanceCountText->text = fmt::format("{:06}", RoundToInt(inGameDistance));
  // With addSpped at 0 the distance must pass 1000, which raises it to 1 and asks for 0.1 more
  // speed; the next step then waits for 2000. At most one milestone is taken in a frame.
  if (inGameDistance > static_cast<float>(kMilestone * (addSpped + 1))) {
    playerScript->addSpeed(static_cast<float>(++addSpped) * kMilestoneSpeed);
  }
}

void Quib_IngameUiControl::AnnounceMission() {
  const auto text = Missions::TakeAnnouncement();
  if (!text) return;
  missionCompletedText->text = *text;
  moveIndicatorAnim->Fire("NewPosition");
  CallLater("MissionIndicatorMove_Start", kMissionBannerSeconds,
            [this] { moveIndicatorAnim->Fire("Previous"); });
}

void Quib_IngameUiControl::ShowPowerIndicatorAnim() {
  powerIndicatorAnim->Fire("ShowPowerUp");
  CallLater("HidePowerIndicatorAnim", kBannerSeconds,
            [this] { FireIfShown(*powerIndicatorAnim, "HidePowerUps"); });
}

void Quib_IngameUiControl::ShowHighestIndicatorAnim() {
  FireIfShown(*highestScoreAnim, "ShowHighestScore");
  highestScoreText->text = std::to_string(RoundToInt(Preferences::Float(Stored::kBestDistance)));
  CallLater("HideHighestIndicatorAnim", kBannerSeconds,
            [this] { highestScoreAnim->Fire("HideHighestScore"); });
}

void Quib_IngameUiControl::OnButtonClick(std::string name) {
  if (name == "Pause") SetPaused(true);
  if (name == "Resume") SetPaused(false);
  if (name == "Home") GoHome();
  if (name == "Restart") Restart();
  if (name == "Okay") GameEnd();
  if (name == "Share") Share();
  if (name == "CoinContinue") ContinueForCoins();
  if (name == "YesBtn") ContinueForAdvert();
  if (name == "SocialLike") {
    Sharing::OpenLink(RunnerSettings::Current().social_page);
    PlayClick();
  }
}

void Quib_IngameUiControl::SetPaused(bool paused) {
  // The tutorial, the count-down, the offer and the game-over menu keep the running display hidden.
  if (paused && Clock::Scale() != 0.0f) wasHudShown = HUD && HUD->Active();
  // The clock is changed after the test above, so that a second "Pause" cannot record the hidden
  // display as the state to return to.
  Clock::SetScale(paused ? 0.0f : 1.0f);
  SetShown(HUD, !paused && wasHudShown);
  SetShown(ResumeMenuParent, paused);
  paused ? ShowBottomBanner() : HideBanners();
  PlayClick();
}

void Quib_IngameUiControl::GoHome() {
  HideBanners();
  // The pause menu leaves the clock at 0; without this the next scene would be loaded with time
  // stopped.
  Clock::SetScale(1.0f);
  Hide(ResumeMenuParent);
  PlayClick();
  Scenes::LoadInBackground(kChapterScene);
}

void Quib_IngameUiControl::Restart() {
  Clock::SetScale(1.0f);
  HideBanners();
  GameEndMenuParent->SetLocalScale(kZero);
  Hide(continueScreen);
  Hide(ResumeMenuParent);
  Show(loadingParent);
  PlayClick();
  // The test is for equality, so the advert comes with the third counted restart and not with the
  // fourth.
  if (++*GameData::restartGameNum == kRestartWithAdvert && MobileAdsManager::Instance) {
    ShowRestartAdvert(*MobileAdsManager::Instance);
  }
  Scenes::LoadInBackground(Scenes::ActiveName());
}

void Quib_IngameUiControl::ContinueScreen() {
  Log::Info("-----ContinueScreen-------");
  *isGameEnd = true;
  InGameAnimator->Fire("ClockAnim");
  Show(continueScreen);
  Hide(HUD);
}

void Quib_IngameUiControl::ContinueForCoins() {
  // isGameEnd stays true when the coins fall short, so the offer's clock can still end the run
  // behind the other screen.
  if (Preferences::Int(Stored::kCoins) < GameData::Coin_relive) return UnsufficeCoins();
  TotalCoins::Static->SubtractCoins(GameData::Coin_relive);
  OnRespwan();
  isShowAds = true;
}

void Quib_IngameUiControl::UnsufficeCoins() {
  Hide(continueScreen);
  Show(unSufficentCoins);
}

void Quib_IngameUiControl::ContinueForAdvert() {
  // The clock cannot end the run while the player watches.
  *isGameEnd = false;
  // A rewarded video is tried first, then a rewarded ad. With neither ready the runner continues
  // at no cost, and isShowAds keeps its value.
  if (RewardedVideoReady()) {
    Adverts::ShowVideo(kRewardedVideo, *this);
  } else if (RewardedAdReady()) {
    ShowRewardedAd([this] { AdsCall(); });
  } else {
    OnRespwan();
  }
}

void Quib_IngameUiControl::OnVideoOver(bool earned) {
  // ContinueForAdvert cleared isGameEnd. Setting it again after an unearned video lets OnFrame end
  // the run, in its next pass if the offer's clock has already finished.
  if (earned) return AdsCall();
  *isGameEnd = true;
}

void Quib_IngameUiControl::AdsCall() {
  isShowAds = true;
  OnRespwan();
}

void Quib_IngameUiControl::OnRespwan() {
  playerScript->RespwanPlayer();
  playerScript->playerAnimator->Owner().SetLocalPosition(kZero);
  Hide(continueScreen);
  *isGameEnd = false;
  Show(HUD);
}

void Quib_IngameUiControl::ShowGameEndMenu() {
  *isGameEnd = isShowGameEndMenu = true;
  ShowBottomBanner();
  Show(GameEndMenuParent);
}

void Quib_IngameUiControl::GameEnd() {
  ShowGameEndMenu();
  SetAllShown({HUD, continueScreen, unSufficentCoins}, false);
}

}  // namespace pipkin::runner
