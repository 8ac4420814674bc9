#pragma once

#include <string>
#include <string_view>
#include <vector>

// Where the game may keep files. An empty string means that there is no such place.
namespace pipkin::ScreenShotPath {

// The best first, worked out once in a run. A desktop has just the data folder.
const std::vector<std::string>& persistentDataPaths();
std::string persistentDataPath();

// The folder that these names spell from the root, made if its parent exists, when it can be written to.
std::string GetPersistentDataPath(const std::vector<std::string>& components);
bool IsDirectoryWritable(const std::string& path);

// In the first of the folders that holds it.
std::string GetPersistentFile(const std::string& relativePath);
bool FileExists(const std::string& path, const std::string& relativePath);

// Over the file where it already is, or else into the first folder that takes it. A failure is logged, and
// leaves the old file whole.
bool SaveData(const std::string& relativePath, std::string_view data);
// Into the first folder from that one on that takes it.
bool SaveData(const std::string& relativePath, std::string_view data, int pathIndex);

}  // namespace pipkin::ScreenShotPath
