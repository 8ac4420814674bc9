#pragma once

namespace pipkin {

// Lets content use the classes of the fur and its grooming tool.
void RegisterFurClasses();

}  // namespace pipkin
