#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <ranges>
#include <thread>

#include "platform/gpu/gpu_buffer_fill.h"
#include "platform/gpu/gpu_buffer_maker.h"
#include "platform/gpu/gpu_census.h"
#include "support/test_app.h"

namespace pipkin {
namespace {

// Large enough to be made on the maker's thread.
constexpr int kInts = 3 << 20;

int64_t ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  int64_t size = 0, resident = 0;
  statm >> size >> resident;
  return resident * 4096 / (1 << 20);
}

bool SoonTrue(const std::function<bool()>& done) {
  for (int waits = 0; waits < 5000; ++waits) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

TEST(GpuBufferMaker, ALargeFillComesMadeAndZeroWithoutAByteWrittenHere) {
  TestApp app;
  GpuBufferFill zeros(kInts, sizeof(int));
  zeros.Prepare();
  size_t written = 0;
  ASSERT_TRUE(SoonTrue([&] {
    written += zeros.Advance(1 << 20);
    return zeros.Done();
  }));
  EXPECT_EQ(written, 0u) << "made elsewhere, and zero already";
  EXPECT_EQ(std::ranges::count(zeros.Take()->Read<int>(), 0), kInts);

  GpuBufferFill numbered(kInts, sizeof(int), [](int first, int count, std::byte* out) {
    for (int i = 0; i < count; ++i) reinterpret_cast<int*>(out)[i] = first + i;
  });
  numbered.Prepare();
  EXPECT_FALSE(numbered.Take());
  numbered.Finish();
  EXPECT_TRUE(std::ranges::equal(numbered.Take()->Read<int>(), std::views::iota(0, kInts)));
}

// A buffer larger than the driver can make fails, and leaves the next one to be made as usual.
TEST(GpuBufferMaker, ABufferThatTheDriverRefusesFailsAloneAndTheCallerIsTold) {
  TestApp app;
  const std::shared_ptr<GpuBufferOrder> refused = GpuBufferMaker::Place(size_t{5} << 30);
  ASSERT_TRUE(refused);
  refused->Wait();
  EXPECT_TRUE(refused->Failed());
  EXPECT_EQ(refused->Claim(), 0u);
  for (int next = 0; next < 3; ++next) {
    const std::shared_ptr<GpuBufferOrder> order = GpuBufferMaker::Place(GpuBufferMaker::kWorthBytes);
    order->Wait();
    EXPECT_TRUE(order->IsMade()) << next;
  }
  EXPECT_THAT(app.TakeErrors(), testing::IsEmpty());
}

// The driver frees a buffer's memory in the context that made it, so the maker's thread must do that once
// the main thread has deleted the buffer, also for an order that nobody took.
TEST(GpuBufferMaker, TheMemoryOfADeletedBufferIsFreedAndNothingIsLeftCounted) {
  TestApp app;
  constexpr int kLarge = 64 << 18;  // 64 MB of ints.
  const GpuCensus before = GpuCensus::Live();
  const int64_t resident = ResidentMegabytes();
  for (int round = 0; round < 3; ++round) {
    {
      GpuBufferFill dropped(kLarge, sizeof(int));
      dropped.Prepare();
    }
    GpuBufferFill fill(kLarge, sizeof(int));
    fill.Finish();
    EXPECT_GT(GpuCensus::Live().buffer_bytes, before.buffer_bytes + (48 << 20));
  }
  EXPECT_TRUE(SoonTrue([&] { return ResidentMegabytes() < resident + 48; }))
      << ResidentMegabytes() - resident << " MB more are resident";
  EXPECT_EQ(GpuCensus::Live().buffers, before.buffers);
  EXPECT_EQ(GpuCensus::Live().buffer_bytes, before.buffer_bytes);
}

}  // namespace
}  // namespace pipkin
