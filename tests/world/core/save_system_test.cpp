/*
 * Exercises saving, loading and deleting against a real data folder. The tests keep three things
 * apart: the live game in memory, its file on disk, and the remembered name of the last save. They
 * change one and then check which of them a call answers from, so the order of the steps within a
 * test matters.
 */
#include "world/core/save_system.h"

#include <gmock/gmock.h>

#include "platform/base/files.h"
#include "platform/scene/clock.h"
#include "world/support/test_world.h"

namespace pipkin::Thornmere {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

TEST(SaveSystem, NamesCannotLeaveTheFolder) {
  TestWorld world;
  using namespace std::string_literals;
  // The s suffix keeps the zero byte inside the last name; as a plain C string it would end after
  // "a" and be valid.
  for (const std::string& name : {""s, "   "s, "slot.1"s, "a/b"s, "a\0b"s})
    EXPECT_FALSE(SaveSystem::IsValidFilename(name)) << name;
  EXPECT_TRUE(SaveSystem::IsValidFilename("My Game 2"));

  Files::MakeFolder(world.DataFolder() + "/inner");
  for (const char* file :
       {"/a.thornmere", "/a.old.thornmere", "/b.thornmere", "/c.txt", "/inner/d.thornmere"}) {
    Files::Replace(world.DataFolder() + file, "");
  }
  // The dotted name, the other extension and the file in the inner folder are all passed over.
  EXPECT_THAT(SaveSystem::GetAllSave(), ElementsAre("a", "b"));
  SaveSystem::DeleteFile("inner/d");
  SaveSystem::DeleteFile("b");
  EXPECT_TRUE(Files::Exists(world.DataFolder() + "/inner/d.thornmere"));
  EXPECT_FALSE(PlayerData::HasSave("b"));
}

TEST(SaveSystem, TheLiveGameIsReadOnlyWhenThereIsNoneOfThatName) {
  TestWorld world;
  EXPECT_FALSE(PlayerData::IsLoaded());
  EXPECT_EQ(PlayerData::LoadLast()->filename, "player");
  EXPECT_FALSE(PlayerData::HasLastSave());

  Clock::PretendDate(Clock::Date{2000, 1, 1, 0, 0, 1});
  world.Saved().day = 4;
  ASSERT_TRUE(PlayerData::Save("other", &world.Saved()));
  Clock::PretendDate({});
  // The time is in ticks of 100 nanoseconds since year 1: 730,119 days make
  // 630,822,816,000,000,000, and the one second adds 10,000,000. The top two bits hold the 2.
  EXPECT_EQ(world.Saved().last_save.bits, (uint64_t{2} << 62) + 630'822'816'010'000'000);
  EXPECT_EQ(Preferences::Text("last_save_thornmere"), "other");

  world.Saved().day = 5;
  EXPECT_EQ(PlayerData::Load("other")->day, 5);
  EXPECT_EQ(PlayerData::AutoLoad("third")->day, 5);
  // After this failed load the live day 5 is gone, so LoadLast has to fetch day 4 from the file.
  EXPECT_EQ(PlayerData::Load("third"), nullptr);
  EXPECT_EQ(PlayerData::LoadLast()->day, 4);

  PlayerData::Delete("other");
  EXPECT_EQ(world.Saved().day, 1);
  EXPECT_FALSE(PlayerData::HasLastSave());
}

TEST(SaveSystem, AFailedSaveIsReportedAndKeepsTheLastOne) {
  TestWorld world;
  world.Enter();
  world.Saved().day = 2;
  ASSERT_TRUE(TheGame::Get()->Save("second"));
  // Saved last on purpose: if the failing save of "second" changed the remembered name, it would
  // no longer be "first".
  ASSERT_TRUE(TheGame::Get()->Save("first"));

  // A folder in the way of the file that is written before the rename.
  Files::MakeFolder(world.DataFolder() + "/second.thornmere.tmp/block");
  world.Saved().day = 3;
  EXPECT_FALSE(TheGame::Get()->Save("second"));
  EXPECT_FALSE(TheGame::Get()->Save("no.dots"));
  EXPECT_THAT(world.LogLines(), Contains(StartsWith("Error Saving Data ")).Times(1));
  EXPECT_EQ(PlayerData::GetLastSave(), "first");
  EXPECT_EQ(SaveSystem::LoadFile("second")->day, 2);
}

TEST(SaveSystem, LoadingWithoutASceneToGoToStartsThisOneAgain) {
  TestWorld world;
  world.Enter();
  world.Saved().day = 2;
  world.Saved().current_scene = "Vanished";
  world.Saved().Save();
  const std::string path = world.DataFolder() + "/player.thornmere";
  const std::string whole = Files::Read(path);

  // The whole file gives back day 2. Half of it cannot be read, so a new game starts on day 1, and
  // that is the single error logged.
  for (const auto& [size, day] : {std::pair{whole.size(), 2}, {whole.size() / 2, 1}}) {
    Files::Replace(path, whole.substr(0, size));
    // Turns false once the scene has been restarted and its TheGame destroyed.
    const Ref<TheGame> before = TheGame::Get();
    EXPECT_TRUE(TheGame::Load());
    world.RunFrames(2);
    EXPECT_FALSE(before);
    EXPECT_EQ(world.Saved().day, day);
    EXPECT_EQ(world.Saved().current_scene, TestWorld::kScene);
  }
  EXPECT_THAT(world.LogLines(), Contains(StartsWith("Error Loading Data ")).Times(1));
}

}  // namespace
}  // namespace pipkin::Thornmere
