#pragma once

#include "world/player/player_character.h"

namespace pipkin {
class Animator;
}

namespace pipkin::Thornmere {

// Tells the first animator on or below the character what the character is doing. The fields name its
// parameters.
class PlayerCharacterAnim : public PlayerCompanion {
 public:
  // Switches.
  std::string move_anim = "Move";
  std::string craft_anim = "Craft";
  std::string sleep_anim = "Sleep";
  std::string fish_anim = "Fish";
  std::string ride_anim = "Ride";
  std::string swim_anim = "Swim";
  std::string climb_anim = "Climb";
  // Numbers. The first two are the movement as the character sees it, -1 to 1.
  std::string move_side_x = "MoveX";
  std::string move_side_z = "MoveZ";
  std::string attack_speed = "AttackSpeed";
  // Triggers. A weapon's model may name others for its attacks; actions fire the last two.
  std::string attack_anim = "Attack";
  std::string take_anim = "Take";
  std::string build_anim = "Build";
  std::string damaged_anim = "Damaged";
  std::string death_anim = "Death";
  std::string dig_anim = "Dig";
  std::string water_anim = "Water";
  SERIALISED(move_anim, craft_anim, sleep_anim, fish_anim, ride_anim, swim_anim, climb_anim, move_side_x,
             move_side_z, attack_speed, attack_anim, take_anim, build_anim, damaged_anim, death_anim,
             dig_anim, water_anim);

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void OnAttack(Destructible* target, bool ranged);
  void Fire(const std::string& trigger);

  Ref<Animator> animator;
};

}  // namespace pipkin::Thornmere
