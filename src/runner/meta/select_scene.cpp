/*
 * Runs the chapter chooser: while the clock runs, a frame refreshes the gift signs, follows the
 * first touch and watches for Escape. A release over the scene becomes either a swipe or a tap on
 * an object, and swipes and arrow buttons meet in TurnPage. That changes currentChapter at once
 * and starts a slide of the camera; the lock and the open chapter's objects are updated only when
 * the slide ends. Meanwhile `moving` holds off new swipes and arrow presses. Preferences remember
 * which chapters were bought, and TotalCoins takes the payment.
 */
#include "runner/meta/select_scene.h"

#include "app/shell/player_prefs_key.h"
#include "platform/animation/animator.h"
#include "platform/device/screen.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "platform/scene/scenes.h"
#include "platform/services/preferences.h"
#include "runner/meta/sound_controller.h"
#include "runner/meta/total_coins.h"
#include "runner/play/equations.h"

namespace pipkin::runner {
namespace {

// A drag is a swipe when this many of it would cross the screen.
constexpr float kSwipesPerWidth = 240.0f;
constexpr float kSlidePace = 10.0f;
constexpr int kChapterPriceStep = 10000;
constexpr int kGiftCoins = 50;

std::string ChapterKey(int chapter) { return "Chapter" + std::to_string(chapter); }
// Chapter 1 needs no stored entry; chapter 2 is open once "Chapter2" holds a positive number.
bool IsOpen(int chapter) { return chapter == 1 || Preferences::Int(ChapterKey(chapter)) > 0; }

}  // namespace

void SelectScene::OnFrame() {
  if (Clock::Scale() == 0.0f) return;
  UpdateGift();
  FollowTouch();
  if (Input::Released(Key::Escape)) BackMainScene();
}

void SelectScene::UpdateGift() {
  const bool ready = RewardedAdReady() || RewardedVideoReady();
  // exchange stores the new state and returns the old one, so the objects are touched only when
  // availability changes.
  if (std::exchange(isShowGift, ready) != ready) SetAllShown(GiftVideos, ready);
}

void SelectScene::FollowTouch() {
  if (Input::Touches().empty()) return;
  const Touch& touch = Input::Touches().front();
  // A button that closes its panel leaves the finger over the scene, which must not read as a swipe.
  if (touch.began) beginPoint.reset();
  // Leaving here before beginPoint is set also makes the later release of this touch do nothing.
  if (PlayerPrefsKey::IsPointerOverUI() || moving) return;
  if (touch.began) beginPoint = touch.position;
  if (touch.ended && beginPoint) {
    pressendPoint = touch.position;
    CameraMove();
  }
}

void SelectScene::CameraMove() {
  const float dis = pressendPoint.x - beginPoint->x;
  // On a screen 1200 wide, a drag of more than 5 is a swipe and anything shorter is a tap.
  if (std::abs(dis) * kSwipesPerWidth > static_cast<float>(Screen::Size().x)) {
    // Dragging to the right brings back the previous chapter.
    TurnPage(dis > 0.0f ? -1 : 1);
  } else {
    ClickedObject();
  }
}

void SelectScene::ClickedObject() {
  const auto hit = Physics::CastRay(Sibling<Camera>()->ScreenRay(pressendPoint));
  if (!hit) return;
  if (hit->HitObject().tag == "VideoGift") ShowAdsPanel();
  if (hit->HitObject().tag == "Player") ShowSelectPlayer();
}

void SelectScene::PressArrow(int step) {
  if (moving) return;
  PlayClick();
  HideAllLockInfo();
  TurnPage(step);
}

void SelectScene::TurnPage(int step) {
  const int wanted = currentChapter + step;
  currentChapter = Clamp(wanted, 1, totalChapter);
  // A step past either end was clamped: from chapter 2 of 2, a step of 1 wants 3 and gets 2, so
  // nothing slides.
  if (currentChapter != wanted) return;
  HideAllLockInfo();
  SetShown(LeftBtn, currentChapter > 1);
  SetShown(RightBtn, currentChapter < totalChapter);
  StartRoutine(ChangeCameraPosition(kForward * (betweenDistance * static_cast<float>(step))));
}

Routine SelectScene::ChangeCameraPosition(Vec3 offset) {
  moving = true;
  Hide(idleAnimal);
  const Vec3 position = Owner().Position();
  for (float t = 0.0f; t < 1.0f;) {
    // The rate is 0.05 at the start, not 0, or the slide would never leave its first position. It
    // peaks at 0.55 halfway, and the whole way takes about half a second.
    t += Equations::GlideRate(t) * kSlidePace * Clock::RealFrameTime();
    Owner().SetPosition(Lerp(position, position + offset, t));
    co_await NextFrame();
  }
  moving = false;
  Show(idleAnimal);
  UpdateMapState();
}

void SelectScene::HideAllLockInfo() {
  if (lockPanelAnim->Owner().ActiveInScene()) lockPanelAnim->Fire("Hide");
  SetAllShown(LockInfo, false);
}

void SelectScene::UpdateMapState() {
  const bool open = IsOpen(currentChapter);
  SetShown(LockPanel, !open);
  SetAllShown(HideObj, open);
  // Chapter 2 uses entry 0. Chapter 1 asks for entry -1, but it is always open and so shows no
  // note.
  if (SceneObject* note = EntryAt(LockInfo, currentChapter - 2); note && !open) {
    Show(note);
    lockPanelAnim->Fire("Show");
  }
}

void SelectScene::UnlockChapter(int tag) {
  // A chapter already bought is not charged again.
  if (Preferences::Int(ChapterKey(tag)) != 0) return;
  // Chapter 2 costs 10000 and chapter 3 would cost 20000.
  const int price = (tag - 1) * kChapterPriceStep;
  if (TotalCoins::Static->getCoinCount() < price) return Show(unSufficentCoin);
  TotalCoins::Static->AddCoins(-price);
  Preferences::SetInt(ChapterKey(tag), 1);
}

void SelectScene::GetChapterNumberTouch() {
  // The button stays up while a locked chapter slides in.
  if (!IsOpen(currentChapter)) return;
  HideBanners();
  Scenes::Load(currentChapter == 1   ? kFirstLevelScene
               : currentChapter == 2 ? "Scene_OneWayRoadForest"
                                     : "Scene_OneWayRoad");
}

void SelectScene::BackMainScene() {
  HideBanners();
  Scenes::Load("LoadingSceneBack");
}

void SelectScene::ShowAdsPanel() {
  PlayClick();
  Show(AdsPanel);
}

void SelectScene::ShowAds() {
  Hide(AdsPanel);
  if (RewardedAdReady()) {
    ShowRewardedAd([this] { OnRewardAdClosed(); });
  } else if (RewardedVideoReady()) {
    Adverts::ShowVideo(kRewardedVideo, *this);
  }
}

// The rewarded ad reports here and the video through OnVideoOver; both pay through GiveGift, and
// only for a finished view.
void SelectScene::OnRewardAdClosed() {
  if (MobileAdsManager::Instance->IsRewardFinished) GiveGift();
}

void SelectScene::OnVideoOver(bool earned) {
  if (earned) GiveGift();
}

void SelectScene::GiveGift() {
  Show(RewardCoinsMenu);
  TotalCoins::Static->AddCoins(kGiftCoins);
}

void SelectScene::ShowSelectPlayer() {
  PlayClick();
  HideBanners();
  Show(selectPlayer);
}

void SelectScene::HideSelectPlayer() {
  Close(selectPlayer);
  ShowBottomBanner();
}

void SelectScene::Close(SceneObject* panel) {
  PlayClick();
  Hide(panel);
}

}  // namespace pipkin::runner
