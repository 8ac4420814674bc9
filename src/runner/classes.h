#pragma once

namespace pipkin {

// Lets content use the classes of the runner. Content writes each class name with a capital.
void RegisterRunnerClasses();

namespace runner {
void RegisterMetaClasses();
void RegisterPlayClasses();
}  // namespace runner

}  // namespace pipkin
