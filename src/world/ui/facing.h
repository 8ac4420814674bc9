#pragma once

#include "world/player/the_camera.h"

// How the things that the interface puts into the world turn toward the viewer.
namespace pipkin::Thornmere {

// Upright, whatever the camera's pitch.
inline void StandFacingCamera(SceneObject& object) {
  if (const TheCamera* camera = TheCamera::Get()) object.SetRotation(camera->GetFacingRotation());
}

// Square to the line of sight.
inline void FaceCamera(SceneObject& object) {
  if (const TheCamera* camera = TheCamera::Get()) object.SetRotation(Facing(camera->GetFacingDir()));
}

}  // namespace pipkin::Thornmere
