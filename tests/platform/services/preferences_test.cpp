/*
 * Checks that preferences outlive a relaunch, are written while the game runs, and cope with
 * damaged files and a missing folder. The tests go through the static Preferences calls and look
 * at the file itself where its state matters. Relaunch is the hinge: what is read after it has
 * come from the file, not from memory.
 */
#include "platform/services/preferences.h"

#include <filesystem>
#include <thread>

#include "platform/base/files.h"
#include "support/test_app.h"

namespace pipkin {
namespace {

std::string FileOf(const TestApp& app) { return app.DataFolder() + "/preferences.yaml"; }

TEST(Preferences, AwkwardValuesSurviveARelaunch) {
  // Several of these would read back from plain YAML as null or a number if they were not marked
  // as text. The last needs its length given, as a C string would end at the null. The texts serve
  // as part of the keys too.
  const std::string texts[] = {
      "", "~", "null", "12", "a: \"b\"\n\\#", "Mission/Roll é", std::string("\0\t", 2)};
  // 16777216 is 2 to the 24th, where floats stop holding every whole number.
  const float numbers[] = {0.1f, -1e-30f, 16777216.0f, kInfinity};
  TestApp app;
  for (const std::string& text : texts) Preferences::SetText("key " + text, text);
  for (const float number : numbers) Preferences::SetFloat(fmt::format("{}", number), number);
  Preferences::SetInt("Least", INT32_MIN);
  Preferences::SetInt("Gone", 1);
  Preferences::Save();
  // Removed after the save, so its absence below shows that Relaunch carries over changes that no
  // Save followed.
  Preferences::Remove("Gone");

  app.Relaunch();
  for (const std::string& text : texts) EXPECT_EQ(Preferences::Text("key " + text, "lost"), text);
  for (const float number : numbers) EXPECT_EQ(Preferences::Float(fmt::format("{}", number)), number);
  EXPECT_EQ(Preferences::Int("Least"), INT32_MIN);
  // The value was stored as a whole number, so asking for a float gives the fallback instead of a
  // conversion.
  EXPECT_EQ(Preferences::Float("Least", 2.0f), 2.0f);
  EXPECT_FALSE(Preferences::Has("Gone"));

  Preferences::RemoveAll();
  app.Relaunch();
  EXPECT_FALSE(Preferences::Has("Least"));
  // No half-written or temporary file may be left beside the real one.
  EXPECT_THAT(Files::List(app.DataFolder()), testing::ElementsAre("preferences.yaml"));
}

TEST(Preferences, AValueThatKeepsChangingIsStillWritten) {
  TestApp app;
  for (int frame = 0; frame < 50; ++frame) {
    Preferences::SetInt("Distance", frame);
    app.RunFrames();
  }
  // The write is on a thread of its own.
  for (int look = 0; look < 3000 && !Files::Exists(FileOf(app)); ++look)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(Files::Exists(FileOf(app)));
}

TEST(Preferences, ADamagedFileIsSetAside) {
  TestApp app;
  // In order: cut off inside a key, a number too big for 32 bits, a value without its type, a list
  // in place of a map, and bytes that are not UTF-8. "A" is sound in the first three, yet one bad
  // entry turns the whole file away.
  for (const char* damage :
       {"\"A\": !int 1\n\"B", "A: !int 1\nB: !int 99999999999", "A: !int 1\nB: 2", "[A]", "\xff\x01"}) {
    Files::Replace(FileOf(app), damage);
    app.Relaunch();
    EXPECT_FALSE(Preferences::Has("A")) << damage;
    // The damaged bytes are kept unchanged, and those of a later round take the place of the
    // earlier ones.
    EXPECT_EQ(Files::Read(FileOf(app) + ".damaged"), damage);
    EXPECT_THAT(app.LogLines().back(), testing::HasSubstr("preferences.yaml"));
  }
}

TEST(Preferences, AFailedWriteIsReportedOnceAndTriedAgain) {
  TestApp app;
  // Without its folder the file cannot be written, so both saves below fail, but only the first is
  // reported.
  std::filesystem::remove_all(app.DataFolder());
  Preferences::SetInt("Coins", 5);
  Preferences::Save();
  Preferences::Save();
  EXPECT_EQ(app.TakeErrors().size(), 1u);
  Files::MakeFolder(app.DataFolder());
  // The value is not set again: it is still waiting to be written, and the relaunch writes it now
  // that the folder is back.
  app.Relaunch();
  EXPECT_EQ(Preferences::Int("Coins"), 5);
}

}  // namespace
}  // namespace pipkin
