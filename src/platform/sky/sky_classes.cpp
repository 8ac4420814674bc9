#include "platform/app/engine_classes.h"
#include "platform/render/particles.h"
#include "platform/scene/registration.h"
#include "platform/sky/sky.h"

namespace pipkin {

void RegisterSkyClasses() {
  Register<Climate>("Climate");
  Register<Sky>("Sky");
}

}  // namespace pipkin
