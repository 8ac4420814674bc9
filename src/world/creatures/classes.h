#pragma once

namespace pipkin::Thornmere {

// Lets content use the open world's animals.
void RegisterCreatureClasses();

}  // namespace pipkin::Thornmere
