/*
 * Seats an animal on the trolley by making it a child of the trolley, and later gives it back to
 * its former parent. Entering the trigger picks the rider and shows the button; the buttons then
 * call GetOn and GetOff, which share SetRiding to swap the controls and suspend the animal's own
 * movement.
 */
#include "app/home/mining_trolley.h"

#include "app/home/walking.h"
#include "platform/base/log.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/showing.h"
#include "platform/ui/controls.h"

namespace pipkin {
namespace {

constexpr Vec3 kSeat{0.0f, 1.5f, 0.0f};
constexpr float kSeatYaw = 90.0f;

UiButton* ButtonOn(const SceneObject* object) { return object ? object->Find<UiButton>() : nullptr; }

}  // namespace

void MiningTrolley::OnStart() {
  if (UiButton* button = ButtonOn(GetOnButton)) button->clicked.Join(this, &MiningTrolley::GetOn);
  if (UiButton* button = ButtonOn(GetOffButton)) button->clicked.Join(this, &MiningTrolley::GetOff);
}

void MiningTrolley::OnTriggerEnter(Collider& other) {
  if (IsOn || other.Owner().tag != "Player") return;
  Log::Info("IsClosed");
  Show(GetOnButton);
  // An earlier animal keeps its claim while it is active in the scene; one that was switched off
  // is replaced.
  if (!HasRider()) PlayerTrans = &other.Owner();
}

void MiningTrolley::OnTriggerExit(Collider& other) {
  if (IsOn || other.Owner().tag != "Player") return;
  Log::Info("IsClosed == false");
  Hide(GetOnButton);
}

void MiningTrolley::GetOn() {
  if (IsOn) return;
  // The animal that was offered the ride may have been swapped for another since.
  if (!HasRider()) return Hide(GetOnButton);
  // Physics and walking are switched off first, so that neither moves the animal once it is placed
  // on the seat.
  SetRiding(true);
  PlayerParent = PlayerTrans->Parent();
  PlayerTrans->SetParent(&Owner());
  PlayerTrans->SetLocalRotation(TurnAbout(kUp, kSeatYaw));
  PlayerTrans->SetLocalPosition(kSeat);
}

void MiningTrolley::GetOff() {
  if (!IsOn) return;
  // The controls come back even if the rider no longer exists, which is why the check follows.
  SetRiding(false);
  if (!PlayerTrans) return;
  PlayerTrans->SetParent(PlayerParent);
  // Only the heading is kept: a rider tilted by 20 degrees and facing 130 stands upright, still at
  // 130.
  PlayerTrans->SetLocalRotation(TurnAbout(kUp, ToEuler(PlayerTrans->Rotation()).y));
}

void MiningTrolley::SetRiding(bool riding) {
  IsOn = riding;
  SetShown(GetOffButton, riding);
  // GetOnButton returns after a ride because the trigger ignores the animal while IsOn is set.
  for (SceneObject* control : {GetOnButton, MoveButton, JumpButton, BackButton}) SetShown(control, !riding);
  if (!PlayerTrans) return;
  if (Body* body = PlayerTrans->Find<Body>()) body->kinematic = riding;
  if (auto* walker = PlayerTrans->Find<CharacterMoveController>()) walker->SetEnabled(!riding);
}

}  // namespace pipkin
