#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "fur/authoring/fur_creator.h"
#include "fur/authoring/groom_container.h"
#include "fur/classes.h"
#include "fur/data/fur_container.h"
#include "fur/data/shader_id.h"
#include "fur/placement/points_on_mesh_job.h"
#include "fur/render/fur_renderer.h"
#include "platform/compute/compute_program.h"
#include "platform/gpu/gl.h"
#include "platform/gpu/gpu_buffer_fill.h"
#include "platform/render/mesh.h"
#include "platform/render/rendering.h"
#include "platform/scene/clock.h"
#include "support/test_app.h"

namespace pipkin::TuftwickGroomingTool {
namespace {

constexpr float kFinestSpacing = 0.0007f;

std::vector<HairStrand> PlaceOnBall() {
  PointsOnMeshJob job({SourceSurface(*Assets::Load<Mesh>("sphere")), kFinestSpacing});
  job.start();
  while (!job.isCompleted()) std::this_thread::yield();
  return job.createdHairStrands;
}

// A ball of upright, swaying strands with the usual cards and motion: the first that placement found, or with
// `spread`, as many from all over the ball.
FurRenderer& GrowFur(TestApp& app, int count, bool spread = false) {
  RegisterFurClasses();
  Rendering::SetDrawing(false);
  app.LoadScene(R"(
children:
  - {tag: MainCamera, position: [0, 0, -3], Camera: {}}
  - name: Ball
    MeshRenderer: {mesh: sphere}
    FurRenderer:
      movesUndrawn: true
      furContainer: {layerStrandsList: [{}]}
      furRendererSettings: {verletSimulationSettings: {collideWithSourceMesh: false}}
)");
  std::vector<HairStrand> strands = PlaceOnBall();
  if (spread) {
    std::vector<HairStrand> placed = std::exchange(strands, {});
    for (int i = 0; i < count; ++i) strands.push_back(placed[i * placed.size() / count]);
  }
  strands.resize(count, strands.front());
  for (HairStrand& strand : strands) strand.rootAndOrientationMatrix = Mat4();
  FurRenderer& fur = *app.Named("Ball").Find<FurRenderer>();
  fur.furContainer->layerStrandsList[0].layerHairStrands = strands;
  fur.recreateAll();
  app.RunFrames(12);
  return fur;
}

void WaitForKernels(const FurRenderer& fur) {
  float word;
  fur.renderersController.hairMeshBuffer->ReadBytes(&word, sizeof word);
}

void FurUpdate(benchmark::State& state) {
  TestApp app;
  FurRenderer& fur = GrowFur(app, state.range());
  for (auto _ : state) {
    fur.updateAndRenderFur();
    WaitForKernels(fur);
  }
}
BENCHMARK(FurUpdate)
    ->Arg(2000)
    ->Arg(8000)
    ->Arg(32000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

// The same with the triangles sorted back to front each frame.
void FurSortedUpdate(benchmark::State& state) {
  TestApp app;
  FurRenderer& fur = GrowFur(app, state.range());
  fur.furRendererSettings.isAlphaSortingEnabled = true;
  app.RunFrames(2);
  for (auto _ : state) {
    fur.updateAndRenderFur();
    WaitForKernels(fur);
  }
}
BENCHMARK(FurSortedUpdate)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// A whole frame at 480 by 800 of a coat of blended cards, the update and the drawing, with the triangles
// sorted back to front or in the order they were built.
void FurBlendedFrame(benchmark::State& state) {
  TestApp app;
  FurRenderer& fur = GrowFur(app, state.range(0), true);
  fur.materialPostfix = "Cards";
  fur.recreateMaterial();
  // As the card preset sets them.
  FurRendererSettings& settings = fur.furRendererSettings;
  settings.enableLod = false;
  settings.isAlphaSortingEnabled = settings.isFrustumCullingEnabled = state.range(1);
  Rendering::SetDrawing(true);
  app.RunFrames(2);
  for (auto _ : state) {
    app.RunFrames();
    WaitForKernels(fur);
  }
}
BENCHMARK(FurBlendedFrame)
    ->ArgNames({"strands", "sorted"})
    ->ArgsProduct({{2000, 8000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

// The least that filling the same vertex buffer can cost.
void FurBareKernel(benchmark::State& state) {
  TestApp app;
  const FurRenderer& fur = GrowFur(app, state.range());
  Assets::Supply("kernels/fur/bare.glsl", R"(
#kernel Fill 256
writeonly buffer vertices { float words[]; };
void main() {
  int at = int(gl_GlobalInvocationID.x) * 22;
  if (at >= words.length()) return;
  for (int i = 0; i < 22; ++i) words[at + i] = float(i);
}
)");
  const std::unique_ptr<ComputeProgram> bare = copyProgram("bare");
  bare->Bind(0, "vertices", fur.renderersController.hairMeshBuffer);
  bare->Dispatch(0, 1);
  for (auto _ : state) {
    bare->Dispatch(0, CSThread::toCsGroups(fur.getVerticesCount()));
    WaitForKernels(fur);
  }
}
BENCHMARK(FurBareKernel)
    ->Arg(2000)
    ->Arg(8000)
    ->Arg(32000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

void FurPlacement(benchmark::State& state) {
  TestApp app;
  for (auto _ : state) state.counters["strands"] = PlaceOnBall().size();
}
BENCHMARK(FurPlacement)->Unit(benchmark::kMillisecond);

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double MillisecondsOfFrames(TestApp& app, int count = 1) {
  const auto start = std::chrono::steady_clock::now();
  app.RunFrames(count);
  return MillisecondsSince(start);
}

// One frame, then a wait for the next as the game's frame cap has it, so that work on other threads gets as
// many frames as in play. Gives the frame's own milliseconds.
double MillisecondsOfPacedFrame(TestApp& app) {
  const auto start = std::chrono::steady_clock::now();
  const double ms = MillisecondsOfFrames(app);
  std::this_thread::sleep_until(start + std::chrono::microseconds(1'000'000 / Clock::kUsualFrameRate));
  return ms;
}

// The longest frame while the tool scatters that many and the fur is rebuilt with them.
void FurPlacementFrames(benchmark::State& state) {
  for (auto _ : state) {
    TestApp app;
    FurRenderer& fur = GrowFur(app, 0);
    auto& tool = *fur.Owner().Add<FurCreator>();
    tool.groomContainer = Assets::Keep(std::make_unique<GroomContainer>());
    tool.addStrands();
    double longest = 0.0;
    const auto start = std::chrono::steady_clock::now();
    while (tool.isPlacing() || fur.isRebuilding()) longest = std::max(longest, MillisecondsOfPacedFrame(app));
    state.counters["placing_ms"] = MillisecondsSince(start);
    double usual = 0.0;
    for (int frame = 0; frame < 10; ++frame) usual = std::max(usual, MillisecondsOfPacedFrame(app));
    state.counters["longest_ms"] = longest;
    state.counters["usual_ms"] = usual;
    state.counters["strands"] = fur.furContainer->layerStrandsList[0].layerHairStrands.size();
  }
}
BENCHMARK(FurPlacementFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

// The longest frame of a rebuild as the tool asks for one, beside the longest of the fur before and after it
// (while the old fur's buffers are released), and a frame that rebuilds all at once.
void FurRebuildFrames(benchmark::State& state) {
  for (auto _ : state) {
    TestApp app;
    FurRenderer& fur = GrowFur(app, state.range());
    double usual = 0.0;
    for (int frame = 0; frame < 10; ++frame) usual = std::max(usual, MillisecondsOfPacedFrame(app));
    fur.furContainer->recreateAll.Raise();
    double longest = 0.0;
    double swap = 0.0;
    int frames = 0;
    for (; fur.isRebuilding(); ++frames) longest = std::max(longest, swap = MillisecondsOfPacedFrame(app));
    double after = 0.0;
    for (int frame = 0; frame < 10; ++frame) after = std::max(after, MillisecondsOfPacedFrame(app));
    // All within one frame, as recreateAll does it.
    const auto start = std::chrono::steady_clock::now();
    fur.recreateAll();
    app.RunFrames();
    state.counters["at_once_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.counters["before_ms"] = usual;
    state.counters["rebuilding_ms"] = longest;
    // The last, which swaps the fur and runs the kernels over the new buffers for the first time.
    state.counters["swap_ms"] = swap;
    state.counters["after_ms"] = after;
    state.counters["frames"] = frames;
  }
}
BENCHMARK(FurRebuildFrames)->Arg(2500)->Arg(8000)->Arg(80000)->Unit(benchmark::kMillisecond)->Iterations(1);

// What stalled the rebuild of a large fur: a new buffer of that many bytes costs the thread that makes it
// about a millisecond a megabyte, while the driver allocates and clears it, and releasing it costs some more.
// Made by GpuBufferMaker, the main thread's longest call while it waits is all that the frames feel.
void GpuBufferMaking(benchmark::State& state) {
  TestApp app;
  const auto bytes = static_cast<size_t>(state.range()) << 20;
  for (auto _ : state) {
    unsigned id = 0;
    auto start = std::chrono::steady_clock::now();
    glGenBuffers(1, &id);
    glBindBuffer(GL_COPY_WRITE_BUFFER, id);
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_DYNAMIC_DRAW);
    state.counters["made_here_ms"] = MillisecondsSince(start);
    start = std::chrono::steady_clock::now();
    glDeleteBuffers(1, &id);
    state.counters["released_here_ms"] = MillisecondsSince(start);

    double longest = 0.0;
    GpuBufferFill fill(static_cast<int>(bytes / sizeof(int)), sizeof(int));
    for (bool made = false; !made; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
      start = std::chrono::steady_clock::now();
      fill.Prepare();
      fill.Advance(bytes);
      made = fill.Done();
      std::unique_ptr<GpuBuffer> buffer = fill.Take();
      buffer.reset();
      longest = std::max(longest, MillisecondsSince(start));
    }
    state.counters["aside_longest_call_ms"] = longest;
  }
}
BENCHMARK(GpuBufferMaking)->Arg(70)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace pipkin::TuftwickGroomingTool
