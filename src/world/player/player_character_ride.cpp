/*
 * Keeps a character seated on an animal until it gets off, dies or loses the animal. RideAnimal
 * takes away the character's own movement and collider, OnFrame then copies the animal's seat and
 * heading to the living rider, and StopRide gives back what was taken. Whatever mounting switches
 * off, StopRide has to switch on again, or the character stays frozen after the ride.
 */
#include "world/player/player_character_ride.h"

#include "world/core/physics_tool.h"
#include "world/creatures/animal_ride.h"
#include "world/player/player_controls.h"

namespace pipkin::Thornmere {
namespace {

constexpr float kMountRange = 2.0f;
constexpr float kStepOff = 1.0f;

// A rider who let go in the saddle would be left standing on the animal's head.
void StepOff(SceneObject& rider) {
  // Left, right and back are tried in turn; with all three blocked, the rider is not moved.
  for (const Vec3& side : {-rider.Right(), rider.Right(), -rider.Forward()}) {
    if (!PhysicsTool::RaycastCollision(rider.Position(), side * kStepOff)) return rider.Move(side * kStepOff);
  }
}

}  // namespace

void PlayerCharacterRide::RideAnimal(AnimalRide* animal) {
  if (!animal || !character->IsMovementEnabled()) return;
  is_riding = true;
  riding_animal = animal;
  character->SetDoingAction(true);
  character->DisableMovement();
  character->DisableCollider();
  Owner().SetPosition(animal->GetRideRoot());
  animal->SetRider(*character);
}

void PlayerCharacterRide::RideNearest() {
  RideAnimal(AnimalRide::GetNearest(Owner().Position(), kMountRange));
}

void PlayerCharacterRide::OnFrame() {
  // Stands ahead of the IsLive check, which could otherwise return with a dead rider still in the
  // saddle.
  if (is_riding && character->IsDead()) {
    // The dead do not fall, so the rider is laid on the ground that the animal stands on.
    Owner().SetPosition(character->GetPosition());
    StopRide();
  }
  if (!is_riding || !character->IsLive()) return;
  if (!riding_animal || riding_animal->IsDead()) return StopRide();

  const Vec3 forward = riding_animal->Owner().Forward();
  Owner().SetPose(riding_animal->GetRideRoot(), Facing(forward));
  character->FaceTorward(Owner().Position() + forward);

  const PlayerControls& controls = character->Controls();
  const bool gets_off = controls.IsPressJump() || controls.IsPressAction() || controls.IsPressUICancel();
  if (gets_off && character->IsControlsEnabled()) StopRide();
}

void PlayerCharacterRide::StopRide() {
  if (!is_riding) return;
  // is_riding is kept apart from the pointer, so a ride whose animal is null still ends, only
  // without the step to the side.
  if (riding_animal) {
    riding_animal->StopRide();
    StepOff(Owner());
  }
  is_riding = false;
  riding_animal = nullptr;
  character->SetDoingAction(false);
  character->EnableMovement();
  character->EnableCollider();
}

}  // namespace pipkin::Thornmere
