/*
 * Registers the navigation components under the names given here, which need not follow the C++
 * names.
 */
#include "platform/app/engine_classes.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_surface.h"
#include "platform/scene/registration.h"

namespace pipkin {

void RegisterNavigationClasses() {
  Register<NavAgent>("NavAgent");
  Register<NavSurface>("NavSurface");
}

}  // namespace pipkin
