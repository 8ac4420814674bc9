/*
 * Registers the open world's classes by calling each area's own registration in turn, from the
 * core to the generator. A new area needs its call added here.
 */
#include "world/classes.h"

#include "world/core/classes.h"
#include "world/creatures/classes.h"
#include "world/gen/classes.h"
#include "world/objects/classes.h"
#include "world/player/classes.h"
#include "world/ui/classes.h"

namespace pipkin {

void RegisterWorldClasses() {
  Thornmere::RegisterCoreClasses();
  Thornmere::RegisterObjectClasses();
  Thornmere::RegisterCreatureClasses();
  Thornmere::RegisterPlayerClasses();
  Thornmere::RegisterInterfaceClasses();
  Thornmere::RegisterGeneratorClasses();
}

}  // namespace pipkin
