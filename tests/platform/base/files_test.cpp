/*
 * Checks that replacing a file is all or nothing, that names leading out of a folder are
 * recognised, and that faults in YAML are reported with file and line.
 */
#include "platform/base/files.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/data_node.h"

namespace pipkin {
namespace {

TEST(Files, AWriterKilledAtAnyMomentLeavesAWholeFile) {
  const std::string path = fmt::format("{}pipkin-replace-{}", testing::TempDir(), getpid());
  // The versions differ in length and letter, so a mixed or cut-off file matches neither.
  const std::string versions[] = {std::string(300'000, 'a'), std::string(200'000, 'b')};
  Files::Replace(path, versions[0]);
  for (int round = 0; round < 20; ++round) {
    const pid_t writer = fork();
    // The child never leaves this loop; the parent skips it and kills the child after 0.5 to 7.5
    // ms.
    for (int turn = 0; writer == 0; turn ^= 1) Files::Replace(path, versions[turn]);
    usleep(500 + 370 * round);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    EXPECT_TRUE(std::ranges::count(versions, Files::Read(path))) << "round " << round;
  }
  Files::Remove(path);
  Files::Remove(path + ".tmp");
}

TEST(Files, NamesThatLeaveTheFolderAreRecognised) {
  for (const char* name : {"a", "a/b.c", "a..b"}) EXPECT_TRUE(Files::StaysInside(name)) << name;
  for (const char* name : {"", "..", "../a", "a/../../b", "/etc"})
    EXPECT_FALSE(Files::StaysInside(name)) << name;
}

TEST(DataNode, BadYamlIsAFaultWithItsPlace) {
  for (const char* yaml : {"a: 1\nb: [}", "a: 1\na: 2", "a: 1\nb: &x [*x]", "a: 1\n[b]: 2"}) {
    EXPECT_THAT([&] { DataNode::Parse(yaml, "f.yaml"); },
                testing::ThrowsMessage<ContentError>(testing::StartsWith("f.yaml:2: ")))
        << yaml;
  }
}

}  // namespace
}  // namespace pipkin
