/*
 * Registers the player's components, the input classes, the audio and the camera, each under a
 * text name that matches its class. It holds no state and does all its work in one function.
 */
#include "world/player/classes.h"

#include "platform/audio/sound_clip.h"
#include "platform/scene/registration.h"
#include "world/core/attribute_data.h"
#include "world/core/item_data.h"
#include "world/player/player_character_anim.h"
#include "world/player/player_character_attribute.h"
#include "world/player/player_character_climb.h"
#include "world/player/player_character_combat.h"
#include "world/player/player_character_craft.h"
#include "world/player/player_character_inventory.h"
#include "world/player/player_character_jump.h"
#include "world/player/player_character_ride.h"
#include "world/player/player_character_swim.h"
#include "world/player/player_controls.h"
#include "world/player/player_controls_mouse.h"
#include "world/player/the_audio.h"
#include "world/player/the_camera.h"

namespace pipkin::Thornmere {

void RegisterPlayerClasses() {
  // The text is the name that content knows the class by, and it is written separately from the
  // type. If a class is renamed in code, the text has to stay as it is for existing content to go
  // on finding it.
  Register<PlayerCharacter>("PlayerCharacter");
  Register<PlayerCharacterAnim>("PlayerCharacterAnim");
  Register<PlayerCharacterAttribute>("PlayerCharacterAttribute");
  Register<PlayerCharacterClimb>("PlayerCharacterClimb");
  Register<PlayerCharacterCombat>("PlayerCharacterCombat");
  Register<PlayerCharacterCraft>("PlayerCharacterCraft");
  // No header above bears this class's name; its declaration arrives through one of the others, so
  // take care when removing an include that seems unneeded.
  Register<PlayerCharacterHeat>("PlayerCharacterHeat");
  Register<PlayerCharacterInventory>("PlayerCharacterInventory");
  Register<PlayerCharacterJump>("PlayerCharacterJump");
  Register<PlayerCharacterRide>("PlayerCharacterRide");
  Register<PlayerCharacterSwim>("PlayerCharacterSwim");

  Register<ControllerInputWrap>("ControllerInputWrap");
  Register<PlayerControls>("PlayerControls");
  Register<PlayerControlsMouse>("PlayerControlsMouse");
  Register<TheAudio>("TheAudio");
  Register<TheCamera>("TheCamera");
}

}  // namespace pipkin::Thornmere
