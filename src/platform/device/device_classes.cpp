/*
 * Registers ScreenSetup under its name, so that the registry knows the class.
 */
#include "platform/app/engine_classes.h"
#include "platform/device/screen.h"
#include "platform/scene/registration.h"

namespace pipkin {

void RegisterDeviceClasses() { Register<ScreenSetup>("ScreenSetup"); }

}  // namespace pipkin
