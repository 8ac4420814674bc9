#pragma once

namespace pipkin {

// Lets content use the classes of the open world.
void RegisterWorldClasses();

}  // namespace pipkin
