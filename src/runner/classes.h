#pragma once

namespace pipkin {

// Lets content use the classes of the runner.
void RegisterRunnerClasses();

}  // namespace pipkin
