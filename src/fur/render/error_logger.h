#pragma once

#include "platform/base/log.h"

namespace pipkin {
class Renderer;
}

namespace pipkin::TuftwickGroomingTool {

class MeshBaker;

// What the fur has to say about a scene that is set up wrongly.
namespace ErrorLogger {

inline void logNoCamera() {
  Log::Error(
      "Tuftwick error: Could not find a Main Camera in your scene. Please assign one in FurRenderer->Lod "
      "Camera, or add the MainCamera tag to you camera.");
}

inline void logNoColliders() { Log::Info("Please assign all collider slots. Collision detection disabled."); }

inline void logRemoveFurCreator() {
  Log::Warning(
      "Tuftwick: Please remove the FurCreator scripts in final builds to avoid allocating extra memory.");
}

inline void logNoCurvesFound() {
  Log::Info("Tuftwick error: The Alembic object dit not contain any curves.");
}

// Skinning always runs on the GPU here, and a build bakes meshes as they are, so these two have nothing to
// say.
inline void checkGpuSkinning(const MeshBaker&, const Renderer*) {}
inline void logMeshDistortionUponBuilds() {}

}  // namespace ErrorLogger
}  // namespace pipkin::TuftwickGroomingTool
