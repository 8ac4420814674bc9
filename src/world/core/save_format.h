#pragma once

#include <memory>
#include <string>
#include <string_view>

// A saved game as the bytes of its file. docs/WORLD.md gives the layout.
namespace pipkin::Thornmere {

class PlayerData;

std::string EncodeGame(const PlayerData& game);

// Also reads what other writers of the format produce. A member that the file lacks is zero, one that we lack
// is skipped, and so is a map entry without a record; PlayerData::FixData does the rest. Throws
// std::runtime_error for anything else that is amiss.
std::unique_ptr<PlayerData> DecodeGame(std::string_view bytes);

}  // namespace pipkin::Thornmere
