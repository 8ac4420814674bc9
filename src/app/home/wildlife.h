#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace pipkin {

class Animator;
class CharacterMoveController;
class Material;
class NavAgent;
class SkinnedRenderer;
class SoundClip;

enum class AIState { Idle = 0, Move = 1, Hit = 2, Invisible = 3, Death = 4 };

// A small wild animal that potters about its patch of the garden and starts when the player bumps into it.
class AnimalsAI : public Component {
 public:
  // The middle of its patch, and the patch's size.
  Ref<SceneObject> Parent;
  float MoveAreaX = 0.0f;
  float MoveAreaZ = 0.0f;
  float MoveSpeed = 5.0f;  // Running; it walks at half of this.
  // It may come back in another of these coats, and so pass for another animal.
  std::vector<Ref<Material>> SkinList;
  bool IsRandomSkin = false;
  Ref<SoundClip> HitClip;
  float MaxIdleTime = 8.0f;
  float MaxInvisibleTime = 5.0f;
  // Found at its start. Given beforehand, they count from its first appearance.
  Ref<NavAgent> Agent;
  Ref<SkinnedRenderer> MeshRender;
  SERIALISED(Parent, MoveAreaX, MoveAreaZ, MoveSpeed, SkinList, IsRandomSkin, HitClip, MaxIdleTime,
             MaxInvisibleTime, Agent, MeshRender);

  AIState CurrentState = AIState::Idle;
  float DeathTime = 0.0f;

  void EnterIdle();
  // Idles again when the spot it picks is not open ground.
  void EnterMove();
  void EnterHit();
  // Stands still, and switches its object off after MaxInvisibleTime.
  void EnterInvisible();
  // Only the animation.
  void EnterDeath();

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnContactBegin(const Contact& contact) override;

  void Halt(AIState state);
  bool Flinching() const;

  Ref<Animator> Aniset;
  Ref<CharacterMoveController> PlaerMove;
  float IdleTime = 0.0f;
  float InvisibleTime = 0.0f;
};

// Parks an animal while its patch is out of sight. It sits on a renderer that spans the patch and is not
// below the animal.
class VisibleControl : public Component {
 public:
  Ref<AnimalsAI> AISet;
  SERIALISED(AISet);

 private:
  void OnViewEnter() override;
  void OnViewExit() override;
};

}  // namespace pipkin
