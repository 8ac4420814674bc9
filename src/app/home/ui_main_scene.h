#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene_object.h"

namespace pipkin {

class CameraMixer;
class CharacterMoveController;
class Collider;
class MeshRenderer;
class PlayerAniController;
class SkinnedRenderer;
class UIMixer;
class UINewFriends;
class VirtualCamera;

enum class PlayerState { Talking = 0, Walking = 1 };

// Switches the home scene between talking, walking and browsing the other animals, and leads out of it. Each
// switch begins a fade and is finished by its delayed half while the screen is black. The scene is authored
// as it is when talking.
class UIMainScene : public Component {
 public:
  Ref<VirtualCamera> CameraSet1;  // For talking and browsing: the mixing camera's first.
  Ref<VirtualCamera> CameraSet2;  // For walking: its second.
  Ref<SceneObject> TalkingPanel;
  Ref<SceneObject> MovePanel;
  Ref<SceneObject> MoveControls;  // The stick and its buttons.
  Ref<SceneObject> RatePanel;
  Ref<SceneObject> MorePanel;
  Ref<UIMixer> MixSet;
  SERIALISED(CameraSet1, CameraSet2, TalkingPanel, MovePanel, MoveControls, RatePanel, MorePanel, MixSet);

  // Browsing leaves it as it was, to return to.
  PlayerState CurrentState = PlayerState::Talking;

  // Makes this the animal that the modes and the voices act on.
  void SetAnimal(SceneObject& animal);
  void ResetPlayerStartPos();

  void GoWalkState();
  void GoTalkingState();
  void ShowMore();
  void CloseMorePanel();
  // Of the colliders that taps look for.
  void SetColliderState(bool enabled);
  void SetRenderState(bool enabled);

  // The scene stands still while it is open.
  void ShowRatePanel();
  void CloseRatePanel();
  void Rate();

  void SmallGames();
  void RunnerGames();
  void ChangeScene(std::string sceneName);

 private:
  void OnCreate() override;
  void OnStart() override;

  void DelayWalkState();
  void DelayTalkingState();
  void DelayShowMore();
  void SetView(PlayerState view);
  void SetSteering(bool steering);
  void SetAttentive(bool attentive);

  Ref<CharacterMoveController> PlayerMove;
  Ref<PlayerAniController> PlayerControl;
  Ref<SkinnedRenderer> PlayerSkin;
  std::vector<Ref<MeshRenderer>> PlayerRends;
  std::vector<Ref<Collider>> PlayerColliders;
  Ref<CameraMixer> vcam;
  Ref<UINewFriends> FriendsSet;
};

}  // namespace pipkin
