/*
 * Turns the content folder into assets and keeps them for later requests. What is not loaded yet
 * comes either from the type's own reader, which is given the file's bytes, or from a YAML
 * description, which may be a file of its own or one entry of a set file and may extend others.
 * The lookup tables hold plain pointers into the lists that own the documents and assets. The
 * functions in Assets pass on to the one current store, so all of them but Enrol need a store to
 * exist.
 */
#include "platform/assets/asset_store.h"

#include <fmt/format.h>

#include "platform/base/files.h"
#include "platform/base/log.h"

namespace pipkin {
namespace {

constexpr std::string_view kYaml = ".yaml";
constexpr std::string_view kSet = ".set.yaml";

AssetStore* current = nullptr;

// A static inside a function is made at the first call, so types can enrol while other globals are
// still being set up.
std::vector<const AssetType*>& EnrolledTypes() {
  static std::vector<const AssetType*> types;
  return types;
}

std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

// The nearest description that names a class decides, so one can override the class of what it
// extends. Null when none names one.
const ClassInfo* ClassOf(const std::vector<const DataNode*>& lineage) {
  for (const DataNode* description : lineage) {
    const DataNode* name = description->Find("class");
    if (!name) continue;
    const ClassInfo* info = ClassInfo::Named(name->Text());
    if (!info || info->is_component) name->Fail(fmt::format("unknown class \"{}\"", name->Text()));
    return info;
  }
  return nullptr;
}

}  // namespace

// Keeps a content fault to the piece of work it occurs in: the rest of that piece is skipped and
// the caller goes on. Other exceptions pass through.
void LogFault(const std::function<void()>& work) {
  try {
    work();
  } catch (const ContentError& error) {
    Log::Error("{}", error.what());
  }
}

AssetStore::AssetStore(std::string folder) : folder_(std::move(folder)) {
  for (std::string& path : Files::List(folder_)) files_.insert(files_.end(), std::move(path));
  if (!HasFile("settings/engine.yaml")) throw ContentError(folder_ + ": this is no folder of baked content");
  // Set last, so that a constructor that throws leaves no pointer to a dead store.
  current = this;
}

AssetStore::~AssetStore() {
  Clear();
  current = nullptr;
}

AssetStore& AssetStore::Current() { return *current; }

std::vector<std::string> AssetStore::FilesIn(std::string_view folder) const {
  // The closing slash keeps "sky" from matching "skyline/a.yaml". An empty folder gives an empty
  // prefix, which matches every file.
  const std::string prefix =
      folder.empty() || folder.ends_with('/') ? std::string(folder) : fmt::format("{}/", folder);
  std::vector<std::string> found;
  for (auto file = files_.lower_bound(prefix); file != files_.end() && file->starts_with(prefix); ++file) {
    found.push_back(*file);
  }
  return found;
}

// Only listed files are opened, so no name can lead out of the content folder.
std::string AssetStore::ReadFile(std::string_view path) const {
  if (!HasFile(path))
    throw ContentError(fmt::format("{}: there is no such file in the content folder", path));
  if (const auto supplied = supplied_.find(path); supplied != supplied_.end()) return supplied->second;
  try {
    return Files::Read(fmt::format("{}/{}", folder_, path));
  } catch (const Files::Error& error) {
    throw ContentError(error.what());
  }
}

// `documents_` owns each tree and `parsed_` only points to it. A tree that Supply drops from
// `parsed_` therefore lives on for those who still hold references into it.
const DataNode& AssetStore::ReadData(std::string_view path) {
  if (const auto known = parsed_.find(path); known != parsed_.end()) return *known->second;
  documents_.push_back(std::make_unique<DataNode>(DataNode::Parse(ReadFile(path), std::string(path))));
  return *(parsed_[std::string(path)] = documents_.back().get());
}

// Later reads and loads of this path see the new bytes. An asset already made from the old ones
// stays alive in `lasting_`.
void AssetStore::Supply(const std::string& path, std::string bytes) {
  files_.insert(path);
  supplied_[path] = std::move(bytes);
  parsed_.erase(path);
  loaded_.erase(path);
}

void AssetStore::Withhold(std::string_view folder) {
  // FilesIn returns a copy, so erasing does not disturb the loop.
  for (const std::string& path : FilesIn(folder)) files_.erase(path);
}

void AssetStore::OpenSets(const std::string& folder) {
  for (const std::string& file : FilesIn(folder)) {
    // FilesIn also lists subfolders, whose sets are left for their own turn. The insertion comes
    // last so that only sets about to be read are marked, and before the reading so that a faulty
    // one is reported once.
    if (!file.ends_with(kSet) || FolderOf(file) != folder || !opened_sets_.insert(file).second) continue;
    LogFault([&] {
      for (const DataNode& member : ReadData(file).Entries()) {
        const std::string path = fmt::format("{}/{}{}", folder, member.Key(), kYaml);
        // A file of its own wins over a set's entry, and the first set opened wins over later
        // ones.
        if (HasFile(path) || !set_members_.emplace(path, &member).second) {
          Log::Error("{}: there is another \"{}\" in this folder", member.Place(), member.Key());
        }
      }
    });
  }
}

// For "data" and "foes/crab" it tries the file "data/foes/crab.yaml", then an entry "crab" in the
// sets directly in "data/foes". Those are opened only when the file is missing.
const DataNode* AssetStore::Description(std::string_view top_folder, std::string_view name) {
  const std::string path = fmt::format("{}/{}{}", top_folder, name, kYaml);
  if (HasFile(path)) return &ReadData(path);
  if (!set_members_.contains(path)) OpenSets(FolderOf(path));
  const auto member = set_members_.find(path);
  return member == set_members_.end() ? nullptr : member->second;
}

std::set<std::string> AssetStore::Names(std::string_view top_folder, std::string_view folder,
                                        std::string_view extension) {
  const std::string prefix = fmt::format("{}/{}{}", top_folder, folder, folder.empty() ? "" : "/");
  std::set<std::string> names;
  const auto add = [&](const std::string& path) {
    if (!path.starts_with(prefix) || !path.ends_with(extension) || path[path.rfind('/') + 1] == '_') return;
    // Names are relative to the top folder and lack the extension: with "data" and ".yaml",
    // "data/foes/crab.yaml" gives "foes/crab".
    names.insert(path.substr(top_folder.size() + 1, path.size() - top_folder.size() - 1 - extension.size()));
  };
  for (const std::string& file : FilesIn(prefix)) file.ends_with(kSet) ? OpenSets(FolderOf(file)) : add(file);
  // Holds the entries of every set opened so far, from other folders too; `add` drops those
  // outside the prefix.
  for (const auto& member : set_members_) add(member.first);
  return names;
}

// The description itself, then what it extends, and so on.
AssetStore::Lineage AssetStore::LineageOf(const AssetType& type, const DataNode& description) {
  Lineage lineage{&description};
  while (const DataNode* name = lineage.back()->Find("extends")) {
    const DataNode* base = Description(type.folder, name->Text());
    if (!base) name->Fail(fmt::format("there is no \"{}\" in {}", name->Text(), type.folder));
    // Checked before the push, so a circle of any length ends here instead of looping for ever.
    if (std::ranges::count(lineage, base)) name->Fail(fmt::format("\"{}\" extends itself", name->Text()));
    lineage.push_back(base);
  }
  return lineage;
}

const ClassInfo* AssetStore::DeclaredClass(const AssetType& type, std::string_view name) {
  const DataNode* description = Description(type.folder, name);
  return description ? ClassOf(LineageOf(type, *description)) : nullptr;
}

// Builds an asset from its description and all that it extends. A bad field or a failing OnLoaded
// is logged and the asset is still returned, while a fault in the lineage or class is thrown
// before anything is made.
Asset* AssetStore::Make(const AssetType& type, const DataNode& description, std::string_view name,
                        const std::string& key) {
  const Lineage lineage = LineageOf(type, description);
  const ClassInfo* info = ClassOf(lineage);
  if (!info && !type.own_class.create) description.Fail("\"class\" is missing");
  // Without a class in the lineage, the type's own is used, provided that it can be created.
  if (!info) info = &type.own_class;

  Asset* asset = lasting_.emplace_back(static_cast<Asset*>(info->create().release())).get();
  asset->asset_name = name;
  // Known before its fields are set, since they may lead back to it.
  loaded_[key] = asset;
  // Farthest base first, so nearer values overwrite it. If the base has speed 3 and the
  // description speed 5, the asset ends with 5; a field only in the base keeps the base's value.
  for (auto written = lineage.rbegin(); written != lineage.rend(); ++written) {
    for (const DataNode& entry : (*written)->Entries()) {
      if (entry.Key() == "class" || entry.Key() == "extends" || entry.Key().starts_with('_')) continue;
      LogFault([&] { info->Fields(*asset).Read(static_cast<Object*>(asset), entry, {}); });
    }
  }
  try {
    asset->OnLoaded();
  } catch (const ContentError& error) {
    Log::Error("{}: {}", description.Place(), error.what());
  }
  return asset;
}

// Unlike in Make, the asset enters `loaded_` only after OnLoaded has succeeded, so a failed file
// is tried again at the next request.
Asset* AssetStore::MakeFromFile(const AssetType& type, std::string_view name, const std::string& path) {
  try {
    std::unique_ptr<Asset> made = type.read(std::string(name), ReadFile(path));
    Asset* asset = lasting_.emplace_back(std::move(made)).get();
    asset->asset_name = name;
    asset->OnLoaded();
    return loaded_[path] = asset;
  } catch (const std::exception& error) {
    const std::string_view reason = error.what();
    // Puts the path in front unless the reason already starts with it.
    throw ContentError(reason.starts_with(path) ? std::string(reason) : fmt::format("{}: {}", path, reason));
  }
}

// Null means that nothing has this name; a file that exists but cannot be used throws ContentError
// instead.
Asset* AssetStore::Load(const AssetType& type, std::string_view name) {
  if (Asset* located = type.locate ? type.locate(std::string(name)) : nullptr) return located;
  const std::string path = fmt::format("{}/{}{}", type.folder, name, type.extension);
  if (const auto known = loaded_.find(path); known != loaded_.end()) return known->second;
  if (type.read) return HasFile(path) ? MakeFromFile(type, name, path) : nullptr;
  const DataNode* description = Description(type.folder, name);
  return description ? Make(type, *description, name, path) : nullptr;
}

Asset* AssetStore::LoadInPlace(const AssetType& type, const DataNode& description) {
  if (type.read) description.Fail("expected a name");
  // A reader may hand in a copy that it frees again, so an address alone could come to mean something else.
  const std::string key = fmt::format("{} {}", description.Place(), fmt::ptr(&description));
  const auto known = loaded_.find(key);
  return known != loaded_.end() ? known->second : Make(type, description, description.Place(), key);
}

// Without a keeper the asset lasts until Clear.
void AssetStore::Hold(std::unique_ptr<Asset> asset, const Object* keeper) {
  keeper ? held_.push_back({std::move(asset), keeper}) : lasting_.push_back(std::move(asset));
}

void AssetStore::RehearseAll() {
  for (const AssetType* type : EnrolledTypes()) {
    for (const std::string& name : Names(type->folder, "", type->extension)) {
      // A folder that holds several classes cannot tell what a file without `class` is; its users can.
      const bool shared = type->folder == Asset::kFolder;
      // One guard for each asset, so a faulty one does not keep the others from being tried.
      LogFault([&] {
        if (!shared || DeclaredClass(*type, name) == &type->own_class) Load(*type, name);
      });
    }
  }
}

void AssetStore::EndFrame() {
  std::erase_if(held_, [](const Held& held) { return !held.keeper; });
}

// The table goes first, since it points into the lists. The lasting assets then go one by one,
// newest first.
void AssetStore::Clear() {
  loaded_.clear();
  held_.clear();
  while (!lasting_.empty()) lasting_.pop_back();
}

namespace Assets {

// Never throws a ContentError: faults are logged and give null. IfMissing::Quiet silences only a
// missing asset or one of another class.
Asset* Load(const AssetType& type, std::string_view name, IfMissing if_missing) {
  Asset* found = nullptr;
  LogFault([&] {
    Asset* asset = current->Load(type, name);
    if (asset && type.kind->includes(*asset)) {
      found = asset;
    } else if (if_missing == IfMissing::LogError) {
      Log::Error("{}/{}{}: {}", type.folder, name, type.extension,
                 asset ? "it is of another class" : "not found");
    }
  });
  return found;
}

std::vector<Asset*> LoadAll(const AssetType& type, std::string_view folder) {
  std::vector<Asset*> found;
  for (const std::string& name : current->Names(type.folder, folder, type.extension)) {
    LogFault([&] {
      // In the shared folder, a description without a class cannot be told apart by type, so it is
      // passed over.
      if (type.folder == Asset::kFolder && !current->DeclaredClass(type, name)) return;
      if (Asset* asset = Load(type, name, IfMissing::Quiet)) found.push_back(asset);
    });
  }
  return found;
}

// A map is an asset written in place, anything else a name. Faults are thrown with the node's
// place, for the caller to handle.
Asset* Read(const AssetType& type, const DataNode& node) {
  Asset* asset = node.IsMap() ? current->LoadInPlace(type, node) : current->Load(type, node.Text());
  if (!asset) node.Fail(fmt::format("there is no \"{}\" in {}", node.Text(), type.folder));
  if (!type.kind->includes(*asset)) node.Fail(fmt::format("\"{}\" is of another class", asset->asset_name));
  return asset;
}

void Enrol(const AssetType& type) {
  // Compared by address, so enrolling the same type twice keeps one entry.
  if (!std::ranges::count(EnrolledTypes(), &type)) EnrolledTypes().push_back(&type);
}

void Hold(std::unique_ptr<Asset> asset, const Object* keeper) { current->Hold(std::move(asset), keeper); }
bool HasFile(std::string_view path) { return current->HasFile(path); }
std::string ReadFile(std::string_view path) { return current->ReadFile(path); }
const DataNode& ReadData(std::string_view path) { return current->ReadData(path); }
std::vector<std::string> FilesIn(std::string_view folder) { return current->FilesIn(folder); }
void Supply(const std::string& path, std::string bytes) { current->Supply(path, std::move(bytes)); }
void Withhold(std::string_view folder) { current->Withhold(folder); }

}  // namespace Assets
}  // namespace pipkin
