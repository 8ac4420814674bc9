/*
 * Checks that an error tally counts errors alone, from its own thread and from its own making
 * onwards, also when two tallies overlap.
 */
#include "platform/base/log.h"

#include <gtest/gtest.h>

#include <thread>

namespace pipkin {
namespace {

TEST(ErrorTally, CountsTheErrorsOfItsOwnThreadSinceItWasMade) {
  // Keeps the deliberate errors out of the test's output.
  const Log::Diversion quiet([](Log::Level, const std::string&) {});
  Log::Error("before");
  const Log::ErrorTally outer;
  std::thread([] { Log::Error("elsewhere"); }).join();
  Log::Warning("not an error");
  EXPECT_EQ(outer.Errors(), 0);
  Log::Error("here");
  const Log::ErrorTally inner;
  Log::Error("here again");
  EXPECT_EQ(outer.Errors(), 2);
  EXPECT_EQ(inner.Errors(), 1);
}

}  // namespace
}  // namespace pipkin
