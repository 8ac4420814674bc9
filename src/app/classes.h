#pragma once

namespace pipkin {

// Lets content use the classes of home: launch, the talking animal, the puzzle and the adverts.
void RegisterAppClasses();

// Its folders.
void RegisterCaptureClasses();
void RegisterHomeClasses();
void RegisterPuzzleClasses();
void RegisterShellClasses();
void RegisterTalkingClasses();

}  // namespace pipkin
