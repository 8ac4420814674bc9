#include "platform/app/engine_classes.h"

namespace pipkin {

void RegisterEngineClasses() {
  RegisterSceneClasses();
  RegisterAudioClasses();
  RegisterDeviceClasses();
  RegisterRenderClasses();
  RegisterCanvasClasses();
  RegisterComputeClasses();
  RegisterNavigationClasses();
  RegisterPhysicsClasses();
}

}  // namespace pipkin
