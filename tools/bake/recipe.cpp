/*
 * Stores recipes by path and resolves one of them into the settings that a baker reads. Open lays
 * a recipe over its bases, and Use finds another by name and opens it in a copy. A Recipe's
 * lookups go through Reach, which notes the path in a set shared by the copies, so the outermost
 * recipe knows what the nested ones needed.
 */
#include "bake/recipe.h"

#include <fmt/format.h>

namespace pipkin::bake {
namespace {

// Up to and with the last slash.
std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

}  // namespace

std::vector<std::string> RecipeBook::Add(const std::string& file, const DataNode& parsed) {
  // The file's own name plays no part in the path, so files in one folder must not repeat a key.
  const std::string folder = file == kPaletteFile ? "palette/" : FolderOf(file);
  std::vector<std::string> paths;
  for (const DataNode& recipe : parsed.Entries()) {
    const std::string& key = recipe.Key();
    if (key.empty() || key.find_first_of("/\\\t\n") != key.npos) recipe.Fail("a name must be a file name");
    const auto [entry, added] = recipes_.emplace(folder + key, recipe);
    if (!added) recipe.Fail(fmt::format("\"{}\" is also at {}", key, entry->second.Place()));
    paths.push_back(entry->first);
  }
  return paths;
}

const DataNode* RecipeBook::Find(const std::string& path) const {
  const auto found = recipes_.find(path);
  return found == recipes_.end() ? nullptr : &found->second;
}

Recipe::Recipe(const RecipeBook& book, const std::string& path) : book_(&book) { Open(path); }

int64_t Recipe::Seed() const { return static_cast<int64_t>(HashText(path_)); }

const DataNode* Recipe::Reach(const std::string& path) const {
  // Noted before the lookup, so that a missing path is on record too and a recipe added there
  // later counts as a change.
  reached_->insert(path);
  return book_->Find(path);
}

void Recipe::Open(const std::string& path) {
  path_ = path;
  // Listed before the bases are opened, so that Use catches a recipe that extends itself, directly
  // or through others.
  users_.push_back(path);
  const DataNode& own = *Reach(path);
  const DataNode* bases = own.IsMap() ? own.Find("extends") : nullptr;
  DataNode inherited;
  if (bases) {
    const std::string kind = path.substr(0, path.find('/'));
    // A later base lies over an earlier one: with [a, b], a key in both comes from b. The recipe's
    // own keys then go over the result.
    for (const DataNode& base : OneOrMany(*bases)) inherited = Use(kind, base).node_.MergedOver(inherited);
  }
  node_ = own.Without("extends").MergedOver(inherited);
}

Recipe Recipe::Use(std::string_view kind, const DataNode& name) const {
  const std::string folder = FolderOf(name.File());
  for (const std::string& below : {folder.substr(folder.find('/') + 1), std::string()}) {
    const std::string path = fmt::format("{}/{}{}", kind, below, name.Text());
    if (!Reach(path)) continue;
    // The first match decides: "panel" used by "pictures/ui/panel" from within its own folder is a
    // fault, even if "pictures/panel" exists.
    if (std::ranges::count(users_, path)) name.Fail(fmt::format("\"{}\" uses itself", name.Text()));
    // The copy takes the chain of users along but hands nothing back to it, so two recipes may use
    // the same third one.
    Recipe used = *this;
    used.Open(path);
    return used;
  }
  name.Fail(fmt::format("there is no recipe \"{}\" in {}", name.Text(), kind));
}

Color Recipe::Colour(const DataNode& value) const {
  return ReadNamedColour(value, [this](const std::string& name) { return Reach("palette/" + name); });
}

void CheckKeys(const DataNode& map, Keys known, Keys also_known) {
  for (const DataNode& entry : map.Entries()) {
    if (std::ranges::count(known, entry.Key()) || std::ranges::count(also_known, entry.Key())) continue;
    entry.Fail(fmt::format("unknown key \"{}\"; known here: {} {}", entry.Key(), fmt::join(known, " "),
                           fmt::join(also_known, " ")));
  }
}

float FloatOr(const DataNode& map, std::string_view key, float fallback) {
  const DataNode* value = map.Find(key);
  return value ? value->Float() : fallback;
}

Vec2 Vector2Or(const DataNode& map, std::string_view key, Vec2 fallback) {
  const DataNode* value = map.Find(key);
  return value ? value->Vector2() : fallback;
}

bool BoolOr(const DataNode& map, std::string_view key, bool fallback) {
  const DataNode* value = map.Find(key);
  return value ? value->Bool() : fallback;
}

int IntOr(const DataNode& map, std::string_view key, int fallback, int low, int high) {
  const DataNode* value = map.Find(key);
  if (!value) return fallback;
  // Compared in 64 bits, before the cast could lose any. The fallback is not checked against the
  // range.
  const int64_t number = value->Integer();
  if (number < low || number > high) value->Fail(fmt::format("\"{}\" must be {} to {}", key, low, high));
  return static_cast<int>(number);
}

int Choice(const DataNode& value, Keys choices) {
  const auto found = std::ranges::find(choices, value.Text());
  if (found == choices.end()) {
    value.Fail(fmt::format("\"{}\" is none of: {}", value.Text(), fmt::join(choices, " ")));
  }
  return static_cast<int>(found - choices.begin());
}

std::vector<DataNode> OneOrMany(const DataNode& value) {
  // An empty list gives no values, so a caller that needs one must check, as Paint does.
  return value.IsList() ? value.Items() : std::vector{value};
}

uint64_t HashText(std::string_view text, uint64_t hash) {
  constexpr uint64_t kPrime = 0x100000001b3;
  // Unsigned, since a plain char above 127 is negative on some machines and would change the hash.
  for (const unsigned char byte : text) hash = (hash ^ byte) * kPrime;
  // Marks the end, so that "ab" then "c" differs from "a" then "bc".
  return (hash ^ 0x100) * kPrime;
}

}  // namespace pipkin::bake
