/*
 * Passes advert requests on to the ads manager and reports the end of each video through
 * OnVideoOver. Failure and completion both ask for a reload before that report.
 */
#include "runner/meta/advert_viewer.h"

#include "platform/base/log.h"
#include "platform/scene/enum_names.h"

namespace pipkin::runner {
namespace {

// May be null, and then banners do nothing and no advert is ready.
MobileAdsManager* Manager() { return MobileAdsManager::Instance; }

}  // namespace

void ShowBottomBanner() {
  if (Manager()) Manager()->ShowBannerAds(ScreenAnchor::LowerCenter);
}

void HideBanners() {
  if (Manager()) Manager()->HideBannerAds();
}

bool AdvertViewer::RewardedAdReady() { return Manager() && Manager()->IsRewardedAdReady(); }
bool AdvertViewer::RewardedVideoReady() { return Manager() && Manager()->IsRewardedVideoReady(); }

void AdvertViewer::ShowRewardedAd(std::function<void()> closed) {
  // Drops an earlier subscription first, so that only the latest `closed` runs. A manager must
  // exist here, as it does whenever RewardedAdReady returns true.
  Manager()->RewardAdClosed.Leave(this);
  Manager()->RewardAdClosed.Join(this, [this, closed] {
    Manager()->RewardAdClosed.Leave(this);
    closed();
  });
  Manager()->ShowRewardedAd();
}

void AdvertViewer::OnVideoAdShowStart(Text placementId) { Log::Info("OnVideoAdShowStart: {}", placementId); }
void AdvertViewer::OnVideoAdShowClick(Text placementId) { Log::Info("OnVideoAdShowClick: {}", placementId); }

void AdvertViewer::OnVideoAdShowFailure(Text placementId, Text error, Text message) {
  Log::Info("OnVideoAdShowFailure: {}: {} {}", placementId, error, message);
  if (Manager()) Manager()->ReloadVideoAds(placementId);
  // A video that could not be shown reports the same true as a completed one; any other ending
  // reports false.
  OnVideoOver(true);
}

void AdvertViewer::OnVideoAdShowComplete(Text placementId, VideoEnding showCompletionState) {
  if (Manager()) Manager()->ReloadVideoAds(placementId);
  Log::Info("OnVideoAdShowComplete: {}: {}", placementId, EnumName(showCompletionState));
  OnVideoOver(showCompletionState == VideoEnding::Completed);
}

}  // namespace pipkin::runner
