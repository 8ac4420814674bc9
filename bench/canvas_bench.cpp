/*
 * Times three stages of the same canvas separately: painting, hit testing and drawing. Each
 * benchmark builds its scene and runs one frame before its loop starts, so only the stage itself
 * is measured.
 */
#include "platform/gpu/gl.h"
#include "platform/ui/interface.h"
#include "support/test_app.h"

namespace pipkin {
namespace {

// A hundred buttons with an icon and a caption each: 300 elements that cover most of the screen.
void ShowCrowdedCanvas(TestApp& app) {
  std::string scene = "children:\n- Canvas: {size: [960, 1600]}\n  UiLayout: {columns: 4}\n  children:\n";
  // In fmt a doubled brace stands for a literal one, so i = 7 adds a button whose text is "No 7".
  for (int i = 0; i < 100; ++i) {
    scene +=
        fmt::format("  - {{template: ui/wide_button, UiButton: {{icon: icons/play, text: No {}}}}}\n", i);
  }
  app.LoadScene(scene);
  app.RunFrames();
}

void CanvasPainting(benchmark::State& state) {
  TestApp app;
  ShowCrowdedCanvas(app);
  for (auto _ : state) Interface::Current().PaintCanvases();
}
BENCHMARK(CanvasPainting)->Unit(benchmark::kMicrosecond);

void CanvasHitTest(benchmark::State& state) {
  TestApp app;
  ShowCrowdedCanvas(app);
  for (auto _ : state) benchmark::DoNotOptimize(Ui::IsOver({200, 400}));
}
BENCHMARK(CanvasHitTest)->Unit(benchmark::kMicrosecond);

void CanvasDrawing(benchmark::State& state) {
  TestApp app;
  ShowCrowdedCanvas(app);
  for (auto _ : state) {
    Interface::Current().Draw();
    // GL calls may only queue work, so each iteration waits here until the drawing is done.
    glFinish();
  }
}
BENCHMARK(CanvasDrawing)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace pipkin
