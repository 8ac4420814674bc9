#pragma once

#include "platform/scene/scenes.h"

// The open world's way about its scenes. A load takes effect when the frame ends.
namespace pipkin::Thornmere::SceneNav {

inline const std::string& GetCurrentScene() { return Scenes::ActiveName(); }
inline bool DoSceneExist(std::string_view scene) { return Scenes::Exists(scene); }
inline void GoTo(std::string_view scene) { Scenes::Load(scene); }
inline void RestartLevel() { GoTo(GetCurrentScene()); }

}  // namespace pipkin::Thornmere::SceneNav
