/*
 * Finds scene and template descriptions, has SceneBuilder turn them into objects, and swaps one
 * scene for the next. A requested scene is only noted; EndFrame carries out the change through
 * LoadNow, which unloads, builds and then wakes. Templates are built at first use and kept unwoken
 * in a map as originals for copying. The functions in Scenes hand their work to the one living
 * SceneLoader or to the Stage, so both must exist before they are used.
 */
#include "platform/scene/scene_loader.h"

#include "platform/assets/asset_store.h"
#include "platform/scene/clock.h"
#include "platform/scene/fields.h"
#include "platform/scene/scene_builder.h"
#include "platform/scene/stage.h"

namespace pipkin {
namespace {

constexpr std::string_view kSceneFolder = "scenes";

// Set by the constructor and cleared by the destructor; the functions below use it without
// checking, and a second loader would take the place of the first.
SceneLoader* current = nullptr;

// Empty when there is none.
std::string SceneFile(std::string_view name) {
  // The leading slash makes the match cover a whole file name: "den" finds "scenes/den.yaml" but
  // not "scenes/garden.yaml". If several folders hold the name, the first file listed is taken.
  const std::string ending = fmt::format("/{}.yaml", name);
  for (const std::string& path : Assets::FilesIn(kSceneFolder)) {
    if (path.ends_with(ending)) return path;
  }
  return {};
}

// Null, after a log line, for a scene that is missing or is no YAML.
const DataNode* ReadScene(std::string_view name) {
  const std::string file = SceneFile(name);
  const DataNode* description = nullptr;
  // A fault thrown in here is logged and leaves `description` null, which is how callers learn of
  // it.
  LogFault([&] {
    if (file.empty()) throw ContentError(fmt::format("There is no scene \"{}\"", name));
    const DataNode& parsed = Assets::ReadData(file);
    if (!parsed.IsMap()) parsed.Fail("expected a map");
    description = &parsed;
  });
  return description;
}

// The count is carried out by value because the builder that keeps it ends with BuildScene.
struct BuiltScene {
  SceneObject& top;
  int faults;
};

BuiltScene BuildScene(const DataNode& description) {
  SceneBuilder builder;
  SceneObject* top = builder.MakeObjects(description, "Scene");
  builder.SetFields();
  builder.ReportMissingNeeds(*top, description.File());
  // ReleaseChildren destroys the top object, and its components would vanish with it. The error is
  // logged while the builder still lives, so it counts among the faults.
  if (top->Find<Component>())
    Log::Error("{}: a scene's components belong on its children", description.File());
  return {*top, builder.Faults()};
}

}  // namespace

SceneLoader::SceneLoader() { current = this; }
SceneLoader::~SceneLoader() { current = nullptr; }
SceneLoader& SceneLoader::Current() { return *current; }

// The description is read right away, so that an unknown name fails here and leaves an earlier
// request standing. A valid request replaces the earlier one together with its SceneLoad, which
// the loader owns. One not in the background starts out ready, so the next EndFrame can load it.
SceneLoad* SceneLoader::Request(std::string_view name, bool in_background) {
  if (!ReadScene(name)) return nullptr;
  wanted_ = name;
  load_ = std::make_unique<SceneLoad>();
  if (!in_background) load_->progress = SceneLoad::kReady;
  return load_.get();
}

// A background load takes at least two calls: the first raises its progress to kReady and returns,
// and a later one loads, as soon as `held` is off.
void SceneLoader::EndFrame() {
  if (wanted_.empty()) return;
  const bool was_ready = std::exchange(load_->progress, SceneLoad::kReady) == SceneLoad::kReady;
  if (!was_ready || load_->held) return;
  load_->progress = 1.0f;
  load_->done = true;
  // The request is cleared, and marked done above, before loading starts. A script that asks for
  // another scene while this one wakes therefore has its request kept, and a load that throws is
  // not tried again in the next frame.
  LoadNow(std::exchange(wanted_, {}));
}

// The description is read before anything is unloaded, so a missing scene leaves the present one
// running. Faults in the build show only after that point: when they make this throw, the old
// scene has been unloaded and active_name already names the new one.
bool SceneLoader::LoadNow(std::string_view name) {
  const DataNode* description = ReadScene(name);
  if (!description) return false;
  Stage::Current().Unload();
  unloaded.Raise();
  active_name = name;
  Clock::MarkSceneLoad();
  const BuiltScene scene = BuildScene(*description);
  if (refuses_faults && scene.faults > 0) {
    scene.top.DestroyNow();
    throw ContentError(fmt::format("{}: the scene cannot be played with these faults", description->File()));
  }
  Stage::Current().Wake(SceneBuilder::ReleaseChildren(scene.top));
  // Counted after waking and before the event: listeners to `loaded` see the new number, hooks run
  // by Wake still the old one.
  ++loads;
  loaded.Raise();
  return true;
}

// A template is built again only if its top object has been destroyed since. An unknown name is
// not remembered and is looked up anew each time.
SceneObject* SceneLoader::Template(std::string_view name) {
  const auto known = templates_.find(name);
  if (known != templates_.end() && known->second.top)
    return known->second.broken ? nullptr : known->second.top;
  SceneObject* top = nullptr;
  LogFault([&] {
    const DataNode* description = AssetStore::Current().Description(SceneBuilder::kTemplateFolder, name);
    if (!description) return;
    SceneBuilder builder;
    top = builder.MakeObjects(*description, std::string(name.substr(name.rfind('/') + 1)));
    // Known before its fields are set, since they may lead back to it.
    KnownTemplate& made = templates_[std::string(name)];
    made.top = top;
    builder.SetFields();
    // Its copies are made during play, when nothing checks them any more: whoever would copy it gets none.
    builder.ReportMissingNeeds(*top, description->Place());
    if (builder.Faults() > 0) {
      // The top object stays in the map although callers get null, so that the next request finds
      // the entry and neither builds nor logs again.
      made.broken = true;
      top = nullptr;
    }
  });
  return top;
}

// Answers only for templates read so far and does not read any itself; false can also mean that
// the name is not known yet.
bool SceneLoader::IsBroken(std::string_view name) const {
  const auto known = templates_.find(name);
  return known != templates_.end() && known->second.top && known->second.broken;
}

void SceneLoader::RehearseAll() {
  // What a template needs may come from the scenes that place it, so it is checked as a whole only where it
  // is placed or first read to be copied.
  for (const std::string& name : AssetStore::Current().Names(SceneBuilder::kTemplateFolder, "", ".yaml")) {
    // Building this one has already logged its faults.
    if (templates_.contains(name)) continue;
    LogFault([&] {
      SceneBuilder builder;
      SceneObject* top =
          builder.MakeObjects(*AssetStore::Current().Description(SceneBuilder::kTemplateFolder, name), name);
      builder.SetFields();
      top->DestroyNow();
    });
  }
  for (const std::string& file : Assets::FilesIn(kSceneFolder)) {
    // BuildScene also reports missing needs, which the loop over templates leaves out.
    LogFault([&] { BuildScene(Assets::ReadData(file)).top.DestroyNow(); });
  }
}

namespace Scenes {
namespace {

// Depth first, until `visit` returns true.
template <class Visit>
SceneObject* Walk(const std::vector<SceneObject*>& objects, Search search, const Visit& visit) {
  // An object is visited before its children. With ActiveOnly, an inactive object hides everything
  // below it too.
  for (SceneObject* object : objects) {
    if (!object->Active() && search == Search::ActiveOnly) continue;
    if (SceneObject* found = visit(*object) ? object : Walk(object->Children(), search, visit)) return found;
  }
  return nullptr;
}

}  // namespace

bool Exists(std::string_view name) { return !SceneFile(name).empty(); }
const std::string& ActiveName() { return current->active_name; }

void Load(std::string_view name) { current->Request(name, false); }

// The index counts from 0 in the "scenes" list of the engine settings.
void Load(int index) {
  const auto names = ReadSettings<std::vector<std::string>>("engine", "scenes");
  if (index < 0 || index >= std::ssize(names)) return Log::Error("There is no scene number {}", index);
  Load(names[index]);
}

Ref<SceneLoad> LoadInBackground(std::string_view name) { return current->Request(name, true); }
bool LoadNow(std::string_view name) { return current->LoadNow(name); }
Event<>& Unloaded() { return current->unloaded; }
Event<>& Loaded() { return current->loaded; }
SceneObject* Template(std::string_view name) { return current->Template(name); }
bool TemplateIsBroken(std::string_view name) { return current->IsBroken(name); }

// Every template of the folder is built if it was not yet; broken ones are left out.
std::vector<SceneObject*> TemplatesIn(std::string_view folder) {
  std::vector<SceneObject*> found;
  for (const std::string& name :
       AssetStore::Current().Names(SceneBuilder::kTemplateFolder, folder, ".yaml")) {
    if (SceneObject* loaded = Template(name)) found.push_back(loaded);
  }
  return found;
}

const std::vector<SceneObject*>& Roots() { return Stage::Current().Roots(); }
int ObjectCount() { return Stage::Current().ObjectCount(); }

SceneObject* FindNamed(std::string_view name, Search search) {
  return Walk(Roots(), search, [&](const SceneObject& object) { return object.name == name; });
}

SceneObject* FindTagged(std::string_view tag, Search search) {
  return Walk(Roots(), search, [&](const SceneObject& object) { return object.tag == tag; });
}

std::vector<SceneObject*> FindAllTagged(std::string_view tag, Search search) {
  std::vector<SceneObject*> found;
  // Returning false each time keeps the walk going through the whole tree.
  Walk(Roots(), search, [&](SceneObject& object) {
    if (object.tag == tag) found.push_back(&object);
    return false;
  });
  return found;
}

Component* First(const Kind& kind, Search search) {
  const SceneObject* owner =
      Walk(Roots(), search, [&](const SceneObject& object) { return object.First(kind); });
  return owner ? owner->First(kind) : nullptr;
}

std::vector<Component*> All(const Kind& kind, Search search) {
  std::vector<Component*> found;
  Walk(Roots(), search, [&](const SceneObject& object) {
    std::ranges::copy(object.All(kind), std::back_inserter(found));
    return false;
  });
  return found;
}

}  // namespace Scenes
}  // namespace pipkin
