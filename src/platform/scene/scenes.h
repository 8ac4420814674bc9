#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/event.h"
#include "platform/scene/scene_object.h"

namespace pipkin {

// A scene that is on its way. The handle reads as absent once another load has replaced it.
struct SceneLoad : Object {
  static constexpr float kReady = 0.9f;

  // While held, the load stops at kReady and the old scene plays on.
  bool held = false;
  float progress = 0.0f;
  bool done = false;
};

// A scene is named after its file, wherever that lies below scenes/. docs/CONTENT.md gives the format.
namespace Scenes {

bool Exists(std::string_view name);
// Empty before the first load.
const std::string& ActiveName();

// At the end of the frame; the last request wins. An unknown or unreadable scene is logged and play goes on.
void Load(std::string_view name);
// By its place in the list of settings/engine.yaml.
void Load(int index);
// Null for an unknown scene.
Ref<SceneLoad> LoadInBackground(std::string_view name);
// For launch and for tests, outside any hook. False, after a log line, when the old scene stays.
bool LoadNow(std::string_view name);

// After the old scene's objects are gone and before the new one's are made.
Event<>& Unloaded();
// After the creation and enable hooks of the new scene, before its start hooks.
Event<>& Loaded();

// By its name below templates/. Null when there is none, and when it was built with faults, which were logged
// when it was first read: a copy made during play would trip over them.
SceneObject* Template(std::string_view name);
bool TemplateIsBroken(std::string_view name);
// All in and below a folder of templates/, in order of name.
std::vector<SceneObject*> TemplatesIn(std::string_view folder);

// Look-ups go depth first through the roots in order. They walk the scene: remember what they find.
const std::vector<SceneObject*>& Roots();
SceneObject* FindNamed(std::string_view name, Search search = Search::ActiveOnly);
SceneObject* FindTagged(std::string_view tag, Search search = Search::ActiveOnly);
std::vector<SceneObject*> FindAllTagged(std::string_view tag, Search search = Search::ActiveOnly);
Component* First(const Kind& kind, Search search);
std::vector<Component*> All(const Kind& kind, Search search);

template <class T>
T* Find(Search search = Search::ActiveOnly) {
  return static_cast<T*>(First(Kind::Of<T>(), search));
}
template <class T>
std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
  return SceneObject::Narrow<T>(All(Kind::Of<T>(), search));
}

// Active or not, without templates.
int ObjectCount();

}  // namespace Scenes
}  // namespace pipkin
