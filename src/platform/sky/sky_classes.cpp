/*
 * Puts the climate, the sky and its sounds on the register of classes, each by name.
 */
#include "platform/app/engine_classes.h"
#include "platform/render/particles.h"
#include "platform/scene/registration.h"
#include "platform/sky/sky.h"
#include "platform/sky/sky_sounds.h"

namespace pipkin {

void RegisterSkyClasses() {
  Register<Climate>("Climate");
  Register<Sky>("Sky");
  Register<SkySounds>("SkySounds");
}

}  // namespace pipkin
