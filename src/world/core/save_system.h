#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pipkin::Thornmere {

class PlayerData;

// The saved games in the data folder, by name. Nothing is done for a name that is not valid.
namespace SaveSystem {

inline constexpr std::string_view last_save_id = "last_save_thornmere";
inline constexpr std::string_view extension = ".thornmere";

// Not blank, and without ".", "/" or NUL.
bool IsValidFilename(std::string_view filename);
bool DoesFileExist(const std::string& filename);
std::vector<std::string> GetAllSave();

// When it fails it logs why, and the file is as it was.
bool SaveFile(const std::string& filename, const PlayerData& data);
// Null when there is no such file, and after a log line when it cannot be read.
std::unique_ptr<PlayerData> LoadFile(const std::string& filename);
void DeleteFile(const std::string& filename);

// Kept in the preferences; empty before the first save.
void SetLastSave(const std::string& filename);
std::string GetLastSave();

}  // namespace SaveSystem
}  // namespace pipkin::Thornmere
