#include "platform/gpu/gl.h"
#include "platform/render/rendering.h"
#include "support/play_through.h"

namespace pipkin {
namespace {

// Long enough for every shader to be compiled and for the opening fade to end.
constexpr int kWarmUpFrames = 45;

// Whole frames of a shipped scene. With the software renderer, "CPU" adds up all its threads, and so holds
// steady on a busy machine where "Time" does not.
void SceneDrawing(benchmark::State& state, const char* scene) {
  PlayThrough app;
  app.Start(scene);
  Rendering::SetDrawing(true);
  app.RunFrames(kWarmUpFrames);
  glFinish();
  for (auto _ : state) {
    app.RunFrames();
    glFinish();
  }
  state.counters["triangles"] = Rendering::TriangleCount();
}

void WholeFrames(benchmark::internal::Benchmark* run) {
  run->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(200);
}

BENCHMARK_CAPTURE(SceneDrawing, home, "MainScene")->Apply(WholeFrames);
BENCHMARK_CAPTURE(SceneDrawing, runner, "Scene_OneWayRoadForest")->Apply(WholeFrames);
BENCHMARK_CAPTURE(SceneDrawing, camp, "WorldCamp")->Apply(WholeFrames);
BENCHMARK_CAPTURE(SceneDrawing, island, "WorldIsle")->Apply(WholeFrames);

}  // namespace
}  // namespace pipkin
