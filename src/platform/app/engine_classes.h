#pragma once

namespace pipkin {

// Makes the components, assets and operations of the engine layer known to content.
void RegisterEngineClasses();

void RegisterAnimationClasses();
void RegisterAudioClasses();
void RegisterCanvasClasses();
void RegisterComputeClasses();
void RegisterDeviceClasses();
void RegisterEffectClasses();
void RegisterNavigationClasses();
void RegisterPhysicsClasses();
void RegisterRenderClasses();
void RegisterSceneClasses();
void RegisterSkyClasses();

}  // namespace pipkin
