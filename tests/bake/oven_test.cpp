/*
 * Runs whole bakes over a folder on disk and checks which files are written, what they hold and
 * which faults are reported. Write fills the input folder, Run bakes it into the output folder and
 * Output reads a result back. The output folder stays between the runs of a test, so each run
 * depends on the writes and runs before it and their order matters. BakeWords stands in for a real
 * baker with plain text that shows which entries were merged and which names were found.
 */
#include "bake/oven.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/base/files.h"

namespace pipkin::bake {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Joins the entries of say, then the words of the quoted recipe, found by recursion through Use,
// then the alpha of the colour. Any change in what these resolve to therefore shows in the text.
std::string BakeWords(const Recipe& recipe) {
  const DataNode& node = recipe.Node();
  CheckKeys(node, {"say", "quote", "colour"});
  std::string words;
  if (const DataNode* say = node.Find("say")) {
    for (const DataNode& word : say->Entries()) words += word.Text();
  }
  if (const DataNode* quote = node.Find("quote")) words += BakeWords(recipe.Use("words", *quote));
  if (const DataNode* colour = node.Find("colour")) words += fmt::format("{}", recipe.Colour(*colour).a);
  return words;
}

// The folder and the date are declared last but initialised before the constructor's body, which
// needs both in Write. The destructor removes the whole folder.
class OvenTest : public testing::Test {
 protected:
  OvenTest() { Write("palette.yaml", "{mist: [1, 1, 1, 0.5], rose: [1, 0, 0]}"); }
  ~OvenTest() override { fs::remove_all(root); }

  static std::string NewFolder() {
    // mkdtemp replaces the six X's in place, so it needs a string that it may change.
    std::string pattern = testing::TempDir() + "oven.XXXXXX";
    return mkdtemp(pattern.data());
  }

  void Write(const std::string& file, const std::string& text) {
    const fs::path path = root + "/in/" + file;
    fs::create_directories(path.parent_path());
    // The stream is a temporary, closed at the end of this statement, so no late flush can disturb
    // the date set next.
    std::ofstream(path) << text;
    // Two writes can fall within one tick of the file system's clock.
    fs::last_write_time(path, date += std::chrono::seconds(1));
  }

  Outcome Run() {
    return Bake({root + "/in", root + "/out", {{"words", {".txt", BakeWords}}}, {}, root + "/tool"});
  }
  std::string Output(const std::string& file) { return Files::Read(root + "/out/" + file); }

  const std::string root = NewFolder();
  fs::file_time_type date = fs::file_time_type::clock::now();
};

TEST_F(OvenTest, MergesBasesAndResolvesNamesWhereTheyAreWritten) {
  Write("words/a/x.recipe.yaml", "_base: {say: {p: P, q: Q, r: R}, quote: _tail}\n_tail: {say: {t: near}}");
  Write("words/b/x.recipe.yaml",
        "_tail: {say: {t: far}}\n"
        "one: {extends: a/_base, say: {q: q, r: ~, s: S}, colour: mist/50}");
  Write("notes/plain.yaml", "kept");
  EXPECT_THAT(Run().written, ElementsAre("notes/plain.yaml", "palette.yaml", "words/b/one.txt"));
  // P comes from the base, q replaces Q, the null drops r, and S is new. The quoted _tail is the
  // one beside _base, "near", not the one in the file that extends it. Mist's alpha of 0.5 at 50%
  // gives 0.25.
  EXPECT_EQ(Output("words/b/one.txt"), "PqSnear0.25");
  EXPECT_EQ(Output("notes/plain.yaml"), "kept");
}

TEST_F(OvenTest, BakesOnlyWhatAChangeReaches) {
  Write("words/x.recipe.yaml", "a: {say: {w: A}}\nb: {colour: mist}");
  Write("words/deep/y.recipe.yaml", "c: {quote: a}");
  Run();
  EXPECT_THAT(Run().written, IsEmpty());

  // Recipe b moves down a line but keeps its content, so it is not baked again; c is, because it
  // quotes a.
  Write("words/x.recipe.yaml", "# Moved down a line.\na: {say: {w: Z}}\nb: {colour: mist}");
  EXPECT_THAT(Run().written, ElementsAre("words/a.txt", "words/deep/c.txt"));
  Write("palette.yaml", "{mist: [1, 1, 1, 0.75]}");
  EXPECT_THAT(Run().written, ElementsAre("palette.yaml", "words/b.txt"));
  // A recipe in the same folder as c now hides the a further up, so c changes although its own
  // file did not.
  Write("words/deep/nearer.recipe.yaml", "a: {say: {w: N}}");
  EXPECT_THAT(Run().written, ElementsAre("words/deep/a.txt", "words/deep/c.txt"));
  fs::remove(root + "/out/words/b.txt");
  EXPECT_THAT(Run().written, ElementsAre("words/b.txt"));

  fs::remove(root + "/in/words/deep/nearer.recipe.yaml");
  Run();
  // With the nearer recipe gone, c falls back to the a that says Z, and the output of the removed
  // recipe is deleted.
  EXPECT_EQ(Output("words/deep/c.txt"), "Z");
  EXPECT_FALSE(fs::exists(root + "/out/words/deep/a.txt"));
  // Seen from the input folder this is the tool path that Run passes to Bake. Its change makes the
  // three recipes a, b and c stale.
  Write("../tool", "newer");
  EXPECT_EQ(Run().written.size(), 3u);
}

TEST_F(OvenTest, ReportsFaultsWithTheirPlaceUntilTheyAreMended) {
  const std::pair<const char*, const char*> cases[] = {
      {"a:\n  sya: 1", "words/x.recipe.yaml:2: unknown key \"sya\""},
      {"a: {extends: b}\nb: {quote: a}", "uses itself"},
      {"a: {quote: nobody}", "words/x.recipe.yaml:1: there is no recipe \"nobody\""},
      {"a: {colour: puce}", "no colour \"puce\""},
      {"a: {colour: rose+much}", "percentage"},
      {"../a: {}", "must be a file name"},
      {"good: {}", "is also at words/good.recipe.yaml:1"},
      {"a: [", "words/x.recipe.yaml:"},
  };
  Write("words/good.recipe.yaml", "good: {say: {w: fine}}");
  for (const auto& [yaml, fault] : cases) {
    Write("words/x.recipe.yaml", yaml);
    // Nothing changes before the second run, yet the fault must be reported again and not be taken
    // as dealt with.
    for (int run = 0; run < 2; ++run) EXPECT_THAT(Run().faults, testing::Contains(HasSubstr(fault))) << yaml;
    EXPECT_EQ(Output("words/good.txt"), "fine");
  }
}

}  // namespace
}  // namespace pipkin::bake
