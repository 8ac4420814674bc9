#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bake/recipe.h"

namespace pipkin::bake {

struct Baker {
  std::string extension;
  // Returns the bytes of the file. Called on several threads at once.
  std::function<std::string(const Recipe&)> bake;
};

struct Order {
  std::string source_folder;
  // What was made from what is kept beside it, in a file of the same name with ".record" added.
  std::string output_folder;
  // By the top folder that they serve.
  std::map<std::string, Baker> bakers;
  // Files from outside the source folder, by their place in the output folder.
  std::map<std::string, std::string> imports;
  // The program that holds the bakers: when it changes, everything is baked again.
  std::string tool;
};

struct Outcome {
  // Relative to the output folder.
  std::vector<std::string> written;
  // One line each, naming the file. Whatever a fault does not touch is still baked.
  std::vector<std::string> faults;
};

// Brings the output folder up to date: bakes recipes, copies all other files and removes what an earlier bake
// made that has no source any more.
Outcome Bake(const Order& order);

}  // namespace pipkin::bake
