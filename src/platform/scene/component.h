#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/class_info.h"
#include "platform/scene/routine.h"

namespace pipkin {

class Collider;
struct Contact;
struct MoverHit;

// One behaviour of a scene object. Include scene_object.h to write one.
class Component : public Object {
 public:
  // A class that must run before or after others declares its own.
  static constexpr HookOrder kHookOrder{};

  Component() = default;
  Component(const Component&) = delete;

  SceneObject& Owner() const { return *owner_; }
  // Another component of the same object, or null.
  template <class T>
  T* Sibling() const;
  const ClassInfo& Class() const { return *class_; }

  // A disabled component gets no start, frame, physics-step or overlay hooks. All else goes on.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // True from OnEnable to OnDisable: enabled, on an object that is active in the scene.
  bool InPlay() const { return in_play_; }

  // Destroys this component alone, at the end of the frame or at once.
  void Remove();
  void RemoveNow();

  // Runs to its first wait before returning. Routines stop when the object is deactivated, and none starts
  // on an inactive one.
  RoutineHandle StartRoutine(Routine routine);
  // A routine that waits and then calls.
  RoutineHandle After(float seconds, std::function<void()> call);
  void StopRoutine(RoutineHandle handle);
  void StopRoutines();

  // Delayed calls run on scaled time, also on an inactive object. Several may share a name.
  void CallLater(std::string_view name, float seconds, std::function<void()> call);
  void CallRepeatedly(std::string_view name, float first_seconds, float interval, std::function<void()> call);
  bool CallPending(std::string_view name) const;
  void CancelCalls(std::string_view name);
  void CancelAllCalls();

  // The first reference that NEEDS names and that is absent; none when all are there.
  virtual std::string_view MissingNeed() const { return {}; }

  // Once, when the object is first active, whether or not the component is enabled. Its fields are set.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, after all that came with it were created and before its first frame or physics hook.
  virtual void OnStart() {}
  virtual void OnFrame() {}
  // After routines and animators.
  virtual void OnLateFrame() {}
  virtual void OnPhysicsStep() {}
  // The immediate-mode pass, over the canvas.
  virtual void OnOverlay() {}
  virtual void OnDisable() {}
  // Only after OnCreate.
  virtual void OnDestroy() {}

  virtual void OnContactBegin(const Contact&) {}
  virtual void OnContactStay(const Contact&) {}
  virtual void OnContactEnd(const Contact&) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnMoverHit(const MoverHit&) {}

  // A renderer of this object came into, or left, the view of every camera.
  virtual void OnViewEnter() {}
  virtual void OnViewExit() {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppQuit() {}

  // Pose is also reported when an ancestor moves, and not again until someone has read the world pose. Parent
  // is also reported when an ancestor gets another parent. Only take note here: change nothing in the scene.
  enum class Change { Pose, Parent, Layer };
  virtual void OnOwnerChanged(Change) {}

  SERIALISED();

 private:
  friend class SceneObject;
  friend class Scheduler;
  friend class Stage;

  SceneObject* owner_ = nullptr;
  const ClassInfo* class_ = nullptr;
  uint64_t serial_ = 0;   // Its place in scene order.
  bool ticking_ = false;  // Gets the hooks of each frame.
  bool listed_ = false;   // Is in the stage's hook lists, which follow `ticking_` between phases.
  bool enabled_ = true;
  bool created_ = false;
  bool in_play_ = false;
  bool start_queued_ = false;
  bool started_ = false;
  bool doomed_ = false;
  bool dying_ = false;
  bool scheduled_ = false;  // Has had a routine or a delayed call.
};

// A renderer, collider, body, animator or the like. It is ready before the creation hook of any script that
// arrives with it, and does not count among an object's scripts.
class EngineComponent : public Component {
 public:
  static constexpr HookOrder kHookOrder{.create = -1000, .start = -1000};
};

template <class T>
ClassInfo& ComponentClass() {
// An override has another type than the default, or cannot be named from here at all.
#define OVERRIDES(hook) \
  !requires { requires std::same_as<decltype(&T::hook), decltype(&Component::hook)>; }
  constexpr auto bit = [](Hook hook, bool set) { return uint32_t{set} << static_cast<int>(hook); };
  constexpr uint32_t hooks = bit(Hook::Frame, OVERRIDES(OnFrame)) |
                             bit(Hook::LateFrame, OVERRIDES(OnLateFrame)) |
                             bit(Hook::PhysicsStep, OVERRIDES(OnPhysicsStep)) |
                             bit(Hook::Overlay, OVERRIDES(OnOverlay)) | bit(Hook::Start, OVERRIDES(OnStart)) |
                             bit(Hook::Contact, OVERRIDES(OnContactBegin) || OVERRIDES(OnContactEnd)) |
                             bit(Hook::ContactStay, OVERRIDES(OnContactStay)) |
                             bit(Hook::Trigger, OVERRIDES(OnTriggerEnter) || OVERRIDES(OnTriggerExit)) |
                             bit(Hook::TriggerStay, OVERRIDES(OnTriggerStay)) |
                             bit(Hook::View, OVERRIDES(OnViewEnter) || OVERRIDES(OnViewExit)) |
                             bit(Hook::OwnerChanged, OVERRIDES(OnOwnerChanged));
#undef OVERRIDES
  static ClassInfo info{.create = [] { return std::unique_ptr<Object>(new T); },
                        .hooks = hooks,
                        .order = T::kHookOrder,
                        .is_component = true,
                        .is_script = !std::derived_from<T, EngineComponent>};
  return info;
}

}  // namespace pipkin
