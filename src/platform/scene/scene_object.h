#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace pipkin {

enum class Search { ActiveOnly, AlsoInactive };

// A named thing with a pose, children and components. A template is a scene object too: one that is in no
// scene, whose hooks never run, and which is there to be copied.
class SceneObject final : public Object {
 public:
  // An empty, active object at its parent's origin.
  static SceneObject* Create(std::string name, SceneObject* parent = nullptr);

  // Copies this object and all below it into the scene; references among them point into the copy. Creation
  // and enable hooks have run when it returns. The first keeps the local pose, the second takes a world pose.
  SceneObject* Copy(SceneObject* parent = nullptr) const;
  SceneObject* Copy(const Vec3& position, const Quat& rotation, SceneObject* parent = nullptr) const;

  // At the end of the frame; until then it is readable but gets no start or frame hooks.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyNow();
  // Will be gone when this frame ends.
  bool Doomed() const { return doomed_in_scene_; }
  // Spares this object, which leaves its parent, when scenes change.
  void KeepAcrossLoads();

  std::string name;
  std::string tag;
  // Never moves: it shapes navigation meshes and may be drawn merged with others.
  bool is_static = false;

  int Layer() const { return layer_; }
  void SetLayer(int layer);

  // Its own switch; it is active in the scene when its ancestors' are on too.
  bool Active() const { return active_; }
  bool ActiveInScene() const { return active_in_scene_; }
  void SetActive(bool active);
  bool IsTemplate() const { return Root().dormant_; }

  SceneObject* Parent() const { return parent_; }
  SceneObject& Root() const;
  // Copy the list before a loop that reparents or destroys at once.
  const std::vector<SceneObject*>& Children() const { return children_; }
  // By name, or by a path of names such as "Arm/Hand". Sees inactive children.
  SceneObject* Child(std::string_view path) const;
  // By name at any depth, depth first. Sees inactive objects.
  SceneObject* Descendant(std::string_view name) const;
  // True for itself too.
  bool IsWithin(const SceneObject& ancestor) const;
  // Becomes the last child; null makes it a root.
  enum class Keep { WorldPose, LocalPose };
  void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);

  const Vec3& LocalPosition() const { return local_position_; }
  const Quat& LocalRotation() const { return local_rotation_; }
  const Vec3& LocalScale() const { return local_scale_; }
  void SetLocalPosition(const Vec3& position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalScale(const Vec3& scale);
  void SetLocalPose(const Vec3& position, const Quat& rotation, const Vec3& scale);

  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  Quat Rotation() const;
  // Approximate under a parent that is both turned and unevenly scaled.
  Vec3 WorldScale() const;
  void SetPosition(const Vec3& position);
  void SetRotation(const Quat& rotation);
  void SetPose(const Vec3& position, const Quat& rotation);
  // By an offset in world space.
  void Move(const Vec3& offset) { SetPosition(Position() + offset); }
  // About its own axes.
  void Turn(const Quat& turn) { SetLocalRotation(local_rotation_ * turn); }
  // Does nothing for a point at its own position.
  void LookAt(const Vec3& point, const Vec3& up = kUp);
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }

  const Mat4& WorldMatrix() const {
    if (moved_) WorkOutWorldPose();
    return world_matrix_;
  }
  Vec3 PointToWorld(const Vec3& local) const { return ApplyToPoint(WorldMatrix(), local); }
  Vec3 PointToLocal(const Vec3& world) const;

  // On an active object, creation and enable hooks have run when it returns. `prepare` sets fields first.
  template <class T>
  T* Add() {
    return Add<T>([](T&) {});
  }
  template <class T, class Prepare>
  T* Add(Prepare prepare) {
    T* component = static_cast<T*>(Attach(ComponentClass<T>()));
    prepare(*component);
    Introduce(*component);
    return component;
  }
  template <class T>
  T* FindOrAdd() {
    T* found = Find<T>();
    return found ? found : Add<T>();
  }

  // Look-ups see disabled components and derived classes. Those in children and parents begin with this
  // object, whether or not it is active, and go depth first. They give null or an empty list for nothing.
  template <class T>
  T* Find() const {
    return static_cast<T*>(First(Kind::Of<T>()));
  }
  template <class T>
  T* FindInChildren(Search search = Search::ActiveOnly) const {
    return static_cast<T*>(FirstInChildren(Kind::Of<T>(), search));
  }
  template <class T>
  T* FindInParents(Search search = Search::ActiveOnly) const {
    return static_cast<T*>(FirstInParents(Kind::Of<T>(), search));
  }
  template <class T>
  std::vector<T*> FindAll() const {
    return Narrow<T>(All(Kind::Of<T>()));
  }
  template <class T>
  std::vector<T*> FindAllInChildren(Search search = Search::ActiveOnly) const {
    return Narrow<T>(AllInChildren(Kind::Of<T>(), search));
  }
  // Its game components: no renderers, colliders, bodies or animators.
  std::vector<Component*> Scripts() const;

  // The same look-ups for a class chosen at run time.
  Component* First(const Kind& kind) const;
  Component* FirstInChildren(const Kind& kind, Search search) const;
  Component* FirstInParents(const Kind& kind, Search search) const;
  std::vector<Component*> All(const Kind& kind) const;
  std::vector<Component*> AllInChildren(const Kind& kind, Search search) const;
  template <class T>
  static std::vector<T*> Narrow(const std::vector<Component*>& components) {
    std::vector<T*> narrowed(components.size());
    for (size_t i = 0; i < components.size(); ++i) narrowed[i] = static_cast<T*>(components[i]);
    return narrowed;
  }

  // For the systems that raise hooks: whether any component overrides one, and a call to each created
  // component, enabled or not, which may add and destroy as it likes.
  bool Hears(Hook hook) const { return hooks_ >> static_cast<int>(hook) & 1; }
  void Tell(const std::function<void(Component&)>& call) const;

 private:
  friend class SceneBuilder;
  friend class Stage;

  SceneObject() = default;

  Component* Attach(const ClassInfo& info);
  void Introduce(Component& component);
  SceneObject* CopyAsleep(SceneObject* parent) const;
  SceneObject* CopyTree(SceneObject* parent) const;
  void RelinkTree() const;
  void ForgetTwins() const;
  void Link(SceneObject* parent);
  void Unlink();
  std::vector<SceneObject*>& Siblings() const;
  void Collect(const Kind& kind, std::vector<Component*>& found) const;
  void CollectDown(const Kind& kind, Search search, std::vector<Component*>& found) const;
  void MarkMoved();
  void Report(Component::Change change) const;
  void ReportNewAncestry() const;
  void WorkOutWorldPose() const;

  Vec3 local_position_ = kZero;
  Quat local_rotation_ = kNoRotation;
  Vec3 local_scale_ = kOne;
  mutable Mat4 world_matrix_;
  mutable Quat world_rotation_;
  mutable bool moved_ = true;  // The world pose is out of date, and so are those of all below.

  bool active_ = true;
  bool active_in_scene_ = false;
  bool dormant_ = false;  // The top of a template, or of something still being put together.
  bool doomed_ = false;
  bool doomed_in_scene_ = false;
  bool kept_ = false;
  int layer_ = 0;
  uint32_t hooks_ = 0;
  size_t stage_index_ = 0;

  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::Sibling() const {
  return owner_->Find<T>();
}

}  // namespace pipkin
