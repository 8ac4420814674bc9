// How a name written in content finds its scene object, component or template.

#include <fmt/core.h>

#include "platform/scene/fields.h"
#include "platform/scene/scene_builder.h"
#include "platform/scene/scenes.h"

namespace pipkin {
namespace {

// Breadth first from `top` itself, leaving out the branch that was searched before.
SceneObject* NearestBelow(SceneObject& top, const SceneObject* searched, Numbered& wanted) {
  std::vector<SceneObject*> queue{&top};
  for (size_t next = 0; next < queue.size(); ++next) {
    SceneObject* object = queue[next];
    // The number is shared by all the calls of one search. With 2 wanted, the first match lowers
    // it to 1 and the search goes on, perhaps into a wider branch, until the second brings it to
    // 0.
    if (object->name == wanted.name && --wanted.number == 0) return object;
    for (SceneObject* child : object->Children()) {
      if (child != searched) queue.push_back(child);
    }
  }
  return nullptr;
}

SceneObject* Nearest(std::string_view name, const Reading& reading) {
  Numbered wanted(name);
  const SceneObject* searched = nullptr;
  // Climbs from the owner one parent at a time and searches each wider branch without the part
  // already done, so nearer matches come first. The scope is compared with what was searched last,
  // so it is itself searched but nothing above it is.
  for (SceneObject* top = reading.owner; top && searched != reading.scope; top = top->Parent()) {
    if (SceneObject* found = NearestBelow(*top, searched, wanted)) return found;
    searched = top;
  }
  return nullptr;
}

SceneObject& Resolve(std::string_view path, const DataNode& node, const Reading& reading) {
  // Without an owner there is no hierarchy to search, so the path can only mean a template.
  if (node.Tag() == "template" || !reading.owner) {
    SceneObject* found = Scenes::Template(path);
    // Every scene that asks for a broken template is at fault, not only the first.
    if (!found && Scenes::TemplateIsBroken(path))
      node.Fail(fmt::format("the template \"{}\" has faults", path));
    if (!found) node.Fail(fmt::format("there is no template \"{}\"", path));
    return *found;
  }
  // Only the first part is searched for; the rest is followed from there. For "Door/Handle",
  // Nearest looks for "Door" and FollowPath gets "/Handle". A leading slash leaves the first part
  // empty and starts from the scope, while "." and ".." start from the owner.
  const std::string_view first = path.substr(0, path.find('/'));
  SceneObject* found = nullptr;
  if (first.empty()) {
    found = FollowPath(*reading.scope, path);
  } else if (first == "." || first == "..") {
    found = FollowPath(*reading.owner, path);
  } else if (SceneObject* start = Nearest(first, reading)) {
    found = FollowPath(*start, path.substr(first.size()));
  }
  if (!found) node.Fail(fmt::format("there is no object \"{}\"", path));
  return *found;
}

}  // namespace

SceneObject* ReadObjectReference(const DataNode& node, const Reading& reading) {
  return &Resolve(node.Text(), node, reading);
}

Component* ReadComponentReference(const Kind& kind, const DataNode& node, const Reading& reading) {
  const std::string_view text = node.Text();
  const size_t colon = text.find(':');
  const SceneObject& object = Resolve(text.substr(0, colon), node, reading);
  // "Door" takes the first component of the kind on that object, and "Door:Hinge" the one named
  // "Hinge".
  Component* found = colon == text.npos ? object.First(kind) : ComponentNamed(object, text.substr(colon + 1));
  // A component chosen by name may be of another class, and the Ref reader casts the result
  // without a check of its own.
  if (!found || !kind.includes(*found)) {
    node.Fail(fmt::format("\"{}\" has no component of the class that \"{}\" takes", text, node.Key()));
  }
  return found;
}

}  // namespace pipkin
