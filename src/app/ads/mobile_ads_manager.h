#pragma once

#include <memory>
#include <string>

#include "platform/scene/event.h"
#include "platform/scene/scene_object.h"
#include "platform/services/adverts.h"

namespace pipkin {

// A place on the screen. Banners go only to the upper and the lower centre.
enum class ScreenAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// Keeps one advert of each kind loaded, for the whole run. A game started in a later scene has none, so
// `Instance` may be absent.
class MobileAdsManager : public Component, public VideoAdvertListener {
 public:
  using EventHandler = Event<>;

  static inline Ref<MobileAdsManager> Instance;

  std::string BannerId = AdvertSettings::Current().banner_id;
  std::string InterstitalId = AdvertSettings::Current().interstitial_id;
  std::string RewardAdId = AdvertSettings::Current().rewarded_id;
  std::string VideoPlacement = "video";
  std::string RewardedVideoPlacement = "rewardedVideo";
  SERIALISED(BannerId, InterstitalId, RewardAdId, VideoPlacement, RewardedVideoPlacement);

  // In the first frame after the advert has closed. An interstitial that could not be shown counts as closed.
  EventHandler InterstitialClosed;
  EventHandler RewardAdClosed;
  // The last rewarded advert was watched to its end.
  bool IsRewardFinished = false;

  // False on the few dates that are kept free of adverts; nothing is ready then either.
  static bool IsCanRequestAds();
  bool IsInterstitialReady() const { return IsCanRequestAds() && interstitial && interstitial->IsLoaded(); }
  bool IsRewardedAdReady() const { return IsCanRequestAds() && rewardedAd && rewardedAd->IsLoaded(); }
  bool IsVideoReady() const { return IsCanRequestAds() && IsVideoAdsReady; }
  bool IsRewardedVideoReady() const { return IsCanRequestAds() && IsVideoRewardAdsReady; }

  void ShowBannerAds(ScreenAnchor anchor);
  // They stay loaded.
  void HideBannerAds();
  void DestroyBanner();

  // Requests one instead when none is loaded.
  void ShowInterstitial();
  // Shows an interstitial, or else a video, and then loads the scene; with neither, loads it straight away.
  void ShowInterstitialAds(const std::string& nextScene);
  void DestroyInterstitial() { interstitial = nullptr; }

  void ShowRewardedAd();

  void ShowSpecialVideo(const std::string& nextScene);
  void ShowNonRewardedVideoAd() { Adverts::ShowVideo(VideoPlacement, *this); }
  void ShowRewardedVideoAd() { Adverts::ShowVideo(RewardedVideoPlacement, *this); }
  // For whoever has shown a placement with a listener of their own.
  void ReloadVideoAds(const std::string& placementId);

  // The game has no place for native adverts.
  void RequestNativeAd() {}

 private:
  void OnCreate() override;
  void OnFrame() override;

  void OnInitializationComplete() override;
  void OnInitializationFailed(Text error, Text message) override;
  void OnVideoAdLoaded(Text placementId) override;
  void OnVideoAdFailedToLoad(Text placementId, Text error, Text message) override;
  void OnVideoAdShowFailure(Text placementId, Text error, Text message) override;
  void OnVideoAdShowStart(Text placementId) override;
  void OnVideoAdShowClick(Text placementId) override;
  void OnVideoAdShowComplete(Text placementId, VideoEnding state) override;

  void InitVideoAds();
  void LoadRewardedAd();
  void LoadNonRewardedAd();
  void RequestBanner(BannerAdvert::Edge edge);
  void RequestInterstitial();
  void RequestRewardedAd();
  bool MayRequest() const { return IsCanRequestAds() && AdsInitComplete; }
  void LoadNextScene();
  void LoadNextSceneInBackground();

  std::shared_ptr<BannerAdvert> bannerViewTop;
  std::shared_ptr<BannerAdvert> bannerViewDown;
  bool IsUpperBanner = false;
  bool IsLowerBanner = false;

  // A request is outstanding from when it is made until its advert closes.
  std::shared_ptr<FullScreenAdvert> interstitial;
  float beforeTime = 0.0f;
  bool IsInterstitialLoading = false;
  bool IsInterstitialClosed = false;

  std::shared_ptr<FullScreenAdvert> rewardedAd;
  float beforeRewardAdTime = 0.0f;
  bool IsRewardAdLoading = false;
  bool IsRewardAdClosed = false;

  bool AdsInitComplete = false;
  bool IsVideoAdsReady = false;
  bool IsVideoRewardAdsReady = false;

  // Where to go after the advert that is showing. Used once, or a later video would send the player there
  // too.
  std::string NextSceneName;
};

}  // namespace pipkin
