#include "runner/classes.h"

namespace pipkin {

void RegisterRunnerClasses() {}

}  // namespace pipkin
