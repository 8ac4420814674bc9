// Which PlayerData is the live one, and its way to and from a file.

#include "platform/scene/per_run.h"
#include "platform/services/product.h"
#include "world/core/player_data.h"
#include "world/core/save_system.h"

namespace pipkin::Thornmere {
namespace {

constexpr const char* kUsualName = "player";

// The live game and the name it goes by. MakeLive sets both, so that they change together.
PerRun<std::unique_ptr<PlayerData>> player_data;
PerRun<std::string> file_loaded;

// By value, since the name may be that inside the game which is being replaced.
PlayerData* MakeLive(std::unique_ptr<PlayerData> game, std::string name) {
  *player_data = std::move(game);
  *file_loaded = std::move(name);
  return PlayerData::Get();
}

}  // namespace

PlayerData* PlayerData::Get() { return player_data->get(); }

// A game without a name does not count as loaded.
bool PlayerData::IsLoaded() { return Get() && !file_loaded->empty(); }

std::string PlayerData::GetLastSave() {
  const std::string name = SaveSystem::GetLastSave();
  return name.empty() ? kUsualName : name;
}

bool PlayerData::HasLastSave() { return HasSave(GetLastSave()); }

bool PlayerData::HasSave(const std::string& filename) { return SaveSystem::DoesFileExist(filename); }

PlayerData* PlayerData::NewGame(const std::string& filename) {
  return MakeLive(std::make_unique<PlayerData>(filename), filename);
}

PlayerData* PlayerData::NewGame() { return NewGame(GetLastSave()); }

PlayerData* PlayerData::Load(const std::string& filename) {
  // The live game is returned as it is, unsaved changes included, without reading the file again.
  if (Get() && *file_loaded == filename) return Get();
  std::unique_ptr<PlayerData> game = SaveSystem::LoadFile(filename);
  // A failed read leaves no live game but keeps the previous name. IsLoaded() is then false, and
  // the next Load() reads its file whatever the name.
  if (!game) return MakeLive(nullptr, *file_loaded);
  game->FixData();
  return MakeLive(std::move(game), filename);
}

PlayerData* PlayerData::AutoLoad(const std::string& filename) {
  // A live game wins, even one with another name; then comes the file, and last a new game.
  return Get() || Load(filename) ? Get() : NewGame(filename);
}

PlayerData* PlayerData::LoadLast() { return AutoLoad(GetLastSave()); }

void PlayerData::Unload() { MakeLive(nullptr, ""); }

void PlayerData::Delete(const std::string& filename) {
  SaveSystem::DeleteFile(filename);
  // Deleting the live game's file starts a new game under the same name, in memory until it is
  // saved.
  if (*file_loaded == filename) NewGame(filename);
}

bool PlayerData::Save(const std::string& filename, PlayerData* data) {
  if (!data || filename.empty()) return false;
  data->filename = filename;
  data->last_save = DateTime::Now();
  data->version = Product::Current().version;
  // If `data` is the live game, its ownership is moved out and back in, so the pointer stays
  // valid. Otherwise a copy goes live and `data` stays with the caller.
  MakeLive(data == Get() ? std::move(*player_data) : std::make_unique<PlayerData>(*data), data->filename);
  // A failed write leaves the game live but does not make it the last save.
  if (!SaveSystem::SaveFile(data->filename, *data)) return false;
  SaveSystem::SetLastSave(data->filename);
  return true;
}

bool PlayerData::Save() { return Save(*file_loaded, this); }

}  // namespace pipkin::Thornmere
