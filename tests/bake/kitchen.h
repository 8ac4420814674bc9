#pragma once

#include <string>

#include "bake/recipe.h"

namespace pipkin::bake {

// Recipes written in a test, with a palette of the primary colours.
class Kitchen {
 public:
  // `yaml` is the text of "KIND/test.recipe.yaml".
  Kitchen(const std::string& kind, const std::string& yaml) : kind_(kind) {
    Add("palette.yaml", "{red: [1, 0, 0], green: [0, 1, 0], blue: [0, 0, 1], white: [1, 1, 1]}");
    Add(kind + "/test.recipe.yaml", yaml);
  }

  void Add(const std::string& file, const std::string& yaml) { book_.Add(file, DataNode::Parse(yaml, file)); }
  Recipe operator[](const std::string& name) const { return Recipe(book_, kind_ + '/' + name); }

 private:
  std::string kind_;
  RecipeBook book_;
};

// The text of the ContentError that `work` throws; empty when it throws none.
template <class Work>
std::string FaultOf(const Work& work) {
  try {
    work();
  } catch (const ContentError& fault) {
    return fault.what();
  }
  return "";
}

}  // namespace pipkin::bake
