/*
 * Ties the creature component types to fixed names, one Register call for each. The strings are
 * independent of the C++ names, so renaming a class leaves its registered name unchanged.
 */
#include "world/creatures/classes.h"

#include "platform/animation/animator.h"
#include "platform/audio/sound_clip.h"
#include "platform/scene/registration.h"
#include "world/creatures/animal_ride.h"
#include "world/creatures/animal_wild.h"
#include "world/creatures/bird.h"
#include "world/creatures/character.h"
#include "world/creatures/lure.h"
#include "world/creatures/pet.h"

namespace pipkin::Thornmere {

void RegisterCreatureClasses() {
  Register<Character>("Character");
  Register<AnimalWild>("AnimalWild");
  Register<Animal>("Animal");
  Register<AnimalAnim>("AnimalAnim");
  Register<Bird>("Bird");
  Register<AnimalRide>("AnimalRide");
  Register<Pet>("Pet");
  Register<Lure>("Lure");
}

}  // namespace pipkin::Thornmere
