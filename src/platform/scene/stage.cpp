/*
 * Owns the scene objects and takes their components from creation to death. A change to an
 * object's switches spreads down its tree as flags; then Apply creates the components it reached,
 * and Refresh works out from the flags whether a component is enabled, owed a start or listed for
 * frame hooks. Run settles owed starts and list changes before it calls a hook. Destruction runs
 * the farewell hooks, takes objects out of the tree and parks them in dead_. EndFrame carries out
 * what was doomed and then frees the dead, so it must not be called from inside a hook.
 */
#include "platform/scene/stage.h"

#include <cassert>

#include "platform/scene/clock.h"

namespace pipkin {
namespace {

Stage* current = nullptr;

// One bit for each hook up to and including Overlay: were Overlay 3, this would be (2 << 3) - 1 =
// 15, bits 0 to 3. The repeated hooks must therefore come first in the enum.
constexpr uint32_t kAnyRepeatedHook = (2u << static_cast<int>(Hook::Overlay)) - 1;

int CreatePriority(const Component* component) { return component->Class().order.create; }

void Flatten(SceneObject& object, std::vector<SceneObject*>& objects) {
  objects.push_back(&object);
  for (SceneObject* child : object.Children()) Flatten(*child, objects);
}

}  // namespace

Stage::Stage() {
  assert(!current);
  current = this;
}

Stage::~Stage() {
  // Destruction hooks may still ask for the current stage, so it is cleared first.
  Clear();
  current = nullptr;
}

Stage& Stage::Current() { return *current; }

int Stage::ObjectCount() const {
  return static_cast<int>(
      std::ranges::count_if(objects_, [](auto& object) { return !object->IsTemplate(); }));
}

SceneObject* Stage::Make(std::string name, SceneObject* parent) {
  SceneObject* object = objects_.emplace_back(new SceneObject).get();
  object->stage_index_ = objects_.size() - 1;
  object->name = std::move(name);
  // An object without a parent sleeps until Wake, so it can be put together, or stay a template,
  // without any hook running.
  object->dormant_ = !parent;
  if (parent) object->Link(parent);
  return object;
}

void Stage::Wake(std::span<SceneObject* const> tops) {
  Components affected;
  for (SceneObject* top : tops) {
    top->dormant_ = false;
    if (!top->parent_) roots_.push_back(top);
    // The flags of all the tops are spread before Apply, so a hook in the first already finds the
    // last one active.
    Spread(*top, affected);
  }
  Apply(affected);
}

void Stage::Refresh(SceneObject& object) {
  Components affected;
  Spread(object, affected);
  Apply(affected);
}

// Every flag is set before any hook runs, so hooks see the scene as it will be.
void Stage::Spread(SceneObject& object, Components& affected) {
  const SceneObject* parent = object.parent_;
  const bool active = object.active_ && !object.dormant_ && (!parent || parent->active_in_scene_);
  const bool doomed = object.doomed_ || (parent && parent->doomed_in_scene_);
  // Objects below depend on this one through these two flags alone, so if neither changes, the
  // whole branch can be skipped.
  if (active == object.active_in_scene_ && doomed == object.doomed_in_scene_) return;
  object.active_in_scene_ = active;
  object.doomed_in_scene_ = doomed;
  for (const auto& component : object.components_) {
    if (!active) scheduler_.StopRoutines(*component);
    // A component that was never created has nothing to disable.
    if (!active && !component->created_) continue;
    // Serials are given out here in tree order, parents first, and later settle ties in the order
    // of starts and frame hooks.
    if (component->serial_ == 0) component->serial_ = ++last_serial_;
    affected.push_back(component.get());
  }
  for (SceneObject* child : object.children_) Spread(*child, affected);
}

void Stage::Apply(Components& affected) {
  if (!std::ranges::is_sorted(affected, {}, CreatePriority)) {
    // Must be stable, so that components of equal priority stay in tree order.
    std::ranges::stable_sort(affected, {}, CreatePriority);
  }
  // Those of one object and one priority are all created before any is enabled.
  for (auto group = affected.begin(); group != affected.end();) {
    const auto end = std::find_if(group, affected.end(), [first = *group](const Component* component) {
      return component->owner_ != first->owner_ || CreatePriority(component) != CreatePriority(first);
    });
    // With A and B on one object at the same priority, the order is A created, B created, A
    // enabled, B enabled. An enable hook can thus count on its neighbour.
    for (auto each = group; each != end; ++each) Create(**each);
    for (; group != end; ++group) Refresh(**group);
  }
}

void Stage::Create(Component& component) {
  if (component.created_ || component.dying_) return;
  // Set before the hook, which may itself set off another pass over this component.
  component.created_ = true;
  component.OnCreate();
}

void Stage::Introduce(Component& component) {
  // On an inactive object nothing runs yet; Spread picks the component up when the object becomes
  // active.
  if (!component.owner_->active_in_scene_) return;
  component.serial_ = ++last_serial_;
  Create(component);
  Refresh(component);
}

void Stage::Refresh(Component& component) {
  Component& c = component;
  const bool in_play = c.created_ && c.enabled_ && !c.dying_ && c.owner_->active_in_scene_;
  // A doomed component stays enabled until it is destroyed, but is owed no start and gets no more
  // frame hooks.
  const bool lasting = in_play && !c.doomed_ && !c.owner_->doomed_in_scene_;
  // A class without a start hook counts as started at once and can tick without waiting for
  // RunStarts.
  c.started_ |= !c.class_->Has(Hook::Start);
  if (lasting && !c.started_ && !c.start_queued_) {
    c.start_queued_ = true;
    starts_owed_.push_back(&c);
  }
  const bool ticking = lasting && c.started_ && (c.class_->hooks & kAnyRepeatedHook);
  if (std::exchange(c.ticking_, ticking) != ticking) list_changes_.push_back(&c);
  // Comes last because the hook may change switches and re-enter this method, which must then find
  // the other flags up to date.
  if (std::exchange(c.in_play_, in_play) != in_play) in_play ? c.OnEnable() : c.OnDisable();
}

void Stage::RunStarts() {
  // Start hooks may bring in components that owe a start too; they form the next round.
  while (!starts_owed_.empty()) {
    std::vector<Ref<Component>> owed = std::exchange(starts_owed_, {});
    // The sort below reads through the pointers, so references that have gone dead must be out
    // first.
    std::erase(owed, nullptr);
    std::ranges::sort(owed, {}, [](Component* c) { return std::pair(c->class_->order.start, c->serial_); });
    for (Component* component : owed) {
      if (!component) continue;
      component->start_queued_ = false;
      // Dropped from the queue, not forgotten: with start_queued_ cleared, Refresh queues it again
      // if it comes back into play.
      if (!component->in_play_ || component->doomed_ || component->owner_->doomed_in_scene_) continue;
      component->started_ = true;
      component->OnStart();
      // Now that it has started, this puts it down for its frame hooks.
      Refresh(*component);
    }
  }
}

void Stage::UpdateHookLists() {
  if (list_changes_.empty()) return;
  const auto earlier = [](const Component* a, const Component* b) {
    return std::pair(a->class_->order.frame, a->serial_) < std::pair(b->class_->order.frame, b->serial_);
  };
  Components joining;
  uint32_t lists_left = 0;
  for (Component* component : list_changes_) {
    // A component switched on and off again since the last update is here twice, yet its state
    // matches `listed_`, so both entries are passed over.
    if (std::exchange(component->listed_, component->ticking_) == component->ticking_) continue;
    if (component->ticking_) {
      joining.push_back(component);
    } else {
      lists_left |= component->class_->hooks;
    }
  }
  list_changes_.clear();
  std::ranges::sort(joining, earlier);

  for (int hook = 0; hook < kRepeatedHooks; ++hook) {
    Components& list = hook_lists_[hook];
    if (lists_left >> hook & 1) std::erase_if(list, [](const Component* c) { return !c->listed_; });
    const size_t staying = list.size();
    for (Component* component : joining) {
      if (component->class_->Has(static_cast<Hook>(hook))) list.push_back(component);
    }
    // Both parts are already in order, so a merge is enough: serials 1 and 4 joined by 3 give 1,
    // 3, 4 within one frame order.
    std::inplace_merge(list.begin(), list.begin() + staying, list.end(), earlier);
  }
}

void Stage::Settle() {
  // Starts go first, since they can add to the list changes.
  RunStarts();
  UpdateHookLists();
}

template <void (Component::*kHook)()>
void Stage::RunList(Hook hook) {
  for (Component* component : hook_lists_[static_cast<int>(hook)]) {
    // The list itself does not change during a pass, so a component that an earlier hook switched
    // off is still in it and must be skipped.
    if (component->ticking_) (component->*kHook)();
  }
}

void Stage::Run(Hook hook) {
  Settle();
  if (hook == Hook::Frame) RunList<&Component::OnFrame>(hook);
  if (hook == Hook::LateFrame) RunList<&Component::OnLateFrame>(hook);
  if (hook == Hook::PhysicsStep) RunList<&Component::OnPhysicsStep>(hook);
  if (hook == Hook::Overlay) RunList<&Component::OnOverlay>(hook);
}

void Stage::TellAll(const std::function<void(Component&)>& call) {
  // Gathered beforehand, so that calls may reshape the tree during the walk.
  std::vector<SceneObject*> objects;
  for (SceneObject* root : roots_) Flatten(*root, objects);
  for (SceneObject* object : objects) object->Tell(call);
}

void Stage::Doom(SceneObject& object) {
  if (!object.Alive() || std::exchange(object.doomed_, true)) return;
  doomed_objects_.push_back(&object);
  Refresh(object);
}

void Stage::Doom(Component& component) {
  if (!component.Alive() || std::exchange(component.doomed_, true)) return;
  doomed_components_.push_back(&component);
  Refresh(component);
}

void Stage::DoomAfter(SceneObject& object, float seconds) {
  sentences_.push_back({&object, Clock::PreciseNow() + seconds});
}

// Scripts go before the engine components that they may still use.
void Stage::SayFarewell(const Components& components) {
  for (const bool scripts : {true, false}) {
    for (Component* component : components) {
      // The script test must come first: otherwise the first pass would mark engine components as
      // dying and the second would skip them.
      if (component->class_->is_script != scripts || std::exchange(component->dying_, true)) continue;
      // With dying_ set, this runs the disable hook of a component in play, ahead of its
      // destruction hook.
      Refresh(*component);
      if (component->created_) component->OnDestroy();
    }
  }
}

void Stage::Destroy(Component& component) {
  if (component.dying_) return;
  SayFarewell({&component});
  auto& siblings = component.owner_->components_;
  // Looked up after the farewell, whose hooks may have added components and moved the list.
  const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  Bury(component);
  dead_.push_back(std::move(*place));
  siblings.erase(place);
}

void Stage::Destroy(SceneObject& object) { DestroyTogether(std::array{&object}); }

// No reference goes dead until the last hook has run: objects that end together can still reach each other.
void Stage::DestroyTogether(std::span<SceneObject* const> tops) {
  std::vector<SceneObject*> objects;
  // Destruction hooks may add to what is being destroyed.
  for (Components components;; components.clear()) {
    objects.clear();
    for (SceneObject* top : tops) Flatten(*top, objects);
    for (SceneObject* object : objects) {
      for (const auto& component : object->components_) {
        if (!component->dying_) components.push_back(component.get());
      }
    }
    if (components.empty()) break;
    SayFarewell(components);
  }
  // From the back, where a list of siblings is cheapest to shorten.
  for (auto top = tops.rbegin(); top != tops.rend(); ++top) {
    // A hook may have destroyed one of the tops already.
    if ((*top)->Alive()) (*top)->Unlink();
  }
  for (SceneObject* object : objects) Bury(*object);
}

void Stage::Bury(Component& component) {
  // The scheduler holds plain pointers to owners, so their entries must end before the component
  // is freed.
  scheduler_.StopRoutines(component);
  scheduler_.CancelCalls(component, std::nullopt);
  component.Retire();
}

void Stage::Bury(SceneObject& object) {
  if (!object.Alive()) return;
  for (const auto& component : object.components_) Bury(*component);
  object.Retire();
  object.active_in_scene_ = false;
  const size_t index = object.stage_index_;
  // The last object fills the gap, which avoids shifting the rest: burying number 1 of 0 to 4
  // moves number 4 to place 1. The order of objects_ therefore means nothing.
  objects_.back()->stage_index_ = index;
  std::swap(objects_[index], objects_.back());
  dead_.push_back(std::move(objects_.back()));
  objects_.pop_back();
}

void Stage::FreeTheDead() {
  // The hook lists and the scheduler may still point at dead components, so both are tidied before
  // the memory goes.
  UpdateHookLists();
  scheduler_.Sweep();
  std::exchange(dead_, {}).clear();
}

void Stage::EndFrame() {
  // Taken out of the member first, because those not yet due are pushed back into it during the
  // loop.
  for (const Sentence& sentence : std::exchange(sentences_, {})) {
    if (!sentence.object) continue;
    sentence.due <= Clock::PreciseNow() ? Doom(*sentence.object) : sentences_.push_back(sentence);
  }
  // Destruction hooks may doom more, which still goes in this frame.
  while (!doomed_objects_.empty() || !doomed_components_.empty()) {
    for (Component* component : std::exchange(doomed_components_, {})) {
      if (component) Destroy(*component);
    }
    for (SceneObject* object : std::exchange(doomed_objects_, {})) {
      if (object) Destroy(*object);
    }
  }
  FreeTheDead();
}

void Stage::Unload() {
  // Repeated because destruction hooks may make new roots. Kept roots stay, with everything below
  // them.
  for (std::vector<SceneObject*> leaving;; leaving.clear()) {
    std::ranges::remove_copy_if(roots_, std::back_inserter(leaving), &SceneObject::kept_);
    if (leaving.empty()) break;
    DestroyTogether(leaving);
  }
  EndFrame();
}

// Spares nothing, not even kept objects. Templates are not among the roots, so whatever remains
// after those is destroyed tree by tree.
void Stage::Clear() {
  while (!roots_.empty()) DestroyTogether(std::vector(roots_));
  while (!objects_.empty()) Destroy(objects_.back()->Root());
  EndFrame();
}

}  // namespace pipkin
