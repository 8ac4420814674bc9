#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/class_info.h"

namespace pipkin {

// Shared data with one instance for each name, alive until the application ends. The name is the path below
// the class's kFolder, without extension.
//
// Most are YAML read through SERIALISED. A class with a file format of its own declares
//   static constexpr std::string_view kExtension = ".png";
//   static std::unique_ptr<Texture> Read(const std::string& name, const std::string& bytes);  // May throw.
// and one that can be found inside something else, such as a model's mesh, declares
//   static Mesh* Locate(const std::string& name);  // Null to go on looking for a file.
// An asset made at run time belongs to whoever made it, or to Assets::Keep.
class Asset : public Object {
 public:
  static constexpr std::string_view kFolder = "definitions";

  // Its fields are set. Within a cycle of references, another asset's may not be yet. May throw ContentError.
  virtual void OnLoaded() {}

  std::string asset_name;

  SERIALISED();
};

template <class T>
concept FileAsset = requires {
  T::kExtension;
};

// How to find assets of one class.
struct AssetType {
  template <class T>
  static AssetType& Of() {
    static AssetType type = [] {
      AssetType made{&Kind::Of<T>(), T::kFolder};
      if constexpr (FileAsset<T>) {
        made.extension = T::kExtension;
        made.read = [](const std::string& name, const std::string& bytes) -> std::unique_ptr<Asset> {
          return T::Read(name, bytes);
        };
      }
      if constexpr (requires { &T::Locate; }) {
        made.locate = [](const std::string& name) -> Asset* { return T::Locate(name); };
      }
      return made;
    }();
    return type;
  }

  const Kind* kind;
  std::string_view folder;
  std::string_view extension = ".yaml";
  std::unique_ptr<Asset> (*read)(const std::string& name, const std::string& bytes) = nullptr;
  Asset* (*locate)(const std::string& name) = nullptr;
  // What is made when the YAML names no `class`.
  ClassInfo own_class;
};

namespace Assets {

enum class IfMissing { LogError, Quiet };

Asset* Load(const AssetType& type, std::string_view name, IfMissing if_missing);
std::vector<Asset*> LoadAll(const AssetType& type, std::string_view folder);
// From a name, or from a map that describes one in place. Throws ContentError.
Asset* Read(const AssetType& type, const DataNode& node);
void Enrol(const AssetType& type);

// Null, after an error line, when it is missing, damaged or of another class.
template <class T>
T* Load(std::string_view name) {
  return static_cast<T*>(Load(AssetType::Of<T>(), name, IfMissing::LogError));
}
// The same for one that need not exist.
template <class T>
T* Find(std::string_view name) {
  return static_cast<T*>(Load(AssetType::Of<T>(), name, IfMissing::Quiet));
}

// Every T in and below `folder` ("" for all), in order of name.
template <class T>
std::vector<T*> LoadAll(std::string_view folder) {
  std::vector<T*> found;
  for (Asset* asset : LoadAll(AssetType::Of<T>(), folder)) found.push_back(static_cast<T*>(asset));
  return found;
}

// Takes over an asset made at run time, until `keeper` is destroyed or, without one, the application ends.
void Hold(std::unique_ptr<Asset> asset, const Object* keeper);
template <class T>
T* Keep(std::unique_ptr<T> asset, const Object* keeper = nullptr) {
  T* kept = asset.get();
  Hold(std::move(asset), keeper);
  return kept;
}

// Plain files of the content folder, by paths such as "shaders/common/light.glsl". Reading throws
// ContentError.
bool HasFile(std::string_view path);
std::string ReadFile(std::string_view path);
// Parsed once; the result lasts as long as the application.
const DataNode& ReadData(std::string_view path);
// Whole paths in and below `folder`, sorted.
std::vector<std::string> FilesIn(std::string_view folder);
// For tests: adds a file, or replaces one for all that is read from now on.
void Supply(const std::string& path, std::string bytes);
// For tests: hides the files in and below `folder`, before any of them has been read.
void Withhold(std::string_view folder);

}  // namespace Assets
}  // namespace pipkin
