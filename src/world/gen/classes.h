#pragma once

namespace pipkin::Thornmere {

// Lets content use the generators and their biomes.
void RegisterGeneratorClasses();

}  // namespace pipkin::Thornmere
