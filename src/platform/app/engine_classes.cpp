/*
 * Calls the registration of one engine area after another; Application does this before it makes
 * any of its systems.
 */
#include "platform/app/engine_classes.h"

namespace pipkin {

void RegisterEngineClasses() {
  RegisterSceneClasses();
  RegisterAnimationClasses();
  RegisterAudioClasses();
  RegisterDeviceClasses();
  RegisterRenderClasses();
  RegisterCanvasClasses();
  RegisterComputeClasses();
  RegisterNavigationClasses();
  RegisterPhysicsClasses();
  RegisterEffectClasses();
  RegisterSkyClasses();
}

}  // namespace pipkin
