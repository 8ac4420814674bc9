/*
 * Registers the app's classes by calling one function for each group.
 */
#include "app/classes.h"

namespace pipkin {

void RegisterAppClasses() {
  RegisterShellClasses();
  RegisterTalkingClasses();
  RegisterHomeClasses();
  RegisterCaptureClasses();
  RegisterPuzzleClasses();
}

}  // namespace pipkin
