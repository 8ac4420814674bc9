#pragma once

namespace pipkin::Thornmere {

// Lets content use the definitions, the actions and the managers of the open world.
void RegisterCoreClasses();

}  // namespace pipkin::Thornmere
