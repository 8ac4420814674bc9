/*
 * Registers the runner's meta classes and then its play classes.
 */
#include "runner/classes.h"

namespace pipkin {

void RegisterRunnerClasses() {
  runner::RegisterMetaClasses();
  runner::RegisterPlayClasses();
}

}  // namespace pipkin
