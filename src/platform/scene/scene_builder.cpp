/*
 * Builds a tree of objects from a parsed description, going down recursively: each description is
 * applied to one object, and each of its entries leads to a property, a component, a child, an
 * override or a nested template. The first pass sets properties at once, but only notes component
 * fields in written_ and objects to drop in removed_. SetFields works through both lists
 * afterwards, so it has to follow MakeObjects, and ReportMissingNeeds has to follow SetFields. The
 * scope handed down through the calls is the top object of the description or template that an
 * entry was written in, and goes along when its fields are read.
 */
#include "platform/scene/scene_builder.h"

#include <charconv>

#include "platform/assets/asset_store.h"
#include "platform/base/log.h"
#include "platform/scene/registration.h"
#include "platform/scene/stage.h"

namespace pipkin {
namespace {

using ObjectKeys = std::map<std::string, void (*)(SceneObject&, const DataNode&), std::less<>>;

// The map is made on the first call, so a key can be registered during static initialisation,
// whatever the order in which source files are initialised.
ObjectKeys& AddedKeys() {
  static ObjectKeys keys;
  return keys;
}

// False says only that the key is none of these; ApplyEntry then decides whether it is a fault.
bool ApplyProperty(const DataNode& entry, SceneObject& object) {
  const std::string& key = entry.Key();
  if (key == "name") {
    object.name = entry.Text();
  } else if (key == "position") {
    object.SetLocalPosition(entry.Vector3());
  } else if (key == "rotation") {
    object.SetLocalRotation(FromEuler(entry.Vector3()));
  } else if (key == "scale") {
    object.SetLocalScale(entry.Vector3());
  } else if (key == "tag") {
    object.tag = entry.Text();
  } else if (key == "layer") {
    object.SetLayer(ReadLayer(entry));
  } else if (key == "active") {
    object.SetActive(entry.Bool());
  } else if (key == "static") {
    object.is_static = entry.Bool();
  } else {
    return false;
  }
  return true;
}

// The position replaces the one the description gave, while yaw and scale are added on top of it:
// with a described scale of 2, a fifth number of 1.5 gives 3. A list of the wrong length fails
// before anything is changed.
void ApplyShortPose(const DataNode& pose, SceneObject& object) {
  const std::vector<DataNode>& numbers = pose.Items();
  if (numbers.size() < 3 || numbers.size() > 5) pose.Fail("expected x, y, z and perhaps yaw and scale");
  object.SetLocalPosition({numbers[0].Float(), numbers[1].Float(), numbers[2].Float()});
  if (numbers.size() > 3)
    object.SetLocalRotation(TurnAbout(kUp, numbers[3].Float()) * object.LocalRotation());
  if (numbers.size() > 4) object.SetLocalScale(object.LocalScale() * numbers[4].Float());
}

}  // namespace

// The first registration of a key stays; emplace ignores a later one.
void RegisterObjectKey(std::string_view key, void (*apply)(SceneObject& object, const DataNode& value)) {
  AddedKeys().emplace(key, apply);
}

// For "Slot#2" the name ends at index 4 and the number is read from index 5. Without a '#', or
// when no digits follow it, number keeps its 1. The name is a view into `text`, which must live as
// long as this does.
Numbered::Numbered(std::string_view text) : name(text.substr(0, text.find('#'))) {
  if (name.size() < text.size())
    std::from_chars(text.data() + name.size() + 1, text.data() + text.size(), number);
}

// An empty path gives `start` itself, and empty steps, as in "a//b" or "a/", are skipped. Going
// above a root gives null, which ends the loop.
SceneObject* FollowPath(SceneObject& start, std::string_view path) {
  SceneObject* object = &start;
  while (object && !path.empty()) {
    const std::string_view step = path.substr(0, path.find('/'));
    // The last step has no slash after it, so the length is capped: "b" removes one character, not
    // two.
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    if (step == "..") {
      object = object->Parent();
    } else if (!step.empty() && step != ".") {
      Numbered wanted(step);
      // The number is counted down only where the name matches, so "Slot#2" goes from 2 to 1 at
      // the first Slot and stops at the second. A number of 0 or less finds nothing.
      const auto child = std::ranges::find_if(object->Children(), [&](const SceneObject* each) {
        return each->name == wanted.name && --wanted.number == 0;
      });
      object = child == object->Children().end() ? nullptr : *child;
    }
  }
  return object;
}

Component* ComponentNamed(const SceneObject& object, std::string_view name) {
  Numbered wanted(name);
  for (Component* component : object.FindAll<Component>()) {
    if (component->Class().name == wanted.name && --wanted.number == 0) return component;
  }
  return nullptr;
}

SceneObject* SceneBuilder::MakeObjects(const DataNode& description, std::string name) {
  SceneObject* top = Stage::Current().Make(std::move(name), nullptr);
  // The description itself counts as open, so a template built as the top object is also caught
  // when it contains itself further down.
  open_templates_ = {&description};
  LogFault([&] { Apply(description, *top, *top); });
  return top;
}

// The order decides who wins: the template comes first, so that the entries here overwrite what it
// set. Registered keys follow in the order of the map, and then the remaining entries. A scale of
// 2 in the template and 3 here ends as 3.
void SceneBuilder::Apply(const DataNode& description, SceneObject& object, SceneObject& scope) {
  if (const DataNode* base = description.Find("template")) LogFault([&] { ApplyTemplate(*base, object); });
  for (const auto& [key, apply] : AddedKeys()) {
    if (const DataNode* value = description.Find(key)) LogFault([&] { apply(object, *value); });
  }
  for (const DataNode& entry : description.Entries()) LogFault([&] { ApplyEntry(entry, object, scope); });
}

// Nested templates form a stack in open_templates_, compared by the address of their description.
// The same template may be used many times side by side, but not within itself. Its entries get
// `object` as their scope, not the scope of whoever placed it.
void SceneBuilder::ApplyTemplate(const DataNode& name, SceneObject& object) {
  const DataNode* description = AssetStore::Current().Description(kTemplateFolder, name.Text());
  if (!description) name.Fail(fmt::format("there is no template \"{}\"", name.Text()));
  if (std::ranges::count(open_templates_, description)) {
    name.Fail(fmt::format("the template \"{}\" contains itself", name.Text()));
  }
  // What extends a template keeps its own name; what merely places one takes the template's.
  const std::string own_name = object.name;
  // "props/lamp" gives "lamp"; without a slash, npos + 1 wraps to 0 and the whole name is taken.
  if (own_name.empty()) object.name = name.Text().substr(name.Text().rfind('/') + 1);
  open_templates_.push_back(description);
  // Faults are caught here rather than further out, so that the pop below still happens.
  LogFault([&] { Apply(*description, object, object); });
  open_templates_.pop_back();
  if (!own_name.empty()) object.name = own_name;
}

// A capital first letter marks a component. The keys let through at the end are handled by Apply
// or AddChild and only must not be reported as unknown.
void SceneBuilder::ApplyEntry(const DataNode& entry, SceneObject& object, SceneObject& scope) {
  const std::string& key = entry.Key();
  if (std::isupper(key[0])) {
    ApplyComponent(entry, object, scope);
  } else if (key == "children") {
    for (const DataNode& child : entry.Items()) LogFault([&] { AddChild(child, object, scope); });
  } else if (key == "overrides") {
    for (const DataNode& change : entry.Entries()) LogFault([&] { ApplyOverride(change, object, scope); });
  } else if (!ApplyProperty(entry, object)) {
    // Keys that begin with an underscore hold YAML anchors.
    const bool dealt_with =
        key == "template" || key == "copies" || key[0] == '_' || AddedKeys().contains(key);
    if (!dealt_with) entry.Fail(fmt::format("unknown key \"{}\"", key));
  }
}

// A component that is already there, perhaps from a template, is reused, so a description can
// change single fields of it. It is then in written_ twice, the template's record first, and
// SetFields lets the later one win.
void SceneBuilder::ApplyComponent(const DataNode& entry, SceneObject& object, SceneObject& scope) {
  const ClassInfo* info = ClassInfo::Named(Numbered(entry.Key()).name);
  if (!info || !info->is_component) entry.Fail(fmt::format("unknown component \"{}\"", entry.Key()));
  Component* component = ComponentNamed(object, entry.Key());
  if (entry.Tag() == "remove") {
    if (!component) entry.Fail(fmt::format("there is no \"{}\" to remove", entry.Key()));
    return component->RemoveNow();
  }
  if (!component) component = object.Attach(*info);
  // Also without fields, so that a fault of the component can name the line that brought it.
  written_.push_back({component, &entry, &scope});
}

// The key is tried as a path first and then as the name of any descendant. The target must lie
// strictly below `object`, so "." and ".." are refused. Removal waits for SetFields.
void SceneBuilder::ApplyOverride(const DataNode& entry, SceneObject& object, SceneObject& scope) {
  SceneObject* target = FollowPath(object, entry.Key());
  if (!target) target = object.Descendant(entry.Key());
  if (!target || target == &object || !target->IsWithin(object)) {
    entry.Fail(fmt::format("there is no object \"{}\" below \"{}\"", entry.Key(), object.name));
  }
  entry.Tag() == "remove" ? removed_.push_back(target) : Apply(entry, *target, scope);
}

// With "copies", the whole description is built anew for each item, and the item is then applied
// over it; an empty list makes no child. The empty name lets a template supply its own.
void SceneBuilder::AddChild(const DataNode& description, SceneObject& parent, SceneObject& scope) {
  const auto add = [&]() -> SceneObject& {
    SceneObject& child = *Stage::Current().Make("", &parent);
    Apply(description, child, scope);
    return child;
  };
  const DataNode* copies = description.Find("copies");
  if (!copies) return void(add());
  for (const DataNode& copy : copies->Items()) {
    SceneObject& child = add();
    copy.IsList() ? ApplyShortPose(copy, child) : Apply(copy, child, scope);
  }
}

void SceneBuilder::SetFields() {
  for (const auto& [component, fields, scope] : written_) {
    // A component removed during the first pass leaves an empty Ref behind.
    if (!component) continue;
    const FieldTable& table = component->Class().Fields(*component);
    for (const DataNode& entry : fields->Entries()) {
      LogFault([&] {
        if (entry.Key() == "enabled") return component->SetEnabled(entry.Bool());
        table.Read(static_cast<Object*>(component), entry, {&component->Owner(), scope});
      });
    }
  }
  // Last of all, so that references to them read as absent instead of being faults.
  for (SceneObject* object : removed_) {
    // Destroying an object takes those below it along, so a later entry may already be empty.
    if (object) object->DestroyNow();
  }
}

void SceneBuilder::ReportMissingNeeds(const SceneObject& top, std::string_view file) const {
  for (const Component* component : top.FindAllInChildren<Component>(Search::AlsoInactive)) {
    const std::string_view need = component->MissingNeed();
    if (need.empty()) continue;
    std::string place(file);
    for (const WrittenFields& written : written_) {
      // The search runs on to the end, so of several records for a component the last one, written
      // outside its template, gives the place.
      if (written.component.Get() == component) place = written.fields->Place();
    }
    Log::Error("{}: {} of \"{}\" needs {}", place, component->Class().name, component->Owner().name, need);
  }
}

std::vector<SceneObject*> SceneBuilder::ReleaseChildren(SceneObject& top) {
  // The list is emptied first, so that destroying the top does not take the children with it.
  // Without a parent their local pose becomes their world pose, hence MarkMoved.
  std::vector<SceneObject*> children = std::exchange(top.children_, {});
  for (SceneObject* child : children) {
    child->parent_ = nullptr;
    child->dormant_ = true;
    child->MarkMoved();
  }
  top.DestroyNow();
  return children;
}

}  // namespace pipkin
