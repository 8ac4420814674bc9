/*
 * Requests, shows and replaces banners, full-screen adverts and videos, and takes the player on to
 * the next scene afterwards. Nothing but videos is requested until the advert service reports that
 * it has started. A full-screen advert that closes requests its successor and sets a flag, which
 * OnFrame turns into an event for the rest of the game. Videos report through the listener methods
 * instead. The scene to load waits in NextSceneName while an advert is showing, and is cleared
 * when it is used.
 */
#include "app/ads/mobile_ads_manager.h"

#include "platform/base/log.h"
#include "platform/scene/clock.h"
#include "platform/scene/enum_names.h"
#include "platform/scene/scenes.h"

namespace pipkin {
namespace {

using Edge = BannerAdvert::Edge;

// After this long an outstanding request is given up, in seconds.
constexpr float kRequestPatience = 600.0f;

// Marks a request as outstanding; false while an earlier one still is.
bool ClaimRequest(bool& outstanding, float& requested_at) {
  // A request made at second 100 blocks another at 400, but no longer at 700, so one that never
  // gets an answer cannot block its kind for good.
  if (outstanding && Clock::Now() - requested_at < kRequestPatience) return false;
  outstanding = true;
  requested_at = Clock::Now();
  return true;
}

}  // namespace

// Both end days count, by the local date. Showing depends on this as well as requesting.
bool MobileAdsManager::IsCanRequestAds() {
  const Clock::Date today = Clock::LocalDate();
  return !(today.year == 2022 && today.month == 2 && today.day >= 18 && today.day <= 22);
}

void MobileAdsManager::OnCreate() {
  // A second manager removes itself before it has started anything, and the first one stays in
  // charge.
  if (Instance) return Owner().Destroy();
  Owner().KeepAcrossLoads();
  Instance = this;
  Log::Info("Starting the advert services");
  Adverts::Start({.child_directed = true, .test_devices = AdvertSettings::Current().test_devices}, this,
                 [this] {
                   // Set before the requests, since MayRequest turns them all down until then.
                   AdsInitComplete = true;
                   RequestBanner(Edge::Top);
                   RequestBanner(Edge::Bottom);
                   RequestInterstitial();
                   RequestRewardedAd();
                 });
  // Videos have a start of their own and do not wait for the callback above.
  InitVideoAds();
}

void MobileAdsManager::OnFrame() {
  // The flag is cleared before the event is raised, so each close is announced once, and one that
  // comes during the handlers is kept for the next frame.
  if (std::exchange(IsInterstitialClosed, false)) InterstitialClosed.Raise();
  if (std::exchange(IsRewardAdClosed, false)) RewardAdClosed.Raise();
}

void MobileAdsManager::RequestBanner(Edge edge) {
  if (!MayRequest()) return;
  const bool top = edge == Edge::Top;
  std::shared_ptr<BannerAdvert>& banner = top ? bannerViewTop : bannerViewDown;
  banner = BannerAdvert::Create(BannerId, edge);
  // Whether to show is decided when the banner arrives, as the wish may have changed while it
  // loaded. The handler holds a plain pointer, because a shared one would let the banner keep
  // itself alive.
  banner->loaded.Join(this, [this, top, loaded = banner.get()] {
    (top ? IsUpperBanner : IsLowerBanner) ? loaded->Show() : loaded->Hide();
    Log::Write(Log::Level::Info,
               top ? "HandleAdLoaded Top event received" : "HandleAdLoaded Down event received");
  });
  banner->Load();
}

// Notes the wish first, so that a banner that has yet to be requested appears once it is loaded.
// Other anchors do nothing.
void MobileAdsManager::ShowBannerAds(ScreenAnchor anchor) {
  if (!IsCanRequestAds()) return;
  if (anchor == ScreenAnchor::LowerCenter) {
    IsLowerBanner = true;
    bannerViewDown ? bannerViewDown->Show() : RequestBanner(Edge::Bottom);
  } else if (anchor == ScreenAnchor::UpperCenter) {
    IsUpperBanner = true;
    bannerViewTop ? bannerViewTop->Show() : RequestBanner(Edge::Top);
  }
}

void MobileAdsManager::HideBannerAds() {
  // Clearing the wish also keeps a banner hidden that is still loading.
  if (std::exchange(IsUpperBanner, false) && bannerViewTop) bannerViewTop->Hide();
  if (std::exchange(IsLowerBanner, false) && bannerViewDown) bannerViewDown->Hide();
}

void MobileAdsManager::DestroyBanner() {
  IsUpperBanner = IsLowerBanner = false;
  bannerViewTop = bannerViewDown = nullptr;
}

void MobileAdsManager::RequestInterstitial() {
  if (!MayRequest()) return;
  // Claimed only after MayRequest has agreed, so a request that is turned down does not block
  // later ones.
  if (!ClaimRequest(IsInterstitialLoading, beforeTime)) return Log::Info("Interstitial Is Loading");
  Log::Info("RequestInterstitial");
  const auto closed = [this] {
    Log::Info("HandleInterstitialClosed event received");
    // Has to come before the new request, which would otherwise be refused as still outstanding.
    IsInterstitialLoading = false;
    RequestInterstitial();
    IsInterstitialClosed = true;
  };
  interstitial = FullScreenAdvert::Create(InterstitalId, FullScreenAdvert::Kind::Interstitial);
  interstitial->loaded.Join(this, [] { Log::Info("HandleInterstitialLoaded event received"); });
  interstitial->failed_to_load.Join(this, [this](Text) { IsInterstitialLoading = false; });
  interstitial->closed.Join(this, closed);
  // Scenes wait for the close, and would wait for ever.
  interstitial->failed_to_show.Join(this, [closed](Text) { closed(); });
  interstitial->Load();
}

void MobileAdsManager::ShowInterstitial() {
  interstitial && interstitial->IsLoaded() ? interstitial->Show() : RequestInterstitial();
}

void MobileAdsManager::ShowInterstitialAds(const std::string& nextScene) {
  NextSceneName = nextScene;
  if (IsInterstitialReady()) {
    // Joined before the advert is shown, and left on the first close, so that later interstitials
    // do not load a scene.
    InterstitialClosed.Join(this, [this] {
      InterstitialClosed.Leave(this);
      LoadNextSceneInBackground();
    });
    return interstitial->Show();
  }
  // This one is for next time. For now a video takes its place if one is ready.
  RequestInterstitial();
  IsVideoReady() ? ShowSpecialVideo(nextScene) : LoadNextSceneInBackground();
}

void MobileAdsManager::LoadNextScene() {
  // The name is emptied as it is taken, so a second call does nothing.
  if (!NextSceneName.empty()) Scenes::Load(std::exchange(NextSceneName, {}));
}

void MobileAdsManager::LoadNextSceneInBackground() {
  if (!NextSceneName.empty()) Scenes::LoadInBackground(std::exchange(NextSceneName, {}));
}

void MobileAdsManager::RequestRewardedAd() {
  if (!MayRequest()) return;
  if (!ClaimRequest(IsRewardAdLoading, beforeRewardAdTime)) return Log::Info("RewardedAd Is Loading");
  Log::Info("RequestRewardedAd");
  rewardedAd = FullScreenAdvert::Create(RewardAdId, FullScreenAdvert::Kind::Rewarded);
  rewardedAd->loaded.Join(this, [] { Log::Info("HandleRewardedAdLoaded event received"); });
  rewardedAd->failed_to_load.Join(this, [](Text message) {
    Log::Info("HandleRewardedAdFailedToLoad event received with message: {}", message);
  });
  rewardedAd->opened.Join(this, [] { Log::Info("HandleRewardedAdOpening event received"); });
  rewardedAd->failed_to_show.Join(this, [](Text message) {
    Log::Info("HandleRewardedAdFailedToShow event received with message: {}", message);
  });
  rewardedAd->rewarded.Join(this, [this](int amount, Text type) {
    Log::Info("HandleRewardedAdRewarded event received for {} {}", amount, type);
    // Stays set after the close, so a handler of RewardAdClosed can read it. It is reset when the
    // next advert is shown.
    IsRewardFinished = true;
  });
  rewardedAd->closed.Join(this, [this] {
    Log::Info("HandleRewardedAdClosed event received");
    // As with interstitials, the claim is released before the successor is requested.
    IsRewardAdLoading = false;
    RequestRewardedAd();
    IsRewardAdClosed = true;
  });
  rewardedAd->Load();
}

void MobileAdsManager::ShowRewardedAd() {
  if (!IsRewardedAdReady()) return Log::Info("Rewarded ad is not ready yet");
  IsRewardFinished = false;
  rewardedAd->Show();
}

void MobileAdsManager::InitVideoAds() {
  // The privacy mode is set before the videos start.
  Adverts::SetVideoPrivacy("privacy.mode", "app");
  if (!Adverts::VideosStarted()) Adverts::StartVideos(AdvertSettings::Current().video_game_id, *this);
}

void MobileAdsManager::LoadRewardedAd() {
  Log::Info("LoadRewardedAd");
  Adverts::LoadVideo(RewardedVideoPlacement, *this);
}

void MobileAdsManager::LoadNonRewardedAd() {
  Log::Info("LoadNonRewardedAd");
  Adverts::LoadVideo(VideoPlacement, *this);
}

void MobileAdsManager::ReloadVideoAds(const std::string& placementId) {
  if (placementId == VideoPlacement) {
    // Not ready again until OnVideoAdLoaded reports this placement.
    IsVideoAdsReady = false;
    LoadNonRewardedAd();
  } else if (placementId == RewardedVideoPlacement) {
    IsVideoRewardAdsReady = false;
    LoadRewardedAd();
  }
}

void MobileAdsManager::ShowSpecialVideo(const std::string& nextScene) {
  NextSceneName = nextScene;
  // With a video, the scene is loaded when OnVideoAdShowComplete arrives. Without one, it is
  // loaded at once.
  IsVideoReady() ? ShowNonRewardedVideoAd() : LoadNextScene();
}

void MobileAdsManager::OnInitializationComplete() {
  Log::Info("Init Success");
  LoadRewardedAd();
  LoadNonRewardedAd();
}

void MobileAdsManager::OnInitializationFailed(Text error, Text message) {
  Log::Info("Init Failed: [{0}]: {1}", error, message);
}

void MobileAdsManager::OnVideoAdLoaded(Text placementId) {
  Log::Info("Load Success: {}", placementId);
  // Or-ing keeps what the other placement has reported: a loaded "rewardedVideo" must not mark
  // "video" as missing.
  IsVideoAdsReady |= placementId == VideoPlacement;
  IsVideoRewardAdsReady |= placementId == RewardedVideoPlacement;
}

void MobileAdsManager::OnVideoAdFailedToLoad(Text placementId, Text error, Text message) {
  Log::Info("Load Failed: [{0}:{1}] {2}", error, placementId, message);
}

void MobileAdsManager::OnVideoAdShowFailure(Text placementId, Text error, Text message) {
  Log::Info("A video could not be shown: [{}] {}", error, message);
  NextSceneName.clear();
  ReloadVideoAds(placementId);
}

void MobileAdsManager::OnVideoAdShowStart(Text placementId) { Log::Info("Video started: {}", placementId); }
void MobileAdsManager::OnVideoAdShowClick(Text placementId) { Log::Info("Video tapped: {}", placementId); }

// However the video ended, its placement is loaded again and the player moves on. With no scene
// waiting, as after a video shown for its reward alone, LoadNextScene does nothing.
void MobileAdsManager::OnVideoAdShowComplete(Text placementId, VideoEnding state) {
  Log::Info("Video ended: [{}] {}", EnumName(state), placementId);
  ReloadVideoAds(placementId);
  LoadNextScene();
}

}  // namespace pipkin
