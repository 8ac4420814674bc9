#include "app/classes.h"

namespace pipkin {

void RegisterAppClasses() {}

}  // namespace pipkin
