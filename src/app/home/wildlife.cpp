/*
 * Runs a small wild animal as a state machine that OnFrame advances by one test a frame. Idling
 * ends on a timer, a move ends on arrival, and a flinch ends with its animation. Being out of view
 * ends with the whole object switched off. The Enter methods make the changes of state, and those
 * that stop the animal share Halt. VisibleControl works from outside, since a switched-off animal
 * has no frames in which to wake itself.
 */
#include "app/home/wildlife.h"

#include "app/home/audio_manager.h"
#include "app/home/walking.h"
#include "platform/animation/animator.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/clock.h"
#include "platform/scene/scenes.h"

namespace pipkin {
namespace {

// The probe starts 10 above the patch's middle and reaches 40 below it.
constexpr float kProbeHeight = 10.0f;
constexpr float kProbeLength = 50.0f;
constexpr float kWalkingShare = 0.5f;
// Values of the animator's "MoveSpeed".
constexpr float kWalkingGait = 0.2f;
constexpr float kRunningGait = 1.0f;

// Tries one random point in a rectangle centred on the middle: a width of 20 gives x from -10 to
// 10. The ray sees only the "Default" layer and judges the first thing it hits, so an object there
// that covers the ground refuses the spot. The caller gets nothing then, and no second try is made
// here.
std::optional<Vec3> PickLand(const Vec3& middle, float width, float depth) {
  const float x = Random().Float(-width / 2.0f, width / 2.0f);
  const float z = Random().Float(-depth / 2.0f, depth / 2.0f);
  const auto hit = Physics::CastRay({middle + Vec3(x, kProbeHeight, z), kDown}, kProbeLength,
                                    {.layers = LayerMask::Only(LayerNamed("Default"))});
  return hit && hit->HitObject().tag == "Land" ? std::optional(hit->point) : std::nullopt;
}

}  // namespace

// Coming back must leave the Invisible state. InvisibleTime is still past its limit, so the next
// frame would switch the object off again.
void AnimalsAI::OnEnable() {
  if (Agent) EnterIdle();
  if (IsRandomSkin && MeshRender && !SkinList.empty()) MeshRender->SetMaterial(Random().Pick(SkinList));
}

void AnimalsAI::OnStart() {
  CurrentState = AIState::Idle;
  Agent = Sibling<NavAgent>();
  Aniset = Sibling<Animator>();
  MeshRender = Owner().FindInChildren<SkinnedRenderer>();
}

void AnimalsAI::OnFrame() {
  switch (CurrentState) {
    case AIState::Idle:
      IdleTime += Clock::FrameTime();
      if (IdleTime >= MaxIdleTime) EnterMove();
      break;
    case AIState::Move:
      // A missing agent counts as arrival, so the animal can't stay stuck in this state.
      if (!Agent || Agent->RemainingDistance() <= Agent->stopping_distance) EnterIdle();
      break;
    case AIState::Hit:
      if (!Flinching()) EnterIdle();
      break;
    case AIState::Invisible:
      InvisibleTime += Clock::FrameTime();
      if (InvisibleTime >= MaxInvisibleTime) Owner().SetActive(false);
      break;
    case AIState::Death:
      break;
  }
}

// A bump comes before the animator's turn, so the flinch counts from when it is asked for.
bool AnimalsAI::Flinching() const {
  // Asked for, blending in, or playing: leaving out one of these would let OnFrame idle the animal
  // in the middle of its flinch.
  return Aniset &&
         (Aniset->Pending("Hit") || Aniset->NextState().Is("Get_Hit") || Aniset->State().Is("Get_Hit"));
}

void AnimalsAI::OnContactBegin(const Contact& contact) {
  if (CurrentState == AIState::Death || contact.other.Owner().tag != "Player") return;
  // The player may have changed animals since the last bump.
  if (!PlaerMove || !PlaerMove->InPlay()) PlaerMove = Scenes::Find<CharacterMoveController>();
  // Only a player who is walking under this controller startles the animal; a disabled one is
  // ignored.
  if (PlaerMove && PlaerMove->Enabled()) EnterHit();
}

void AnimalsAI::EnterIdle() {
  Halt(AIState::Idle);
  IdleTime = 0.0f;
  if (Aniset) Aniset->Fire("Idle");
}

void AnimalsAI::EnterMove() {
  const std::optional<Vec3> spot = Parent ? PickLand(Parent->Position(), MoveAreaX, MoveAreaZ) : std::nullopt;
  // Idling restarts the timer, so a refused spot costs another full MaxIdleTime before the next
  // try.
  if (!spot || !Agent || !Agent->OnMesh()) return EnterIdle();
  const bool runs = Random().Int(0, 2) == 1;
  // Halt left this set, and the new destination needs it cleared.
  Agent->halted = false;
  Agent->speed = runs ? MoveSpeed : MoveSpeed * kWalkingShare;
  Agent->SetDestination(*spot);
  if (Aniset) Aniset->SetNumber("MoveSpeed", runs ? kRunningGait : kWalkingGait);
  CurrentState = AIState::Move;
}

void AnimalsAI::EnterHit() {
  Halt(AIState::Hit);
  if (Aniset) {
    // An "Idle" still waiting to be taken up would compete with the flinch.
    Aniset->Withdraw("Idle");
    Aniset->Fire("Hit");
  }
  if (AudioManager::Instance) AudioManager::Instance->PlaySound(HitClip);
}

void AnimalsAI::EnterInvisible() {
  Halt(AIState::Invisible);
  InvisibleTime = 0.0f;
}

void AnimalsAI::EnterDeath() {
  if (Aniset) Aniset->Fire("Death");
  DeathTime = 0.0f;
}

// Does not touch the timers, so each caller resets the one its state counts on.
void AnimalsAI::Halt(AIState state) {
  if (Agent) Agent->halted = true;
  if (Aniset) Aniset->SetNumber("MoveSpeed", 0.0f);
  CurrentState = state;
}

void VisibleControl::OnViewEnter() {
  if (AISet) AISet->Owner().SetActive(true);
}

void VisibleControl::OnViewExit() {
  if (AISet && AISet->Owner().Active()) AISet->EnterInvisible();
}

}  // namespace pipkin
