#pragma once

#include "runner/meta/advert_viewer.h"
#include "runner/meta/game_data.h"

namespace pipkin {
class Animator;
}

namespace pipkin::runner {

// The chapter screen. It sits on the camera, which slides along a row of dioramas that runs toward +z.
class SelectScene : public AdvertViewer {
 public:
  int currentChapter = 1;
  int totalChapter = 2;
  float betweenDistance = 0.0f;
  Ref<SceneObject> idleAnimal;
  Ref<SceneObject> LeftBtn, RightBtn;
  Ref<SceneObject> LockPanel;
  // The price notes, from chapter 2 on.
  Objects LockInfo;
  // Shown only for a chapter that is open.
  Objects HideObj;
  Ref<Animator> lockPanelAnim;
  // Shown while there is an advert to watch.
  Objects GiftVideos;
  Ref<SceneObject> AdsPanel, RewardCoinsMenu, unSufficentCoin, selectPlayer;
  SERIALISED(currentChapter, totalChapter, betweenDistance, idleAnimal, LeftBtn, RightBtn, LockPanel,
             LockInfo, HideObj, lockPanelAnim, GiftVideos, AdsPanel, RewardCoinsMenu, unSufficentCoin,
             selectPlayer);

  void NextScene() { PressArrow(1); }
  void PreviousScene() { PressArrow(-1); }
  // Plays the chapter in view, if it is open.
  void GetChapterNumberTouch();
  // The lock stays up until UpdateMapState.
  void UnlockChapter(int tag);
  void UpdateMapState();
  void BackMainScene();

  void ShowAdsPanel();
  void HideAdsPanel() { Close(AdsPanel); }
  void ShowAds();
  void CloseRewardCoinsPanel() { Close(RewardCoinsMenu); }
  void CloseUnSufficentCoin() { Close(unSufficentCoin); }
  void ShowSelectPlayer();
  void HideSelectPlayer();

 private:
  void OnStart() override { ShowBottomBanner(); }
  void OnFrame() override;
  void OnVideoOver(bool earned) override;
  void OnRewardAdClosed();

  void UpdateGift();
  void FollowTouch();
  void CameraMove();
  void ClickedObject();
  void PressArrow(int step);
  void TurnPage(int step);
  Routine ChangeCameraPosition(Vec3 offset);
  void HideAllLockInfo();
  void GiveGift();
  static void Close(SceneObject* panel);

  bool moving = false;
  bool isShowGift = false;
  // Absent unless the touch began on the scene.
  std::optional<Vec2> beginPoint;
  Vec2 pressendPoint{0.0f};
};

}  // namespace pipkin::runner
