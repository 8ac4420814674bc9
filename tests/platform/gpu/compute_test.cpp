/*
 * Runs small compute kernels, timed buffer reads and sliced buffer fills against a live TestApp,
 * then checks the results on the CPU. The fixture supplies one kernel source and loads it as a
 * program. Tests then find a kernel by name, bind buffers, dispatch and read back, and faults are
 * collected through the app's errors.
 */
#include <gmock/gmock.h>

#include <ranges>

#include "platform/compute/compute_program.h"
#include "platform/gpu/gl.h"
#include "platform/gpu/gpu_buffer_fill.h"
#include "platform/gpu/gpu_program.h"
#include "support/test_app.h"

namespace pipkin {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

// Both kernels compare their index with the array length, since a dispatch may start more
// invocations than there are elements. In Gather the counter still goes up for an invocation whose
// slot is past the end.
constexpr char kKernels[] = R"(uniform int amount;
#kernel Add 256
buffer numbers { int values[]; };
void main() {
  uint i = gl_GlobalInvocationID.x;
#ifdef TWICE
  if (i < uint(values.length())) values[i] += amount;
#endif
  if (i < uint(values.length())) values[i] += amount;
}
#kernel Gather 16 16
buffer hits { int found[]; };
buffer hits_counter { uint count; };
void main() {
  uint slot = atomicAdd(count, 1u);
  if (slot < uint(found.length())) found[slot] = 7;
}
)";

class Compute : public testing::Test {
 protected:
  Compute() {
    Assets::Supply("kernels/test.glsl", kKernels);
    program = Assets::Load<ComputeProgram>("test");
  }

  // Members are constructed in this order and before the constructor body, so the app exists by
  // the time the assets are loaded.
  TestApp app;
  ComputeProgram* program;
};

TEST_F(Compute, CopiesKeepTheirOwnValuesBuffersAndKeywords) {
  GpuBuffer first(200, sizeof(int)), second(200, sizeof(int)), third(200, sizeof(int));
  const int add = program->FindKernel("Add");
  // Copied before amount is set, so its amount stays 0 and third keeps its zeros. The later copy
  // has 5 and TWICE, giving 5 + 5 = 10, while the program itself keeps 3 and its own buffer.
  const auto unset = program->Copy();
  program->Set("amount", 3.0f);
  program->Bind(add, "numbers", &first);
  const auto copy = program->Copy();
  copy->Set("amount", 5);
  copy->SetKeyword("TWICE", true);
  copy->Bind(add, "numbers", &second);
  unset->Bind(add, "numbers", &third);
  for (ComputeProgram* each : {copy.get(), program, unset.get()}) each->Dispatch(add, 1);
  EXPECT_THAT(first.Read<int>(), Each(3));
  EXPECT_THAT(second.Read<int>(), Each(10));
  EXPECT_THAT(third.Read<int>(), Each(0));
}

TEST_F(Compute, AppendsStopAtCapacityAndAGoneBufferStopsTheKernel) {
  const int gather = program->FindKernel("Gather");
  {
    GpuBuffer hits(10, sizeof(int));
    program->Bind(gather, "hits", &hits);
    program->Dispatch(gather, 1);
    EXPECT_EQ(hits.ReadCounter(), 10);
    EXPECT_THAT(hits.Read<int>(), Each(7));
  }
  // The buffer died with the scope above but its binding was never replaced. The dispatch has to
  // end in an error, not in a write to a freed buffer.
  program->Dispatch(gather, 1);
  EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("no buffer hits")));
}

TEST_F(Compute, ALaterReadGivesTheContentsAtTheRequest) {
  std::vector<int> result;
  {
    GpuBuffer buffer(std::vector{1, 2}), owner(1, 4);
    buffer.ReadLater<int>(nullptr, [&](std::vector<int> read) { result = read; });
    buffer.ReadLater<int>(&owner, [](std::vector<int>) { FAIL() << "Its owner is gone"; });
    // Overwrites the buffer between request and delivery: the reader must still get 1, 2. The
    // second request is dropped because its owner dies before any frame runs.
    buffer.Write(std::vector{8, 9});
  }
  EXPECT_TRUE(result.empty());
  app.RunFrames();
  EXPECT_THAT(result, ElementsAre(1, 2));
}

TEST_F(Compute, AFillWritesEveryRecordInSlicesBeforeItHandsTheBufferOver) {
  GpuBufferFill numbered(1000, sizeof(int), [](int first, int count, std::byte* out) {
    for (int i = 0; i < count; ++i) reinterpret_cast<int*>(out)[i] = first + i;
  });
  GpuBufferFill zeros(1000, 12);
  std::vector<size_t> slices;
  while (!numbered.Done()) {
    EXPECT_FALSE(numbered.Take());
    // 997 bytes hold 249 whole ints, or 996 bytes. Four such slices make 3984 of the 4000 bytes,
    // which leaves 16.
    slices.push_back(numbered.Advance(997));
  }
  EXPECT_THAT(slices, ElementsAre(996, 996, 996, 996, 16)) << "whole records only";
  while (!zeros.Done()) zeros.Advance(1);
  const std::unique_ptr<GpuBuffer> made = numbered.Take();
  ASSERT_TRUE(made);
  EXPECT_FALSE(numbered.Take());
  const std::vector<int> read = made->Read<int>();
  EXPECT_TRUE(std::ranges::equal(read, std::views::iota(0, 1000)));
  EXPECT_THAT(zeros.Take()->Read<int>(), Each(0));
}

TEST(Gpu, FaultsAreReportedOnceWithTheirPlace) {
  TestApp app;
  Assets::Supply("shaders/test/part.glsl", "\n\nfloat Broken() { return 1.0 }\n");
  Assets::Supply("shaders/test/whole.glsl", "#include \"part.glsl\"\nvoid main() {}\n");
  for (int i = 0; i < 2; ++i) EXPECT_EQ(GpuProgram::Load("shaders/test/whole.glsl"), nullptr);
  // GL_FLOAT is no capability, so this raises a GL error for the app to find during the frame.
  glEnable(GL_FLOAT);
  app.RunFrames();
  EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("shaders/test/part.glsl:3"), HasSubstr("Graphics")));
}

}  // namespace
}  // namespace pipkin
