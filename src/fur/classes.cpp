#include "fur/classes.h"

namespace pipkin {

void RegisterFurClasses() {}

}  // namespace pipkin
