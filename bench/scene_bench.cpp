/*
 * Measures what the scene machinery costs per frame and per copy. Two benchmarks call the same
 * hook on equal crowds, once directly and once through Stage, so their difference is the cost of
 * the dispatch. The others copy and destroy a small template, and run frames among objects that
 * have nothing to do.
 */
#include "platform/scene/registration.h"
#include "platform/scene/stage.h"
#include "support/test_app.h"

namespace pipkin {
namespace {

constexpr int kCrowd = 10'000;

struct Counter : Component {
  void OnFrame() override { ++frames; }

  int frames = 0;
  Ref<SceneObject> partner;
  SERIALISED(frames, partner);
};

std::vector<Component*> MakeCounters() {
  std::vector<Component*> counters;
  // Kept as base pointers, so that the direct calls go through the virtual table.
  for (int i = 0; i < kCrowd; ++i) counters.push_back(SceneObject::Create("counter")->Add<Counter>());
  return counters;
}

// What FrameHooks is measured against.
void PlainVirtualCalls(benchmark::State& state) {
  TestApp app;
  const std::vector<Component*> counters = MakeCounters();
  for (auto _ : state) {
    for (Component* counter : counters) counter->OnFrame();
  }
}
BENCHMARK(PlainVirtualCalls);

void FrameHooks(benchmark::State& state) {
  TestApp app;
  MakeCounters();
  for (auto _ : state) Stage::Current().Run(Hook::Frame);
}
BENCHMARK(FrameHooks);

void CopyAndDestroySmallTemplate(benchmark::State& state) {
  TestApp app;
  // The template names this type, so it is registered before the template is read.
  Register<Counter>("Counter");
  Assets::Supply("templates/small.yaml",
                 "Counter: {partner: B}\nchildren: [{name: A, Counter: }, {name: B}]");
  const SceneObject* small = Scenes::Template("small");
  for (auto _ : state) {
    small->Copy(kUp, kNoRotation)->Destroy();
    Stage::Current().EndFrame();
  }
}
BENCHMARK(CopyAndDestroySmallTemplate);

void FrameAmongIdleObjects(benchmark::State& state) {
  TestApp app;
  // A plain Component adds no frame work of its own, so the gap between the two runs is what idle
  // objects cost.
  for (int i = 0; i < state.range(0); ++i) SceneObject::Create("idle")->Add<Component>();
  for (auto _ : state) app.RunFrames();
}
BENCHMARK(FrameAmongIdleObjects)->Arg(0)->Arg(kCrowd);

}  // namespace
}  // namespace pipkin
