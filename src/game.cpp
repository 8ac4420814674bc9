/*
 * Gathers the class registrations of the app, fur, runner and world parts into one call.
 */
#include "game.h"

#include "app/classes.h"
#include "fur/classes.h"
#include "runner/classes.h"
#include "world/classes.h"

namespace pipkin {

void RegisterGameClasses() {
  RegisterAppClasses();
  RegisterFurClasses();
  RegisterRunnerClasses();
  RegisterWorldClasses();
}

}  // namespace pipkin
