#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/scene/scene_object.h"
#include "platform/scene/scheduler.h"

namespace pipkin {

// Owns every scene object and template, and decides when each component gets which hook. Game code reaches it
// only through SceneObject, Component and Scenes.
class Stage {
 public:
  Stage();
  ~Stage();
  static Stage& Current();

  Scheduler& Schedule() { return scheduler_; }
  std::vector<SceneObject*>& Roots() { return roots_; }
  int ObjectCount() const;

  // Runs the start hooks that are owed and brings the hook lists up to date.
  void Settle();
  // Settles, then runs one of the hooks that come round every frame or step.
  void Run(Hook hook);
  // Every created component of the scene, in scene order.
  void TellAll(const std::function<void(Component&)>& call);
  // Destroys what is doomed and frees what is destroyed.
  void EndFrame();
  // Destroys every object that is not kept across loads.
  void Unload();
  // Destroys everything, templates too.
  void Clear();

  // Without a parent it is dormant: in no scene, until it is woken.
  SceneObject* Make(std::string name, SceneObject* parent);
  // Brings dormant objects into the scene together.
  void Wake(std::span<SceneObject* const> tops);
  // Runs whatever hooks follow from a changed switch or parent.
  void Refresh(SceneObject& object);
  void Refresh(Component& component);
  void Introduce(Component& component);

  void Doom(SceneObject& object);
  void Doom(Component& component);
  void DoomAfter(SceneObject& object, float seconds);
  void Destroy(SceneObject& object);
  void Destroy(Component& component);

 private:
  using Components = std::vector<Component*>;
  static constexpr int kRepeatedHooks = static_cast<int>(Hook::Overlay) + 1;

  struct Sentence {
    Ref<SceneObject> object;
    double due;
  };

  void Spread(SceneObject& object, Components& affected);
  void Apply(Components& affected);
  void Create(Component& component);
  void RunStarts();
  void UpdateHookLists();
  template <void (Component::*kHook)()>
  void RunList(Hook hook);
  void DestroyTogether(std::span<SceneObject* const> tops);
  void SayFarewell(const Components& components);
  void Bury(Component& component);
  void Bury(SceneObject& object);
  void FreeTheDead();

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<SceneObject*> roots_;
  uint64_t last_serial_ = 0;

  std::array<Components, kRepeatedHooks> hook_lists_;
  // Those whose `ticking_` has changed since the lists were last brought up to date.
  Components list_changes_;
  std::vector<Ref<Component>> starts_owed_;

  std::vector<Sentence> sentences_;
  std::vector<Ref<SceneObject>> doomed_objects_;
  std::vector<Ref<Component>> doomed_components_;
  // Destroyed, but perhaps still on the call stack or in a hook list.
  std::vector<std::unique_ptr<Object>> dead_;

  Scheduler scheduler_;
};

}  // namespace pipkin
