#include "app/classes.h"

namespace pipkin {

void RegisterAppClasses() {
  RegisterShellClasses();
  RegisterPuzzleClasses();
}

}  // namespace pipkin
