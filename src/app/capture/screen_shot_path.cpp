/*
 * Finds and writes files by relative path in an ordered list of folders. SaveData first tries the
 * place where GetPersistentFile finds the file, then the folders in turn; each attempt goes
 * through TryToWrite, which logs a Files::Error and returns false. GetPersistentDataPath stands
 * apart from the list and builds its path from the root.
 */
#include "app/capture/screen_shot_path.h"

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/device/device.h"
#include "platform/scene/per_run.h"

namespace pipkin::ScreenShotPath {
namespace {

PerRun<std::vector<std::string>> _persistentDataPaths;

bool IsFolder(const std::string& path) {
  std::error_code ignored;
  // The overload with an error code returns false for a path that is missing or can't be read,
  // where the other would throw.
  return std::filesystem::is_directory(path, ignored);
}

std::string ParentOf(const std::string& path) { return std::filesystem::path(path).parent_path(); }

// Throws Files::Error.
void ProvideFolder(const std::string& path) {
  if (IsFolder(path)) return;
  Log::Info("creating directory: {}", path);
  Files::MakeFolder(path);
}

bool TryToWrite(const std::string& path, std::string_view data) {
  try {
    // The relative path may name a folder of its own, as captureScreenShots does, so that folder
    // is provided before the file.
    ProvideFolder(ParentOf(path));
    Files::Replace(path, data);
    return true;
  } catch (const Files::Error& error) {
    Log::Warning("couldn't save data to: {}", path);
    Log::Error("{}", error.what());
    return false;
  }
}

}  // namespace

const std::vector<std::string>& persistentDataPaths() {
  // An empty list means that it is not worked out yet. Afterwards it has at least one entry, which
  // persistentDataPath relies on for front().
  if (_persistentDataPaths->empty()) _persistentDataPaths->push_back(Device::DataFolder());
  return *_persistentDataPaths;
}

std::string persistentDataPath() { return persistentDataPaths().front(); }

std::string GetPersistentDataPath(const std::vector<std::string>& components) {
  std::string path;
  // "data" and "shots" give "/data/shots". With no names the path stays empty, has no parent
  // folder, and the result is empty.
  for (const std::string& component : components) path += "/" + component;
  if (!IsFolder(ParentOf(path))) return {};
  try {
    ProvideFolder(path);
  } catch (const Files::Error& error) {
    Log::Error("{}", error.what());
    return {};
  }
  if (IsDirectoryWritable(path)) return path;
  Log::Warning("persistent data path not writable: {}", path);
  return {};
}

bool IsDirectoryWritable(const std::string& path) {
  // The random name makes it unlikely that opening the probe empties a file that is already there.
  const std::string probe = fmt::format("{}/{:08x}.probe", path, std::random_device()());
  // The temporary stream closes at the end of this statement, so the probe is no longer open when
  // it is removed.
  const bool made = std::ofstream(probe).is_open();
  return made && Files::Remove(probe);
}

std::string GetPersistentFile(const std::string& relativePath) {
  for (const std::string& folder : persistentDataPaths()) {
    if (FileExists(folder, relativePath)) return folder + "/" + relativePath;
  }
  return {};
}

bool FileExists(const std::string& path, const std::string& relativePath) {
  // An empty relative path would otherwise ask about the folder itself.
  return !relativePath.empty() && IsFolder(path) && Files::Exists(path + "/" + relativePath);
}

bool SaveData(const std::string& relativePath, std::string_view data) {
  // A path that leads outside is not even looked up; the overload below refuses it too, so the
  // result is false.
  const std::string existing = Files::StaysInside(relativePath) ? GetPersistentFile(relativePath) : "";
  return (!existing.empty() && TryToWrite(existing, data)) || SaveData(relativePath, data, 0);
}

bool SaveData(const std::string& relativePath, std::string_view data, int pathIndex) {
  const std::vector<std::string>& folders = persistentDataPaths();
  // A negative index counts as 0, and one past the end tries no folder and fails.
  for (int i = std::max(pathIndex, 0); Files::StaysInside(relativePath) && i < std::ssize(folders); ++i) {
    if (TryToWrite(folders[i] + "/" + relativePath, data)) return true;
  }
  Log::Warning("couldn't save data to any persistent data path");
  return false;
}

}  // namespace pipkin::ScreenShotPath
