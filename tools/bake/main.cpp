#include <fmt/core.h>

#include <filesystem>

#include "bake/oven.h"
#include "bake/pictures/picture.h"

int main(int argc, char** argv) {
  using namespace pipkin::bake;
  if (argc != 3) {
    fmt::print(stderr, "usage: bake CONTENT_FOLDER OUTPUT_FOLDER\n");
    return 2;
  }
  const auto whole_path = [](const char* path) { return std::filesystem::weakly_canonical(path).string(); };
  Order order{.source_folder = whole_path(argv[1]), .output_folder = argv[2], .tool = whole_path(argv[0])};
  order.bakers["pictures"] = {".png", BakePicture};
  order.imports["fonts/Bold.ttf"] = FONT_FOLDER "/Quicksand-Bold.ttf";
  order.imports["fonts/Medium.ttf"] = FONT_FOLDER "/Quicksand-Medium.ttf";

  const Outcome outcome = Bake(order);
  for (const std::string& fault : outcome.faults) fmt::print(stderr, "{}\n", fault);
  if (!outcome.written.empty()) fmt::print("Baked {} files\n", outcome.written.size());
  return outcome.faults.empty() ? 0 : 1;
}
