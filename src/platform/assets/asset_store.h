#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/base/data_node.h"

namespace pipkin {

// Runs `work`; a ContentError becomes an error line and play goes on.
void LogFault(const std::function<void()>& work);

// The state behind Assets: the content folder's files and everything made from them.
class AssetStore {
 public:
  // Throws ContentError when the folder holds no content.
  explicit AssetStore(std::string folder);
  ~AssetStore();
  static AssetStore& Current();

  bool HasFile(std::string_view path) const { return files_.contains(path); }
  std::vector<std::string> FilesIn(std::string_view folder) const;
  std::string ReadFile(std::string_view path) const;
  const DataNode& ReadData(std::string_view path);
  void Supply(const std::string& path, std::string bytes);
  void Withhold(std::string_view folder);

  // The YAML of one name, from a file of its own or from a set. Null when there is none. Throws ContentError.
  const DataNode* Description(std::string_view top_folder, std::string_view name);
  // Sorted, and relative to `top_folder`.
  std::set<std::string> Names(std::string_view top_folder, std::string_view folder,
                              std::string_view extension);

  // Null when there is none. Throws ContentError.
  Asset* Load(const AssetType& type, std::string_view name);
  Asset* LoadInPlace(const AssetType& type, const DataNode& description);
  // The class that a named YAML asset would be made of; null when it does not say.
  const ClassInfo* DeclaredClass(const AssetType& type, std::string_view name);
  void Hold(std::unique_ptr<Asset> asset, const Object* keeper);

  // Loads every asset of every registered class, so that their faults are logged.
  void RehearseAll();
  // Frees the run-time assets whose keepers are gone.
  void EndFrame();
  void Clear();

 private:
  struct Held {
    std::unique_ptr<Asset> asset;
    Ref<const Object> keeper;
  };
  using Lineage = std::vector<const DataNode*>;

  void OpenSets(const std::string& folder);
  Lineage LineageOf(const AssetType& type, const DataNode& description);
  Asset* Make(const AssetType& type, const DataNode& description, std::string_view name,
              const std::string& key);
  Asset* MakeFromFile(const AssetType& type, std::string_view name, const std::string& path);

  std::string folder_;
  std::set<std::string, std::less<>> files_;
  std::map<std::string, std::string, std::less<>> supplied_;
  std::map<std::string, const DataNode*, std::less<>> parsed_;
  std::vector<std::unique_ptr<DataNode>> documents_;
  std::set<std::string> opened_sets_;
  // By the path that each would have as a file of its own.
  std::map<std::string, const DataNode*, std::less<>> set_members_;

  // By path, or for one described in place by the address of its description.
  std::map<std::string, Asset*, std::less<>> loaded_;
  std::vector<std::unique_ptr<Asset>> lasting_;
  std::vector<Held> held_;
};

}  // namespace pipkin
