#pragma once

namespace pipkin::Thornmere {

// Lets content use what stands, lies and grows in the open world.
void RegisterObjectClasses();

}  // namespace pipkin::Thornmere
