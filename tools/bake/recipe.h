#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/named_colour.h"

namespace pipkin::bake {

// Every recipe of the content folder by path: kind, folder and key, such as "sounds/home/click". The named
// colours are among them, as "palette/coral".
class RecipeBook {
 public:
  static bool Holds(std::string_view file) { return file == kPaletteFile || file.ends_with(".recipe.yaml"); }

  // `file` is relative to the content folder. Returns the paths of its recipes. Throws ContentError.
  std::vector<std::string> Add(const std::string& file, const DataNode& parsed);

  // Null when there is none.
  const DataNode* Find(const std::string& path) const;

 private:
  std::map<std::string, DataNode> recipes_;
};

// What a baker works from. Faults are thrown as ContentError. An output is baked again when the recipe or
// anything reached through it changes, so a baker reads nothing else and seeds its own random numbers.
// Copies share one record of what was reached and belong to one thread.
class Recipe {
 public:
  // `path` must be in the book, which must outlive the recipe.
  Recipe(const RecipeBook& book, const std::string& path);

  // Such as "sounds/home/click".
  const std::string& Path() const { return path_; }
  // The same for every bake of this path.
  int64_t Seed() const;

  // The recipe, laid over the one (or the list of ones) that its `extends` names: see DataNode::MergedOver.
  const DataNode& Node() const { return node_; }

  // Another recipe of `kind` ("models", "pictures", "sounds"). The name is looked for in the folder of the
  // file where it is written ("ui" for "pictures/ui/kit.recipe.yaml"), then as a full name ("ui/panel").
  // Recipes that use each other in a circle are a fault.
  Recipe Use(std::string_view kind, const DataNode& name) const;

  // See ReadNamedColour.
  Color Colour(const DataNode& value) const;

  // Every path that was looked for so far, found or not.
  const std::set<std::string>& Reached() const { return *reached_; }

 private:
  const DataNode* Reach(const std::string& path) const;
  void Open(const std::string& path);

  const RecipeBook* book_;
  std::shared_ptr<std::set<std::string>> reached_ = std::make_shared<std::set<std::string>>();
  std::vector<std::string> users_;
  std::string path_;
  DataNode node_;
};

// Fails, with its line, on the first key of `map` that is in neither list.
using Keys = std::initializer_list<std::string_view>;
void CheckKeys(const DataNode& map, Keys known, Keys also_known = {});

// The number under `key`, or `fallback` when the map lacks it.
float FloatOr(const DataNode& map, std::string_view key, float fallback);
Vec2 Vector2Or(const DataNode& map, std::string_view key, Vec2 fallback);
bool BoolOr(const DataNode& map, std::string_view key, bool fallback);
// Also fails outside `low` to `high`.
int IntOr(const DataNode& map, std::string_view key, int fallback, int low, int high);

// The position of the value's text among `choices`. Fails when it is none of them.
int Choice(const DataNode& value, Keys choices);

// The items of a list, or the value alone.
std::vector<DataNode> OneOrMany(const DataNode& value);

// A hash that is the same on every machine. Pass an earlier result to go on from it.
uint64_t HashText(std::string_view text, uint64_t hash = 0xcbf29ce484222325);

}  // namespace pipkin::bake
