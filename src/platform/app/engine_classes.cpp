#include "platform/app/engine_classes.h"

namespace pipkin {

void RegisterEngineClasses() {
  RegisterSceneClasses();
  RegisterAudioClasses();
  RegisterDeviceClasses();
  RegisterComputeClasses();
}

}  // namespace pipkin
