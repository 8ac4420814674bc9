/*
 * Keeps each saved game as one file in the device's data folder, and the name of the last one in
 * the preferences. A path is built only after its name has passed IsValidFilename. Saving and
 * loading go through the encoder and decoder of save_format.h.
 */
#include "world/core/save_system.h"

#include <algorithm>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/device/device.h"
#include "platform/services/preferences.h"
#include "world/core/player_data.h"
#include "world/core/save_format.h"

namespace pipkin::Thornmere::SaveSystem {
namespace {

std::string PathOf(const std::string& filename) {
  return fmt::format("{}/{}{}", Device::DataFolder(), filename, extension);
}

}  // namespace

bool IsValidFilename(std::string_view filename) {
  using namespace std::string_view_literals;
  // One character that is not white space is enough, so " a" passes. The `sv` suffix keeps the NUL
  // in the second set, where a plain literal would end before it.
  return filename.find_first_not_of(" \t\n\v\f\r") != filename.npos &&
         filename.find_first_of("./\0"sv) == filename.npos;
}

bool DoesFileExist(const std::string& filename) {
  return IsValidFilename(filename) && Files::Exists(PathOf(filename));
}

std::vector<std::string> GetAllSave() {
  std::vector<std::string> names;
  for (const std::string& file : Files::List(Device::DataFolder())) {
    if (!file.ends_with(extension) || file.find('/') != file.npos) continue;
    // The name ends at the first dot, so "a.thornmere" and "a.b.thornmere" both give "a", hence
    // the search before adding.
    std::string name = file.substr(0, file.find('.'));
    if (std::ranges::find(names, name) == names.end()) names.push_back(std::move(name));
  }
  return names;
}

bool SaveFile(const std::string& filename, const PlayerData& data) {
  if (!IsValidFilename(filename)) return false;
  try {
    // The game is encoded in full before Replace is called.
    Files::Replace(PathOf(filename), EncodeGame(data));
    return true;
  } catch (const Files::Error& error) {
    Log::Info("Error Saving Data {}", error.what());
    return false;
  }
}

std::unique_ptr<PlayerData> LoadFile(const std::string& filename) {
  if (!DoesFileExist(filename)) return nullptr;
  try {
    return DecodeGame(Files::Read(PathOf(filename)));
  } catch (const std::runtime_error& error) {
    Log::Info("Error Loading Data {}", error.what());
    return nullptr;
  }
}

void DeleteFile(const std::string& filename) {
  if (IsValidFilename(filename)) Files::Remove(PathOf(filename));
}

void SetLastSave(const std::string& filename) {
  if (IsValidFilename(filename)) Preferences::SetText(last_save_id, filename);
}

std::string GetLastSave() { return Preferences::Text(last_save_id); }

}  // namespace pipkin::Thornmere::SaveSystem
