#pragma once

namespace pipkin {

// Lets content use every class of the game. Call it before the first scene is loaded.
void RegisterGameClasses();

}  // namespace pipkin
