/*
 * Registers ComputeProgram under its name, so that the registry knows the class.
 */
#include "platform/app/engine_classes.h"
#include "platform/compute/compute_program.h"
#include "platform/scene/registration.h"

namespace pipkin {

void RegisterComputeClasses() { Register<ComputeProgram>("ComputeProgram"); }

}  // namespace pipkin
