/*
 * Moves the home scene between its modes by changing panels, cameras, input, sound and banners
 * together. A public call starts the fade and hides the old panel, then schedules a delayed half
 * that sets up the new mode. The helpers act on the animal's components gathered by SetAnimal, so
 * that must run again whenever the animal is replaced. The ways out to other scenes first record
 * the current scene's name.
 */
#include "app/home/ui_main_scene.h"

#include "app/ads/mobile_ads_manager.h"
#include "app/home/audio_manager.h"
#include "app/home/friends.h"
#include "app/home/walking.h"
#include "app/shell/fade_in.h"
#include "app/shell/player_prefs_key.h"
#include "app/talking/player_ani_controller.h"
#include "app/talking/repeat_state_machine.h"
#include "app/talking/ui_mixer.h"
#include "platform/device/screen.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/virtual_camera.h"
#include "platform/scene/clock.h"
#include "platform/scene/scenes.h"
#include "platform/scene/showing.h"
#include "platform/services/product.h"
#include "platform/services/sharing.h"

namespace pipkin {
namespace {

// The fade and the delayed calls share this value, which keeps the changes of camera and controls
// hidden behind black. Changing one without the other would let them be seen.
constexpr float kSwitchSeconds = 0.5f;  // To black, and as long again back.
constexpr float kLeavingSeconds = 1.5f;
constexpr float kFullWeight = 20.0f;

void Blink() {
  if (FadeIn::Instance) FadeIn::Instance->StartFadeIn(kSwitchSeconds, true);
}

void ShowBanner(ScreenAnchor anchor) {
  if (MobileAdsManager::Instance) MobileAdsManager::Instance->ShowBannerAds(anchor);
}

void HideBanners() {
  if (MobileAdsManager::Instance) MobileAdsManager::Instance->HideBannerAds();
}

// Must run while this scene is still the active one, or the wrong name would be recorded.
void PrepareToLeave() {
  HideBanners();
  *PlayerPrefsKey::BeforeScene = Scenes::ActiveName();
}

// The talking camera stands in front of the animal, where a walk may have left a hedge or a tree.
void FaceOpenGround(SceneObject& animal, float reach) {
  constexpr int kHeadings = 8;
  constexpr float kSightHeight = 0.6f;
  constexpr float kSightRadius = 0.25f;
  // Each blocked heading turns the animal by 45 degrees. If all eight are blocked, the turns add
  // up to 360 and it faces as it did at first.
  for (int tried = 0; tried < kHeadings; ++tried) {
    const Ray sight{animal.Position() + kUp * kSightHeight, animal.Forward()};
    if (!Physics::CastSphere(sight, kSightRadius, reach, {.triggers = Triggers::Ignore})) return;
    animal.Turn(TurnAbout(kUp, 360.0f / kHeadings));
  }
}

template <class T>
std::vector<Ref<T>> AllOn(const SceneObject& animal) {
  // Inactive children are included, since a part that is hidden now may be shown later.
  const std::vector<T*> found = animal.FindAllInChildren<T>(Search::AlsoInactive);
  return {found.begin(), found.end()};
}

}  // namespace

// A window, unlike a phone, may have changed its size since launch.
void UIMainScene::OnCreate() { *PlayerPrefsKey::SafeArea = Screen::SafeArea(); }

void UIMainScene::OnStart() {
  vcam = Scenes::Find<CameraMixer>();
  FriendsSet = Sibling<UINewFriends>();
  if (auto* walker = Scenes::Find<CharacterMoveController>()) SetAnimal(walker->Owner());
  ShowBanner(ScreenAnchor::LowerCenter);
}

void UIMainScene::SetAnimal(SceneObject& animal) {
  PlayerMove = animal.Find<CharacterMoveController>();
  PlayerControl = animal.Find<PlayerAniController>();
  PlayerSkin = animal.FindInChildren<SkinnedRenderer>();
  PlayerRends = AllOn<MeshRenderer>(animal);
  // One that is off now, such as a spare of the fur's, must not come on when the animal is shown again.
  std::erase_if(PlayerRends, [](const MeshRenderer* renderer) { return !renderer->Enabled(); });
  // Every collider is gathered here, and SetColliderState picks out those on the touch layer.
  PlayerColliders = AllOn<Collider>(animal);
  if (MixSet) MixSet->Init();
}

void UIMainScene::ResetPlayerStartPos() {
  if (PlayerControl) PlayerControl->ResetPlayerStartPos();
}

void UIMainScene::GoWalkState() {
  Blink();
  HideBanners();
  Hide(TalkingPanel);
  // The visitors are put out at the start of the fade, not in the delayed half.
  if (FriendsSet) FriendsSet->ShowFriends();
  CallLater("DelayWalkState", kSwitchSeconds, [this] { DelayWalkState(); });
}

void UIMainScene::DelayWalkState() {
  CurrentState = PlayerState::Walking;
  // CurrentState is changed only in the delayed halves of walking and talking, so it still names
  // the old mode during the fade.
  SetView(CurrentState);
  // Taps are not looked for on a walking animal. Its colliders on other layers stay on, so it
  // still meets the ground.
  SetColliderState(false);
  SetSteering(true);
  SetAttentive(false);
  Show(MovePanel);
  if (AudioManager::Instance) AudioManager::Instance->UnMuteAllAudio();
  // Set anew on each switch, because SetAnimal may have changed the animal since the last walk.
  if (CameraSet2 && PlayerMove) CameraSet2->follow = CameraSet2->look_at = &PlayerMove->Owner();
  ShowBanner(ScreenAnchor::UpperCenter);
}

void UIMainScene::GoTalkingState() {
  Blink();
  HideBanners();
  Hide(MovePanel);
  if (FriendsSet) FriendsSet->HideFriends();
  if (AudioManager::Instance) AudioManager::Instance->MuteAllAudio();
  CallLater("DelayTalkingState", kSwitchSeconds, [this] { DelayTalkingState(); });
}

void UIMainScene::DelayTalkingState() {
  CurrentState = PlayerState::Talking;
  SetView(CurrentState);
  // Steering goes off before the animal is made attentive, because disabling the walker brings its
  // animation to rest.
  SetSteering(false);
  SetAttentive(true);
  SetColliderState(true);
  Show(TalkingPanel);
  if (CameraSet1 && PlayerMove) {
    // The offset's z is the distance to the camera, so just the stretch between it and the animal
    // is searched for obstacles.
    FaceOpenGround(PlayerMove->Owner(), CameraSet1->follow_offset.z);
    CameraSet1->follow = PlayerMove->Owner().Child("FollowTarget");
    CameraSet1->look_at = &PlayerMove->Owner();
  }
  ShowBanner(ScreenAnchor::LowerCenter);
}

void UIMainScene::ShowMore() {
  Blink();
  Hide(MovePanel);
  Hide(TalkingPanel);
  SetSteering(false);
  SetAttentive(false);
  CallLater("DelayShowMore", kSwitchSeconds, [this] { DelayShowMore(); });
}

void UIMainScene::DelayShowMore() {
  // Browsing uses the talking camera but leaves CurrentState alone, which lets CloseMorePanel tell
  // where to return.
  SetView(PlayerState::Talking);
  Show(MorePanel);
  // The player's animal is only made invisible, not deactivated, so its components and its place
  // are kept.
  SetRenderState(false);
  if (AudioManager::Instance) AudioManager::Instance->UnMuteAllAudio();
}

void UIMainScene::CloseMorePanel() {
  Hide(MorePanel);
  SetRenderState(true);
  // Going back runs the full switch again, including its fade, which also restores the panel, the
  // sound and the steering that ShowMore changed. Returning to a walk brings out two more
  // visitors.
  CurrentState == PlayerState::Walking ? GoWalkState() : GoTalkingState();
}

void UIMainScene::SetView(PlayerState view) {
  if (!vcam) return;
  // One slot has the full weight and the other none, so the views are never mixed by these
  // settings.
  vcam->SetWeight(0, view == PlayerState::Talking ? kFullWeight : 0.0f);
  vcam->SetWeight(1, view == PlayerState::Walking ? kFullWeight : 0.0f);
}

void UIMainScene::SetSteering(bool steering) {
  if (PlayerMove) PlayerMove->SetEnabled(steering);
  SetShown(MoveControls, steering);
}

// An attentive animal answers speech and touches.
void UIMainScene::SetAttentive(bool attentive) {
  if (!PlayerControl) return;
  // The flag is the opposite of attentive, and it is set even when the animal has no repeat loop
  // to start or stop.
  PlayerControl->isMove = !attentive;
  if (RepeatStateMachine* loop = PlayerControl->repeatSet)
    loop->SetCurrentState(attentive ? RepeatStates::Restart : RepeatStates::Stop);
}

void UIMainScene::SetColliderState(bool enabled) {
  for (Collider* collider : PlayerColliders) {
    if (collider && collider->Owner().Layer() == PlayerAniController::TouchLayer())
      collider->SetEnabled(enabled);
  }
}

void UIMainScene::SetRenderState(bool enabled) {
  if (PlayerSkin) PlayerSkin->SetEnabled(enabled);
  for (MeshRenderer* renderer : PlayerRends) {
    // Renderers on the touch layer are left as they are in both directions, so hiding and showing
    // the animal cannot switch them.
    if (renderer && renderer->Owner().Layer() != PlayerAniController::TouchLayer())
      renderer->SetEnabled(enabled);
  }
}

void UIMainScene::ShowRatePanel() {
  Clock::SetScale(0.0f);
  Show(RatePanel);
}

void UIMainScene::CloseRatePanel() {
  Clock::SetScale(1.0f);
  Hide(RatePanel);
}

void UIMainScene::Rate() {
  // Closing first sets the clock going again before the player is sent to the store.
  CloseRatePanel();
  Sharing::OpenLink(Product::Current().StoreLink());
}

void UIMainScene::SmallGames() {
  PrepareToLeave();
  Scenes::Load("PuzzleMenu");
}

void UIMainScene::RunnerGames() {
  PrepareToLeave();
  Scenes::Load("SelectScene");
}

void UIMainScene::ChangeScene(std::string sceneName) {
  // A load that cannot start leaves everything as it was: the banner stays and no scene name is
  // recorded.
  if (!Scenes::LoadInBackground(sceneName)) return;
  PrepareToLeave();
  if (FadeIn::Instance) FadeIn::Instance->StartFadeIn(kLeavingSeconds, false);
}

}  // namespace pipkin
