/*
 * Keeps the tree of scene objects: their parents and children, poses, components and copies. Only
 * local poses are stored as the truth; a move marks the object and everything below it, and world
 * values are worked out when next asked for. New objects and copies are put together asleep and
 * then woken through the Stage, which also carries out destruction and changes of activity.
 * Components hear of changes to their owner through Report.
 */
#include "platform/scene/scene_object.h"

#include "platform/base/log.h"
#include "platform/scene/stage.h"

namespace pipkin {

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
  SceneObject* object = Stage::Current().Make(std::move(name), parent);
  Stage::Current().Wake(std::array{object});
  return object;
}

SceneObject* SceneObject::Copy(SceneObject* parent) const {
  SceneObject* copy = CopyAsleep(parent);
  Stage::Current().Wake(std::array{copy});
  return copy;
}

// The pose is set before waking, so the copy is already in place when its components start. It is
// a world pose, which SetPose converts for the parent linked in CopyAsleep.
SceneObject* SceneObject::Copy(const Vec3& position, const Quat& rotation, SceneObject* parent) const {
  SceneObject* copy = CopyAsleep(parent);
  copy->SetPose(position, rotation);
  Stage::Current().Wake(std::array{copy});
  return copy;
}

// The whole tree is copied before any reference is relinked, since a field may refer to an object
// that comes later in it. The parent is linked last, so that a copy placed inside its own original
// is not met while the original's children are walked. The local pose is kept: (1, 0, 0) under an
// unturned, unscaled parent at (5, 0, 0) stands at (6, 0, 0).
SceneObject* SceneObject::CopyAsleep(SceneObject* parent) const {
  SceneObject* copy = CopyTree(nullptr);
  copy->RelinkTree();
  ForgetTwins();
  if (parent) copy->Link(parent);
  return copy;
}

// Each original notes its copy in twin_ for the relinking that follows. Whether the original is
// kept across loads is not carried over.
SceneObject* SceneObject::CopyTree(SceneObject* parent) const {
  SceneObject* copy = Stage::Current().Make(name, parent);
  twin_ = copy;
  copy->tag = tag;
  copy->is_static = is_static;
  copy->layer_ = layer_;
  copy->active_ = active_;
  copy->local_position_ = local_position_;
  copy->local_rotation_ = local_rotation_;
  copy->local_scale_ = local_scale_;
  copy->components_.reserve(components_.size());
  for (const auto& original : components_) {
    Component* twin = copy->Attach(original->Class());
    original->twin_ = twin;
    twin->enabled_ = original->enabled_;
    original->Class().Fields(*twin).Copy(static_cast<Object*>(twin), static_cast<Object*>(original.get()));
  }
  for (const SceneObject* child : children_) child->CopyTree(copy);
  return copy;
}

// Runs on the copy, while ForgetTwins runs on the original, where the twins were noted.
void SceneObject::RelinkTree() const {
  for (const auto& component : components_) {
    component->Class().Fields(*component).Relink(static_cast<Object*>(component.get()));
  }
  for (const SceneObject* child : children_) child->RelinkTree();
}

void SceneObject::ForgetTwins() const {
  twin_ = nullptr;
  for (const auto& component : components_) component->twin_ = nullptr;
  for (const SceneObject* child : children_) child->ForgetTwins();
}

void SceneObject::Destroy() { Stage::Current().Doom(*this); }
void SceneObject::DestroyAfter(float seconds) { Stage::Current().DoomAfter(*this, seconds); }
void SceneObject::DestroyNow() { Stage::Current().Destroy(*this); }

void SceneObject::KeepAcrossLoads() {
  SetParent(nullptr);
  // Set after SetParent, which clears it. Giving the object a parent later ends the keeping again.
  kept_ = true;
}

void SceneObject::SetLayer(int layer) {
  if (std::exchange(layer_, layer) != layer) Report(Component::Change::Layer);
}

// An object that is not alive just stores the flag, without a call to the Stage.
void SceneObject::SetActive(bool active) {
  if (std::exchange(active_, active) != active && Alive()) Stage::Current().Refresh(*this);
}

SceneObject& SceneObject::Root() const { return parent_ ? parent_->Root() : const_cast<SceneObject&>(*this); }

// Takes the first child of that name at each step: "a/b" looks for "a" here and then for "b" in
// it. Unlike FollowPath it gives no meaning to "#2", "." or "..".
SceneObject* SceneObject::Child(std::string_view path) const {
  const size_t slash = path.find('/');
  const auto child = std::ranges::find(children_, path.substr(0, slash), &SceneObject::name);
  if (child == children_.end()) return nullptr;
  return slash == path.npos ? *child : (*child)->Child(path.substr(slash + 1));
}

// Searches each child's whole subtree before the next child. If the first child holds a "Lamp" and
// the second is called "Lamp", the one inside the first is found.
SceneObject* SceneObject::Descendant(std::string_view wanted) const {
  for (SceneObject* child : children_) {
    if (SceneObject* found = child->name == wanted ? child : child->Descendant(wanted)) return found;
  }
  return nullptr;
}

// An object is within itself; SetParent relies on this to refuse an object as its own parent as
// well as a loop through its descendants.
bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
  return parent_ ? parent_->children_ : Stage::Current().Roots();
}

void SceneObject::Link(SceneObject* parent) {
  // Comes first because Siblings picks the list by parent_. The object must already be out of its
  // former list.
  parent_ = parent;
  Siblings().push_back(this);
}

void SceneObject::Unlink() {
  std::vector<SceneObject*>& siblings = Siblings();
  const auto place = std::find(siblings.rbegin(), siblings.rend(), this);
  // The base of a reverse iterator lies one element further on, hence the step: for b in [a, b,
  // c], place.base() is c and next(place).base() is b. An object missing from the list is left as
  // it is.
  if (place != siblings.rend()) siblings.erase(std::next(place).base());
  parent_ = nullptr;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
  if (parent == parent_ || !Alive()) return;
  if (parent && (!parent->Alive() || parent->IsWithin(*this))) {
    return Log::Error("\"{}\" cannot become a child of \"{}\"", name, parent->name);
  }
  // These must be read before Unlink, while the old parent still determines them.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  Unlink();
  Link(parent);
  kept_ = false;
  if (keep == Keep::WorldPose) {
    SetPose(position, rotation);
    const Vec3 inherited = parent ? parent->WorldScale() : kOne;
    for (int axis = 0; axis < 3; ++axis) {
      // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. Where the parent's
      // scale is 0 no value could restore it, so the local one stays.
      if (inherited[axis] != 0.0f) local_scale_[axis] = scale[axis] / inherited[axis];
    }
  }
  // Needed even if SetPose changed nothing: the scale was written directly, and an unchanged local
  // pose means another world pose under the new parent.
  MarkMoved();
  ReportNewAncestry();
  Stage::Current().Refresh(*this);
}

// An object without a component that listens skips the loop, which matters because every move
// comes through here. Components not yet created or already dying are left out.
void SceneObject::Report(Component::Change change) const {
  if (!Hears(Hook::OwnerChanged)) return;
  for (const auto& component : components_) {
    if (component->created_ && !component->dying_) component->OnOwnerChanged(change);
  }
}

void SceneObject::ReportNewAncestry() const {
  Report(Component::Change::Parent);
  for (const SceneObject* child : children_) child->ReportNewAncestry();
}

// If an object is marked, so is everything below it, which is why the walk can stop at a marked
// one. Several moves without a read in between thus cost one walk and one report. Children are
// marked before the report, so a listener that asks for their pose gets the new one.
void SceneObject::MarkMoved() {
  if (std::exchange(moved_, true)) return;
  for (SceneObject* child : children_) child->MarkMoved();
  Report(Component::Change::Pose);
}

void SceneObject::WorkOutWorldPose() const {
  world_matrix_ = PoseMatrix(local_position_, local_rotation_, local_scale_);
  world_rotation_ = local_rotation_;
  if (parent_) {
    // WorldMatrix must be called before the parent's world_rotation_ is read, as it brings both up
    // to date. Ancestors are thereby unmarked before their children, which MarkMoved depends on.
    world_matrix_ = parent_->WorldMatrix() * world_matrix_;
    world_rotation_ = parent_->world_rotation_ * world_rotation_;
  }
  moved_ = false;
}

void SceneObject::SetLocalPosition(const Vec3& position) {
  if (std::exchange(local_position_, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
  if (rotation == local_rotation_) return;
  // Turns pile up frame after frame, and their rounding errors must not.
  local_rotation_ = glm::normalize(rotation);
  MarkMoved();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
  if (std::exchange(local_scale_, scale) != scale) MarkMoved();
}

// Normally reports once, at the first value that differs. A listener that reads the world pose
// clears the mark, and the next setter reports again.
void SceneObject::SetLocalPose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  SetLocalPosition(position);
  SetLocalRotation(rotation);
  SetLocalScale(scale);
}

Quat SceneObject::Rotation() const {
  if (moved_) WorkOutWorldPose();
  return world_rotation_;
}

// Takes the rotation out of the world matrix and reads the diagonal. Under a parent scaled (2, 1,
// 1), a child turned 90 degrees about z gets (1, 2, 1), since its own y axis lies along the
// parent's x. Any skew outside the diagonal is dropped.
Vec3 SceneObject::WorldScale() const {
  if (!parent_) return local_scale_;
  const Mat3 unturned = glm::mat3_cast(Inverse(Rotation())) * Mat3(WorldMatrix());
  return {unturned[0].x, unturned[1].y, unturned[2].z};
}

void SceneObject::SetPosition(const Vec3& position) {
  SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
  // The world rotation is the parent's times the local one, so the parent's is undone from the
  // left: 120 degrees wanted under a parent at 90, about the same axis, leaves 30.
  SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

void SceneObject::SetPose(const Vec3& position, const Quat& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void SceneObject::LookAt(const Vec3& point, const Vec3& up) {
  // From the object's own position there is no direction to face, so the rotation stays.
  if (!AlmostEqual(point, Position())) SetRotation(Facing(point - Position(), up));
}

// Undoes the poses from the root down, in each the position, then the rotation, then the scale.
// For an unturned root at x = 10 with scale 2, a world x of 14 becomes 4 and then 2. An axis with
// scale 0 gives 0 instead of a division by zero.
Vec3 SceneObject::PointToLocal(const Vec3& world) const {
  Vec3 local =
      Inverse(local_rotation_) * ((parent_ ? parent_->PointToLocal(world) : world) - local_position_);
  for (int axis = 0; axis < 3; ++axis) {
    local[axis] = local_scale_[axis] == 0.0f ? 0.0f : local[axis] / local_scale_[axis];
  }
  return local;
}

// `info` must describe a component class, as the cast is unchecked; ApplyComponent tests this
// beforehand. The owner is set only after construction, so a component's constructor cannot use it
// yet.
Component* SceneObject::Attach(const ClassInfo& info) {
  Component* component = components_.emplace_back(static_cast<Component*>(info.create().release())).get();
  component->owner_ = this;
  component->class_ = &info;
  hooks_ |= info.hooks;
  return component;
}

void SceneObject::Introduce(Component& component) { Stage::Current().Introduce(component); }

Component* SceneObject::First(const Kind& kind) const {
  for (const auto& component : components_) {
    if (component->Class().Is(kind, *component)) return component.get();
  }
  return nullptr;
}

// The object itself is searched even when inactive; with ActiveOnly an inactive child is skipped
// with all below it.
Component* SceneObject::FirstInChildren(const Kind& kind, Search search) const {
  if (Component* own = First(kind)) return own;
  for (const SceneObject* child : children_) {
    if (!child->active_ && search == Search::ActiveOnly) continue;
    if (Component* found = child->FirstInChildren(kind, search)) return found;
  }
  return nullptr;
}

Component* SceneObject::FirstInParents(const Kind& kind, Search search) const {
  for (const SceneObject* object = this; object; object = object->parent_) {
    // An inactive ancestor is passed over, but the climb goes on to those above it.
    if (object != this && !object->active_ && search == Search::ActiveOnly) continue;
    if (Component* found = object->First(kind)) return found;
  }
  return nullptr;
}

std::vector<Component*> SceneObject::All(const Kind& kind) const {
  std::vector<Component*> found;
  Collect(kind, found);
  return found;
}

std::vector<Component*> SceneObject::AllInChildren(const Kind& kind, Search search) const {
  std::vector<Component*> found;
  CollectDown(kind, search, found);
  return found;
}

void SceneObject::Collect(const Kind& kind, std::vector<Component*>& found) const {
  for (const auto& component : components_) {
    if (component->Class().Is(kind, *component)) found.push_back(component.get());
  }
}

void SceneObject::CollectDown(const Kind& kind, Search search, std::vector<Component*>& found) const {
  Collect(kind, found);
  for (const SceneObject* child : children_) {
    if (child->active_ || search == Search::AlsoInactive) child->CollectDown(kind, search, found);
  }
}

std::vector<Component*> SceneObject::Scripts() const {
  std::vector<Component*> scripts = FindAll<Component>();
  std::erase_if(scripts, [](const Component* component) { return !component->Class().is_script; });
  return scripts;
}

void SceneObject::Tell(const std::function<void(Component&)>& call) const {
  // The loop runs over a separate list, so `call` may attach components. The flags are tested just
  // before each call, which passes over a component that an earlier call marked as dying.
  for (Component* component : FindAll<Component>()) {
    if (component->created_ && !component->dying_) call(*component);
  }
}

}  // namespace pipkin
