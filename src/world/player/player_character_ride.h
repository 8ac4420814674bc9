#pragma once

#include "world/player/player_character.h"

namespace pipkin::Thornmere {

class AnimalRide;

// Seats the character on an animal, which takes over the steering.
class PlayerCharacterRide : public PlayerCompanion {
 public:
  void RideAnimal(AnimalRide* animal);
  void RideNearest();
  void StopRide();

  bool IsRiding() const { return is_riding; }
  AnimalRide* GetAnimal() const { return riding_animal; }

  void OnFrame() override;

 private:
  bool is_riding = false;
  Ref<AnimalRide> riding_animal;
};

}  // namespace pipkin::Thornmere
