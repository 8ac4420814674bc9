#pragma once

namespace pipkin::Thornmere {

// Makes the player character, its controls, the camera and the sound channels known to content.
void RegisterPlayerClasses();

}  // namespace pipkin::Thornmere
