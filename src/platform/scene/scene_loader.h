#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/scene/scenes.h"

namespace pipkin {

// The state behind Scenes: which scene is on, which is wanted next, and the templates read so far.
class SceneLoader {
 public:
  SceneLoader();
  ~SceneLoader();
  static SceneLoader& Current();

  // Null for an unknown scene, after a log line.
  SceneLoad* Request(std::string_view name, bool in_background);
  bool LoadNow(std::string_view name);
  // Null for an unknown template, and for one built with faults, which are logged once, when it is first
  // read.
  SceneObject* Template(std::string_view name);
  bool IsBroken(std::string_view name) const;
  void EndFrame();

  // Builds every scene and template without waking any, so that their faults are logged.
  void RehearseAll();

  // Scripts count on what their scene gives them, so a scene that was built with faults (its own, or those of
  // the templates and assets it read) throws ContentError before any of its hooks runs. Switched off, it
  // plays as far as it was built.
  bool refuses_faults = true;
  std::string active_name;
  // Scenes loaded so far, so that others can tell when a new one has come.
  int loads = 0;
  Event<> unloaded;
  Event<> loaded;

 private:
  std::string wanted_;
  std::unique_ptr<SceneLoad> load_;
  struct KnownTemplate {
    Ref<SceneObject> top;
    bool broken = false;
  };

  std::map<std::string, KnownTemplate, std::less<>> templates_;
};

}  // namespace pipkin
