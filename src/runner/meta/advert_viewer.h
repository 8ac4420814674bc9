#pragma once

#include "app/ads/mobile_ads_manager.h"

namespace pipkin::runner {

// Both do nothing in a game without an advert manager.
void ShowBottomBanner();
void HideBanners();

// A screen that shows adverts for a reward. It keeps the placements loaded; what an outcome earns is up to
// each screen.
class AdvertViewer : public Component, public VideoAdvertListener {
 public:
  void OnVideoAdShowStart(Text placementId) final;
  void OnVideoAdShowClick(Text placementId) final;
  void OnVideoAdShowFailure(Text placementId, Text error, Text message) final;
  void OnVideoAdShowComplete(Text placementId, VideoEnding showCompletionState) final;

 protected:
  static constexpr char kVideo[] = "video";
  static constexpr char kRewardedVideo[] = "rewardedVideo";

  static bool RewardedAdReady();
  static bool RewardedVideoReady();

  // `closed` is called once, however often this was asked for meanwhile.
  void ShowRewardedAd(std::function<void()> closed);
  // A video that could not be shown is not the player's fault, and counts as `earned`.
  virtual void OnVideoOver(bool earned) = 0;
};

}  // namespace pipkin::runner
