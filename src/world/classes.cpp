#include "world/classes.h"

namespace pipkin {

void RegisterWorldClasses() {}

}  // namespace pipkin
