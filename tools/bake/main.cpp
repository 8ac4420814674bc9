/*
 * Reads the command line and either draws a preview sheet of chosen models or bakes a content
 * folder into an output folder. For a bake it fills an Order with one baker per kind of content
 * and with fonts to import, hands it to Bake, and prints the faults and the number of files
 * written. The exit code is 0 for success, 1 for faults and 2 for wrong arguments.
 */
#include <fmt/core.h>

#include <filesystem>

#include "bake/models/builder.h"
#include "bake/models/glb.h"
#include "bake/models/preview.h"
#include "bake/oven.h"
#include "bake/pictures/picture.h"
#include "bake/sounds/sound.h"

int main(int argc, char** argv) {
  using namespace pipkin::bake;
  // At least one model must follow the sheet's name; otherwise this falls through to the usage
  // text.
  if (argc > 4 && argv[1] == std::string_view("--preview")) {
    try {
      PreviewModels(argv[2], argv[3], {argv + 4, argv + argc});
      return 0;
    } catch (const std::exception& fault) {
      fmt::print(stderr, "{}\n", fault.what());
      return 1;
    }
  }
  if (argc != 3) {
    fmt::print(
        stderr,
        "usage: bake CONTENT_FOLDER OUTPUT_FOLDER\n"
        "       bake --preview CONTENT_FOLDER SHEET.png MODEL[:CLIP[:PHASE]][@YAW,PITCH,ZOOM,HEIGHT]...\n");
    return 2;
  }
  const auto whole_path = [](const char* path) { return std::filesystem::weakly_canonical(path).string(); };
  Order order{.source_folder = whole_path(argv[1]), .output_folder = argv[2], .tool = whole_path(argv[0])};
  order.bakers["models"] = {".glb", [](const Recipe& recipe) { return EncodeGlb(BuildModel(recipe)); }};
  order.bakers["pictures"] = {".png", BakePicture};
  order.bakers["sounds"] = {".wav", BakeSound};
  order.imports["fonts/Bold.ttf"] = FONT_FOLDER "/Quicksand-Bold.ttf";
  order.imports["fonts/Medium.ttf"] = FONT_FOLDER "/Quicksand-Medium.ttf";

  const Outcome outcome = Bake(order);
  for (const std::string& fault : outcome.faults) fmt::print(stderr, "{}\n", fault);
  if (!outcome.written.empty()) fmt::print("Baked {} files\n", outcome.written.size());
  return outcome.faults.empty() ? 0 : 1;
}
