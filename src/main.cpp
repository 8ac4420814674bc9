/*
 * Turns the command line into run options, registers the game's classes and runs the game. Parsing
 * comes first, so a request for help or a bad option ends the program before anything else starts.
 * The exit status is 0 after a normal run, 2 for a bad option and EXIT_FAILURE for other
 * exceptions.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "game.h"
#include "platform/app/run_loop.h"

namespace pipkin {
namespace {

constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 8192;
constexpr int kBadOption = 2;

Int2 ReadSize(const std::string& text) {
  Int2 size;
  char rest;
  // The extra character catches trailing text: "720x1280" reads two items, but "720x1280p" reads
  // three and is refused. Five digits at most keep each number within an int.
  const bool read = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) == 2;
  if (!read || std::min(size.x, size.y) < kSmallestSide || std::max(size.x, size.y) > kLargestSide) {
    throw CLI::ValidationError(
        "--size", fmt::format("{} is not WxH with sides from {} to {}", text, kSmallestSide, kLargestSide));
  }
  return size;
}

// The parser keeps references into `run` and fills them when it parses, so `run` has to live until
// then.
void DescribeOptions(CLI::App& line, RunOptions& run) {
  AppOptions& app = run.app;
  line.add_option("--scene", run.scene, "Start there instead of StartScene")->option_text("NAME");
  line.add_option_function<std::string>(
          "--size", [&app](const std::string& text) { app.size = ReadSize(text); },
          "Portrait window size; a landscape scene swaps the sides")
      ->option_text("WxH");
  line.add_option("--data-dir", app.data_folder, "Keep preferences, saves and screenshots there")
      ->option_text("DIR");
  line.add_option("--content", app.content_folder, "Use another baked content folder")->option_text("DIR");
  line.add_flag("--headless", app.headless,
                "No window or sound device; frames of 1/45 s, as fast as they can");
  line.add_option("--frames", run.frames, "Exit after N frames")
      ->check(CLI::Range(1, std::numeric_limits<int>::max()))
      ->option_text("N");
  line.add_option("--seed", app.seed, "Seed the random generator; a headless run then repeats exactly")
      ->option_text("N");
  line.add_option("--mic", app.microphone_file, "The microphone hears this from launch, then silence")
      ->option_text("FILE.wav");
  line.add_option("--record", app.record_file, "Write the final mix")->option_text("FILE.wav");
  line.add_option("--screenshot", run.screenshot_file, "Write the last frame")->option_text("FILE.png");
  line.add_option("--stats", run.statistics_file, "Write frame times and counts")->option_text("FILE.json");
}

int Fail(const std::exception& error, int status) {
  fmt::print(stderr, "pipkin: {}\n", error.what());
  return status;
}

int Main(int argument_count, char** arguments) {
  CLI::App line("Pipkin, the furry animal that repeats what you say.", "pipkin");
  try {
    // Content is looked for beside the executable, so the game can be started from any working
    // folder. A failure to read the link throws, which is why this is inside the try.
    const std::filesystem::path own_folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    RunOptions options{.app = {.content_folder = own_folder / "content", .headless = false},
                       .scene = "StartScene"};
    DescribeOptions(line, options);
    line.parse(argument_count, arguments);
    // No Wayland display can be reached without that folder, and looking for one prints complaints.
    if (!std::getenv("XDG_RUNTIME_DIR")) setenv("SDL_VIDEODRIVER", "x11", /*replace=*/0);
    RegisterGameClasses();
    Run(options);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& help) {
    // Help arrives as a CLI::Success, which is itself a ParseError, so it must be caught before
    // that type or it would be reported as a bad option.
    return line.exit(help);
  } catch (const CLI::ParseError& error) {
    return Fail(error, kBadOption);
  } catch (const std::exception& error) {
    return Fail(error, EXIT_FAILURE);
  }
}

}  // namespace
}  // namespace pipkin

int main(int argument_count, char** arguments) { return pipkin::Main(argument_count, arguments); }
